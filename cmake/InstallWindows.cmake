# Installs the disk as Windows users unpack it: zav.exe beside its MUSICDAT folder (it looks there
# from its working directory), a short readme and the licence. zav.exe links everything
# statically, so no DLL goes with it.
install(TARGETS zav RUNTIME DESTINATION .)
file(GLOB zav_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.zav)
install(FILES ${zav_modules} DESTINATION MUSICDAT)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt COPYONLY)
install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)
