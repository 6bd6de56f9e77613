# Most of a translation unit's compile time is the parse of Qt's and GoogleTest's headers, so each
# layer precompiles the ones it uses; the test programs share their support library's set, and the
# benchmarks the scene driver's.
set(rallymark_pch_core
    <algorithm> <functional> <memory> <optional> <vector>
    <QByteArray> <QDateTime> <QFile> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject>
    <QString> <QStringList> <QVariant>)
set(rallymark_pch_quick ${rallymark_pch_core}
    <QGuiApplication> <QImage> <QQmlEngine> <QQuickItem> <QQuickWindow>)
# The executables defined in DIR and below that link LIBRARY, into the variable OUT.
function(rallymark_executables_linking dir library out)
    set(found)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(links ${target} LINK_LIBRARIES)
        if(type STREQUAL "EXECUTABLE" AND library IN_LIST links)
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        rallymark_executables_linking(${subdir} ${library} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Each executable under DIR that links LIBRARY compiles with LIBRARY's precompiled headers.
function(rallymark_reuse_precompiled_headers dir library)
    rallymark_executables_linking(${dir} ${library} executables)
    foreach(executable IN LISTS executables)
        target_precompile_headers(${executable} REUSE_FROM ${library})
        # The moc file of a program without Q_OBJECT classes is empty, and loading the headers
        # took far longer than compiling it; one with them includes the headers it needs.
        get_target_property(binary_dir ${executable} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${executable}_autogen/mocs_compilation.cpp
                                    TARGET_DIRECTORY ${executable}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()
