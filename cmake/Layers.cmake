# zav_layer(<target> [DEPENDS <libraries>...]): a static library of the calling folder's sources,
# linked to the layers below it. Beside it, a link check: a program made of every object of the
# library and nothing but what it depends on, so a call into a layer above fails the build (the
# checks come with the tests).
function(zav_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_DEPENDS})
  if(BUILD_TESTING)
    add_executable(${target}_link_check ${PROJECT_SOURCE_DIR}/cmake/LinkCheck.cpp)
    target_link_libraries(${target}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  endif()
endfunction()
