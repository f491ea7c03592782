# cmake -DLRELEASE=lrelease -DTS=tintlet_LANG.ts -DQM=tintlet_LANG.qm -P Release.cmake
#
# Compiles one catalogue with lrelease and fails when lrelease reports a
# text without a finished translation, naming the texts.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}:\n${out}${err}")
endif()
set(unfinished 0)
if(out MATCHES "and ([0-9]+) unfinished")
    set(unfinished ${CMAKE_MATCH_1})
endif()
set(untranslated 0)
if(out MATCHES "Ignored ([0-9]+) untranslated")
    set(untranslated ${CMAKE_MATCH_1})
endif()
if(unfinished GREATER 0 OR untranslated GREATER 0)
    file(READ ${TS} catalogue)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\""
           holes "${catalogue}")
    set(list "")
    foreach(hole ${holes})
        string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${hole}")
        string(APPEND list "    ${source}\n")
    endforeach()
    file(REMOVE ${QM})
    message(FATAL_ERROR "${TS}: lrelease reports ${unfinished} unfinished and ${untranslated} untranslated "
                        "text(s); translate them (Qt Linguist, or by hand in the file):\n${list}")
endif()
