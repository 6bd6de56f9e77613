# The app's icon: one SVG of our own, drawn by rsvg-convert into the hicolor theme's PNG sizes when
# the project is configured (again whenever the SVG changes). The PNGs are build outputs only.
find_program(RALLYMARK_RSVG rsvg-convert)
if(NOT RALLYMARK_RSVG)
    message(FATAL_ERROR "rsvg-convert was not found; it draws the app's icons. "
                        "Install it (Debian: apt-get install librsvg2-bin) or run scripts/test, which does.")
endif()

set(rallymark_icon_svg ${PROJECT_SOURCE_DIR}/assets/desktop/${RALLYMARK_APP_ID}.svg)
set(rallymark_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(rallymark_icon_sizes 16 24 32 48 64 128 256 512)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rallymark_icon_svg})
file(MAKE_DIRECTORY ${rallymark_icon_dir})
foreach(size IN LISTS rallymark_icon_sizes)
    execute_process(
        COMMAND ${RALLYMARK_RSVG} -w ${size} -h ${size} -o ${rallymark_icon_dir}/${size}.png ${rallymark_icon_svg}
        RESULT_VARIABLE rallymark_icon_result)
    if(NOT rallymark_icon_result EQUAL 0)
        message(FATAL_ERROR "rsvg-convert could not draw the ${size} px icon (${rallymark_icon_result})")
    endif()
endforeach()
