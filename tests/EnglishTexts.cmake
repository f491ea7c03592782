# CTest reads this file before it runs any test. The tests compare the
# program's English texts, so every test runs in a UTF-8 locale without a
# language of its own, whatever the developer's locale is; a test of the
# translations asks for its language itself.
set(ENV{LC_ALL} "C.UTF-8")
unset(ENV{LANGUAGE})
