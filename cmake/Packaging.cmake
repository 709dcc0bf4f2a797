# The zip Windows users unpack anywhere: what the install rules install (the program, its folder of
# modules, readme and licences). Debian's package is made from debian/ instead.
set(CPACK_PACKAGE_NAME zav-korvath)
set(CPACK_PACKAGE_VENDOR "The Z.A.V - Korvath developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Music disk with twelve tracker-module songs")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
