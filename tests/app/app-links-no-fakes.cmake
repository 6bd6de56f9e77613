# Fails when the app's binary defines a symbol of a recording fake (platform/services/fakes): the
# app runs on the desktop services only.
# Usage: cmake -DNM=<nm> -DBINARY=<rallymark> -P app-links-no-fakes.cmake
execute_process(COMMAND ${NM} -C --defined-only ${BINARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read the symbols of ${BINARY} (${result})")
endif()
string(REGEX MATCHALL "(Fake|Recording)[A-Z][A-Za-z]*|EventRecorder" fakes "${symbols}")
if(fakes)
    list(REMOVE_DUPLICATES fakes)
    list(JOIN fakes ", " fakes)
    message(FATAL_ERROR "The app links recording fakes: ${fakes}")
endif()
