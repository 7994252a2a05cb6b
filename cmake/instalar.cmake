# Installing the game like any desktop game: the programs into bin/, their data into
# share/brasalia/, the menu entry, the icon, the AppStream metadata and the runner's
# manual page; and the Debian package that scripts/package builds with CPack.

include(GNUInstallDirs)

set(BRASALIA_ID io.github.brasalia.Brasalia)
# The licence the metadata and the package state: one place to change it.
set(BRASALIA_LICENCIA "LicenseRef-proprietary" CACHE STRING "SPDX licence of the code")
set(BRASALIA_DIST ${CMAKE_SOURCE_DIR}/dist)

# The programs find their data relative to their own folder, so a moved install works.
file(RELATIVE_PATH BRASALIA_DATOS_RELATIVOS
    /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/brasalia)
set_property(SOURCE src/base/datos_programa.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    BRASALIA_DATOS_INSTALADOS="${BRASALIA_DATOS_RELATIVOS}")
# Run from the build folder, they find it in share/brasalia inside it: the source's
# data folder itself, so an edited exercise needs no rebuild.
if(NOT EXISTS ${CMAKE_BINARY_DIR}/share/brasalia)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/share/brasalia SYMBOLIC)
endif()

target_compile_definitions(brasalia-sim PRIVATE BRASALIA_VERSION="${PROJECT_VERSION}")
install(TARGETS brasalia-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brasalia)
configure_file(${BRASALIA_DIST}/brasalia-sim.6.in ${CMAKE_BINARY_DIR}/dist/brasalia-sim.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/brasalia-sim.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(TARGET brasalia)
    target_compile_definitions(brasalia PRIVATE BRASALIA_VERSION="${PROJECT_VERSION}"
        BRASALIA_ID="${BRASALIA_ID}")
    install(TARGETS brasalia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${BRASALIA_DIST}/${BRASALIA_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${BRASALIA_DIST}/${BRASALIA_ID}.metainfo.xml.in
        ${CMAKE_BINARY_DIR}/dist/${BRASALIA_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/dist/${BRASALIA_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The icon: our SVG, and the theme's PNG sizes rendered from it by a tiny Qt program.
    find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)
    add_executable(brasalia_icono ${BRASALIA_DIST}/icono_png.cpp)
    target_link_libraries(brasalia_icono PRIVATE Qt6::Gui Qt6::Svg)
    set(BRASALIA_ICONOS ${CMAKE_BINARY_DIR}/iconos)
    set(lados 16 22 24 32 48 64 128 256)
    set(pngs)
    foreach(lado IN LISTS lados)
        list(APPEND pngs ${BRASALIA_ICONOS}/${lado}x${lado}/apps/${BRASALIA_ID}.png)
    endforeach()
    add_custom_command(OUTPUT ${pngs}
        COMMAND brasalia_icono ${BRASALIA_DIST}/${BRASALIA_ID}.svg ${BRASALIA_ICONOS} ${lados}
        DEPENDS brasalia_icono ${BRASALIA_DIST}/${BRASALIA_ID}.svg
        COMMENT "Rendering the icon's PNG sizes")
    # The window icon: the same PNGs, built into the game.
    add_library(brasalia_icono_ventana OBJECT)
    target_link_libraries(brasalia_icono_ventana PRIVATE Qt6::Core)
    qt_add_resources(brasalia_icono_ventana icono_ventana PREFIX /icono BASE ${BRASALIA_ICONOS}
        FILES ${pngs})
    target_link_libraries(brasalia PRIVATE brasalia_icono_ventana)
    install(DIRECTORY ${BRASALIA_ICONOS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${BRASALIA_DIST}/${BRASALIA_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The Debian package (scripts/package): the programs and their files under /usr, with
# the Qt 6 runtime named as dependencies, never bundled.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brasalia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brasalia developers")
set(CPACK_PACKAGE_CONTACT "The Brasalia developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training game: run a coal-fired power unit as its shift operator")
set(CPACK_PACKAGE_DESCRIPTION
    "Brasalia is a real-time desktop training game: the player is the shift operator of one\ncoal-fired power unit with fuel-oil and gas-oil support firing. brasalia-sim runs the\nsimulation without windows, for scripts, recorded games and scenarios.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6multimedia6 (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)

if(BRASALIA_TESTS AND TARGET brasalia)
    # Installs into a temporary prefix, moves it, and checks what a user would get.
    add_test(NAME Instalacion.ArbolInstalado
        COMMAND ${CMAKE_SOURCE_DIR}/tests/instalacion/arbol_instalado.sh
            ${CMAKE_BINARY_DIR} ${BRASALIA_ID} ${PROJECT_VERSION})
    # Builds the Debian package from this build and reads it back.
    add_test(NAME Instalacion.PaqueteDebian
        COMMAND ${CMAKE_SOURCE_DIR}/tests/instalacion/paquete_debian.sh ${CMAKE_BINARY_DIR})
endif()
