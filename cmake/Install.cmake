# Installs the disk as a desktop program: the program under libexec, its modules under share, a
# launcher in bin that starts it from the folder holding MUSICDAT, and the desktop entry, icons,
# AppStream metainfo, man page and licence.
include(GNUInstallDirs)

set(ZAV_HOMEPAGE "https://zav-korvath.example.org" CACHE STRING
    "The disk's home page; the AppStream screenshots are its docs/*.png")

set(zav_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/zav-korvath)
set(zav_data_dir ${CMAKE_INSTALL_DATADIR}/zav-korvath)
set(zav_data ${CMAKE_SOURCE_DIR}/data)
set(zav_staged ${CMAKE_BINARY_DIR}/install-files)

install(TARGETS zav RUNTIME DESTINATION ${zav_program_dir})
# The guardian of the desktop's display mode, where the disk looks for it: beside itself.
if(TARGET zav-guardian)
  install(TARGETS zav-guardian RUNTIME DESTINATION ${zav_program_dir})
endif()
# The program that shows the disk's boxes, where the disk looks for it: beside itself.
if(TARGET zav-box)
  install(TARGETS zav-box RUNTIME DESTINATION ${zav_program_dir})
endif()
file(GLOB zav_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.zav)
install(FILES ${zav_modules} DESTINATION ${zav_data_dir}/MUSICDAT)

# The launcher finds the program and the modules relative to itself.
file(RELATIVE_PATH LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/zav-korvath/$<TARGET_FILE_NAME:zav>)
file(RELATIVE_PATH LAUNCHER_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zav-korvath)
configure_file(${zav_data}/zav-korvath.in ${zav_staged}/zav-korvath.in @ONLY)
file(GENERATE OUTPUT ${zav_staged}/zav-korvath INPUT ${zav_staged}/zav-korvath.in
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${zav_staged}/zav-korvath DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry and the man page name absolute paths, so they are written when installing,
# for the prefix installed to (a package's prefix, not the build's).
install(CODE "
  set(bin \"${CMAKE_INSTALL_BINDIR}\")
  set(share \"${CMAKE_INSTALL_DATADIR}\")
  cmake_path(ABSOLUTE_PATH bin BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  cmake_path(ABSOLUTE_PATH share BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  set(LAUNCHER \"\${bin}/zav-korvath\")
  set(DATA_DIR \"\${share}/zav-korvath\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${zav_data}/zav-korvath.desktop.in\" \"${zav_staged}/zav-korvath.desktop\" @ONLY)
  configure_file(\"${zav_data}/zav-korvath.6.in\" \"${zav_staged}/zav-korvath.6\" @ONLY)
")
install(FILES ${zav_staged}/zav-korvath.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${zav_staged}/zav-korvath.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(HOMEPAGE ${ZAV_HOMEPAGE})
set(VERSION ${PROJECT_VERSION})
configure_file(${zav_data}/org.example.zavkorvath.metainfo.xml.in ${zav_staged}/org.example.zavkorvath.metainfo.xml
               @ONLY)
install(FILES ${zav_staged}/org.example.zavkorvath.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 32 48 64 128 256)
  install(FILES ${zav_data}/icons/${size}x${size}/zav-korvath.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zav-korvath)
