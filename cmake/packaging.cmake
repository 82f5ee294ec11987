# What an installed Volterna brings besides its program: a desktop entry, the
# icon, the AppStream metadata and the copyright file (GPL-3.0-or-later); and
# a Debian package of it all, made by `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

set(VOLTERNA_HOMEPAGE "https://github.com/volterna/volterna")
set(VOLTERNA_HOMEPAGE_RAW "https://raw.githubusercontent.com/volterna/volterna/main")
# The date of the release that the project version names; move both together.
set(VOLTERNA_RELEASE_DATE "2026-12-13")
set(VOLTERNA_MAINTAINER "Volterna maintainers <volterna@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${packaging_dir}/${VOLTERNA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${VOLTERNA_APP_ID}.metainfo.xml @ONLY)

install(FILES ${packaging_dir}/${VOLTERNA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/figures/volterna.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VOLTERNA_APP_ID}.svg)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VOLTERNA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Where a Debian package keeps its copyright, in Debian's machine-readable form.
install(FILES ${packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/volterna)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME volterna)
set(CPACK_PACKAGE_CONTACT "${VOLTERNA_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Llogaritja e qarqeve elektrike AC / DC")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Volterna computes the steady state of linear electric circuits, direct-current or\n"
    "sinusoidal alternating-current (complex phasors), by nodal analysis. It is a\n"
    "teaching tool with an Albanian interface: circuits are described as lists of\n"
    "generalized branches, and the results are the node potentials and the branch\n"
    "voltages and currents, or a phasor diagram of the branch currents.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VOLTERNA_HOMEPAGE}")
# The libraries come from the binary itself; the window's "Arial" is served
# by Liberation Sans, which no library link reveals.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
