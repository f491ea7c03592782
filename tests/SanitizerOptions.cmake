# CTest reads this file before it runs any test of a sanitized build
# (TINTLET_SANITIZE). The settings go into CTest's own environment, which
# every test inherits, and so does the real program an end-to-end test
# starts.
#
# A sanitizer's report ends the process with a non-zero status: memory
# errors and undefined behaviour at once, leaks when the process exits.
# Leaks found in system libraries are listed, each with its reason, in
# lsan.supp next to this file; a leak of our own code is never suppressed.
set(ENV{ASAN_OPTIONS} "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1")
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
