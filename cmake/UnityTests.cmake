# A test program's files instantiate and generate the same GoogleTest, Qt and standard templates,
# with the sanitizers and debug information, once in each translation unit: most of a short test
# file's compile time. Compiled a few files to a unit, that is done once for each few. A file whose
# own names clash with a neighbour's leaves the batches with SKIP_UNITY_BUILD_INCLUSION.
set(rallymark_test_unity_batch 6)
# The files whose own names (a helper, a fixture's step, a constant) another file of their program
# also defines.
set(rallymark_tests_apart
    tests/boards/Certificates.cpp
    tests/journeys/OnDemandLoopTest.cpp
    tests/officiating/CourtPicksTest.cpp
    tests/officiating/LiberoRulesTest.cpp
    tests/officiating/RuleBookDeskTest.cpp
    tests/officiating/RuleBookTest.cpp
    tests/officiating/SanctionRulesTest.cpp
    tests/officiating/ShownLanguageTest.cpp
    tests/resilience/KillResumeTest.cpp
    tests/scoresheet/ExportTest.cpp
    tests/scoresheet/FormPdfTest.cpp)

# The executables under DIR that link LIBRARY compile their files in batches.
function(rallymark_compile_tests_together dir library)
    rallymark_executables_linking(${dir} ${library} executables)
    foreach(executable IN LISTS executables)
        set_target_properties(${executable} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                              UNITY_BUILD_BATCH_SIZE ${rallymark_test_unity_batch})
        # A fixture of a file's own namespace is as private in a unit of several files; GCC warns
        # of it in any file but the unit's first.
        target_compile_options(${executable} PRIVATE
                               $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endforeach()
    foreach(file IN LISTS rallymark_tests_apart)
        get_filename_component(folder ${PROJECT_SOURCE_DIR}/${file} DIRECTORY)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/${file} DIRECTORY ${folder}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
endfunction()
