# cmake -DLUPDATE=lupdate -DSOURCE_DIR=src -DBINARY_DIR=build -DTS_FILES="a.ts;b.ts"
#       -DMODE=update|check [-DWORK_DIR=folder] -P Update.cmake
#
# Runs lupdate over every C++ file of the program (every folder but the
# tests, benchmarks, build tools and build folders), so that a new file or
# folder is seen without a change here.
#
# update: brings the catalogues in the source tree up to date.
# check:  does the same to copies in WORK_DIR and fails when a catalogue is
#         not complete and current: a text of the program without a
#         finished translation, a translation of a text the program no
#         longer has, or a text lupdate cannot place in its context (a tr()
#         outside a class that declares its translation functions).
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
file(RELATIVE_PATH binary_relative ${SOURCE_DIR} ${BINARY_DIR})
set(list_file_text "")
foreach(source ${sources})
    if(source MATCHES "^(tests|bench|tools|build[^/]*|\\.[^/]*)/")
        continue()
    endif()
    if(NOT binary_relative MATCHES "^\\.\\." AND source MATCHES "^${binary_relative}/")
        continue()
    endif()
    string(APPEND list_file_text "${SOURCE_DIR}/${source}\n")
endforeach()

if(MODE STREQUAL "check")
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    set(catalogues)
    foreach(ts ${TS_FILES})
        get_filename_component(name ${ts} NAME)
        file(COPY_FILE ${ts} ${WORK_DIR}/${name})
        list(APPEND catalogues ${WORK_DIR}/${name})
    endforeach()
    set(list_file ${WORK_DIR}/sources.txt)
elseif(MODE STREQUAL "update")
    set(catalogues ${TS_FILES})
    set(list_file ${BINARY_DIR}/translations/sources.txt)
else()
    message(FATAL_ERROR "MODE is update or check")
endif()
file(WRITE ${list_file} "${list_file_text}")

# No line numbers in the catalogues: they would change with every edit of
# the code, and the texts are keyed by context and source text alone.
execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete -source-language en @${list_file}
                        -ts ${catalogues}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed")
endif()
if(NOT MODE STREQUAL "check")
    return()
endif()

set(problems "")
if(err MATCHES "[^\n]")
    string(APPEND problems "lupdate warns (each text needs a context it can name):\n${err}\n")
endif()
# A text's ";" (its own, or an entity's) would split it as a CMake list:
# it is read as a stand-in character and put back when the text is named.
string(ASCII 31 semicolon)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(READ ${WORK_DIR}/${name} updated)
    string(REPLACE ";" "${semicolon}" updated "${updated}")
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\""
           holes "${updated}")
    foreach(hole ${holes})
        string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${hole}")
        string(REPLACE "${semicolon}" ";" source "${source}")
        string(APPEND problems "${name}: not translated: ${source}\n")
    endforeach()
    file(READ ${ts} committed)
    string(REPLACE ";" "${semicolon}" committed "${committed}")
    if(NOT holes AND NOT committed STREQUAL updated)
        string(APPEND problems "${name}: not current with the code (a text changed or went); run the "
                               "update_translations target and check the result\n")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "The catalogues do not cover the program's texts:\n${problems}"
                        "Run `cmake --build build --target update_translations`, translate each text "
                        "left unfinished in translations/tintlet_*.ts after translations/GLOSSARY.md, "
                        "and check again (README, Translations).")
endif()
message("Every text of the program is translated in: ${TS_FILES}")
