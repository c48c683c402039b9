# Where a Linux desktop expects the game: the program in bin/, its assets in share/plenora/
# (the program finds them there, relative to itself), a desktop entry, the hicolor icons and the
# AppStream metadata. CPack makes a .deb of the same tree.
include(GNUInstallDirs)

set(PLENORA_APP_ID org.plenora.Plenora)
set(PLENORA_ASSETS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/plenora)
# The program looks for its assets at this path relative to its own folder.
file(RELATIVE_PATH plenora_assets_from_bin /${CMAKE_INSTALL_BINDIR} /${PLENORA_ASSETS_INSTALL_DIR})
target_compile_definitions(plenora_app PRIVATE PLENORA_INSTALLED_ASSETS="${plenora_assets_from_bin}")

install(TARGETS plenora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The SVG sources of the pictures are for the import tool, not the game.
install(DIRECTORY assets/ DESTINATION ${PLENORA_ASSETS_INSTALL_DIR} PATTERN art EXCLUDE)

set(linux ${CMAKE_SOURCE_DIR}/packaging/linux)
install(FILES ${linux}/${PLENORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${linux}/${PLENORA_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${PLENORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PLENORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${linux}/icons/plenora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PLENORA_APP_ID}.png)
endforeach()
install(FILES ${linux}/icons/plenora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PLENORA_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plenora)
set(CPACK_PACKAGE_VENDOR "The Plenora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game: draw the lines, fill the picture")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Plenora developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from dpkg-shlibdeps; the font is found through fontconfig at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
include(CPack)
