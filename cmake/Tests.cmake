# zav_add_tests(TARGET [PROPERTIES name value...]): registers a Google Test program's tests with
# ctest. Natively each test is a ctest test of its own. Under an emulator (Wine), where every process
# start takes a good part of a second, the program is one ctest test that runs all of its tests,
# its output naming each one that failed.
function(zav_add_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    if(arg_PROPERTIES)
      set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
    endif()
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()
