# Installs the disk as Windows users unpack it: zav.exe beside its MUSICDAT folder (it looks there
# from its working directory), a short readme, the licence and, in licenses/, the licences of
# everything zav.exe links. zav.exe links everything statically, so no DLL goes with it.
install(TARGETS zav RUNTIME DESTINATION .)
file(GLOB zav_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.zav)
install(FILES ${zav_modules} DESTINATION MUSICDAT)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt COPYONLY)
install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)

# The disk's own notice (code, pictures, modules and the sample bank their instruments come from),
# then the libraries built by scripts/windows-deps.sh, then MinGW-w64's runtime and GCC's support
# libraries, as the cross compiler's Debian packages record them.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION licenses RENAME zav-korvath.txt)
foreach(library zlib libpng1.6 libsdl2 libopenmpt)
  install(FILES ${ZAV_WINDOWS_DEPS}/licenses/${library}/copyright DESTINATION licenses RENAME ${library}.txt)
endforeach()
foreach(runtime mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix-runtime)
  install(FILES /usr/share/doc/${runtime}/copyright DESTINATION licenses RENAME ${runtime}.txt)
endforeach()
