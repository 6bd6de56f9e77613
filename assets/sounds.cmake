# The app's sounds, made by scripts/make-sounds with sox when the project is configured (again
# whenever the script changes), and served at qrc:/sounds/<name>.wav. They are build outputs only.
# They are made at configure time, in the directory of the library that serves them, so that no
# two targets of a parallel build ever write them, or their resource file, at once.
find_program(RALLYMARK_SOX sox)
if(NOT RALLYMARK_SOX)
    message(FATAL_ERROR "sox was not found; it makes the app's sounds. "
                        "Install it (Debian: apt-get install sox) or run scripts/test, which does.")
endif()

set(rallymark_make_sounds ${PROJECT_SOURCE_DIR}/scripts/make-sounds)
set(rallymark_sound_dir ${CMAKE_BINARY_DIR}/sounds)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rallymark_make_sounds})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOX=${RALLYMARK_SOX} bash ${rallymark_make_sounds} ${rallymark_sound_dir}
    RESULT_VARIABLE rallymark_sounds_result)
if(NOT rallymark_sounds_result EQUAL 0)
    message(FATAL_ERROR "scripts/make-sounds failed (${rallymark_sounds_result})")
endif()

set(rallymark_sound_files click.wav splash.wav whistle.wav music.wav)
list(TRANSFORM rallymark_sound_files PREPEND ${rallymark_sound_dir}/)
qt_add_resources(rallymark_scenes "sounds"
    PREFIX /sounds
    BASE ${rallymark_sound_dir}
    FILES ${rallymark_sound_files})
