# Fails when a binary or library has a symbol matching PATTERN among its defined symbols
# (SYMBOLS=defined: what it holds) or its undefined ones (SYMBOLS=undefined: what it refers to).
# Usage: cmake -DNM=<nm> -DFILES=<a;b> -DSYMBOLS=defined|undefined -DPATTERN=<regex>
#              -DWHAT=<what a match means> -P no-symbols-matching.cmake
foreach(file IN LISTS FILES)
    execute_process(COMMAND ${NM} -C --${SYMBOLS}-only ${file}
                    OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${NM} could not read the symbols of ${file} (${result})")
    endif()
    string(REGEX MATCHALL "${PATTERN}" found "${symbols}")
    if(found)
        list(REMOVE_DUPLICATES found)
        list(JOIN found ", " found)
        message(FATAL_ERROR "${file} ${WHAT}: ${found}")
    endif()
endforeach()
