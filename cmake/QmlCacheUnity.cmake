# The QML compiler writes a C++ file for each QML and script file of a module, each built on the
# same Qt headers: compiled together as one translation unit, those headers are parsed once. The
# module's own C++ files stay translation units of their own.
function(rallymark_compile_qml_cache_together target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/.*_(qml|js)\\.cpp$")
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP qmlcache)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
