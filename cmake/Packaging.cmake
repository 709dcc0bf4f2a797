# Packages what the install rules install: a Debian package, and a .tar.gz to unpack into / (it
# holds usr/local/...); on Windows a zip.
set(CPACK_PACKAGE_NAME zav-korvath)
set(CPACK_PACKAGE_VENDOR "The Z.A.V - Korvath developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Music disk with twelve tracker-module songs")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZAV_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)
if(WIN32)
  # A zip to unpack anywhere on Windows: the program, its folder of modules, readme and licence.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB TGZ)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Z.A.V - Korvath developers <dev@zav.local>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A full-screen 640 x 480 program that plays its theme, runs an animated intro and offers a mouse-driven menu of twelve tracker-module songs with a scrolling info strip and a credits screen.")
# The libraries' packages come from the program itself (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The archive is laid out as installed under /usr/local, so its desktop entry names the right paths.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingPerGenerator.cmake)

include(CPack)
