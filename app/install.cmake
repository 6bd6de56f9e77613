# What `cmake --install` puts in place, and the Debian package that CPack makes of it.
include(GNUInstallDirs)

install(TARGETS rallymark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${RALLYMARK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/${RALLYMARK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${RALLYMARK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${RALLYMARK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${rallymark_icon_svg}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS rallymark_icon_sizes)
    install(FILES ${rallymark_icon_dir}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${RALLYMARK_APP_ID}.png)
endforeach()

# The package's copyright file, in Debian's machine-readable form, as every package carries one.
configure_file(${PROJECT_SOURCE_DIR}/assets/debian/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rallymark)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rallymark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Volleyball score keeper for the scorer at the side of the court")
set(CPACK_PACKAGE_CONTACT "${RALLYMARK_MAINTAINER}")
# The installed binary keeps no symbols: a package ships it stripped.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary loads at run time besides its linked libraries: the QML modules the scenes
# import, the fonts they draw with, and libmosquitto, loaded when a court first publishes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, fonts-roboto, libmosquitto1")
include(CPack)
