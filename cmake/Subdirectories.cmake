# add_listed_subdirectories(<folder>...): adds the listed folders of the calling folder, in the
# order given. A listed folder without a CMakeLists.txt stops the configuration, and so does a
# folder with one that is not listed: nothing drops out of the build unnoticed.
function(add_listed_subdirectories)
  file(GLOB build_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(build_file ${build_files})
    get_filename_component(folder ${build_file} DIRECTORY)
    if(NOT folder IN_LIST ARGN)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder} has a CMakeLists.txt but is not listed in "
                          "${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
  foreach(folder ${ARGN})
    add_subdirectory(${folder})
  endforeach()
endfunction()
