# Packages of the installed tree: a .tar.gz that unpacks anywhere and a
# .deb that installs under /usr; for the command line alone on Windows, a
# .zip.
set(CPACK_PACKAGE_NAME vardex)
set(CPACK_PACKAGE_VENDOR "Telvara Systems")
set(CPACK_PACKAGE_CONTACT "Telvara Systems <vardex@telvara.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Disk storage planner for Telvara Systems' network video recorders")
# The .deb's long description, in lines that fit a terminal.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_HOMEPAGE_URL ${VARDEX_HOME_PAGE_URL})
# Without the window, the command line alone: a .zip on Windows, to unpack
# into a folder of its own anywhere, else a .tar.gz.
if(VARDEX_BUILD_UI)
  set(CPACK_PACKAGE_FILE_NAME vardex-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})
  set(CPACK_GENERATOR TGZ DEB)
elseif(WIN32)
  set(CPACK_PACKAGE_FILE_NAME vardex-calc-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_PACKAGE_FILE_NAME vardex-calc-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Without the first, a Wayland session falls back to X11 or cannot start
# the window; without the second, Qt's own texts stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The Qt and C++ library packages the programs link against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The .tar.gz keeps the tree as it is; only the .deb goes under /usr.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingPrefix.cmake)
include(CPack)
