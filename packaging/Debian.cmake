# The Debian package: tarnhollow_<version>_amd64.deb, holding what
# `cmake --install` puts in place below /usr, with the copyright file and the
# changelog that Debian's tools expect beside it.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tarnhollow)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc_dir})

execute_process(
  COMMAND date -u -R -d "${TARNHOLLOW_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TARNHOLLOW_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in packaging/changelog @ONLY)
add_custom_command(
  OUTPUT packaging/changelog.gz
  COMMAND gzip -9 -n -c packaging/changelog > packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnhollow)
set(CPACK_PACKAGE_VENDOR Korvane-Hub)
set(CPACK_PACKAGE_CONTACT ${TARNHOLLOW_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic puzzle: uncover the field, flag every bomb")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARNHOLLOW_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries name Qt's window-system plugins only as a recommendation, yet
# without the X11 one no window can open; the Wayland one serves a Wayland
# desktop natively (without it Qt goes through XWayland).
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's own translations for its standard buttons, and fonts for every
# language shipped: Hebrew's glyphs (DejaVu), Japanese's and Chinese's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-dejavu-core, fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tarnhollow is a single-player logic puzzle. A field of up to 16 by 30
cells hides a number of bombs; every uncovered cell tells how many of its
eight neighbours hold one. The game is won when every bomb carries a flag
and no flag is left over.

Four ranked levels keep the five best times each; unranked games take any
size. Three options change how the mouse plays: automatic clearing,
question marks and protection of flagged cells.")

include(CPack)
