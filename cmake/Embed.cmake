# embed_files(<target> <base-dir> <files...>)
# Builds a static library that carries the files' bytes as C++ arrays, written at build time by
# EmbedFile.cmake (one source per file, so they compile in parallel and only a changed file is
# compiled again), and a lookup table from each file's path relative to base-dir to its bytes and
# their count. The counts are the table's own: a count kept beside each file's bytes would bring
# those bytes' pages into memory whenever the table is read. CMake runs again when a file changes.
function(embed_files target base)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(sources "")
  set(decls "")
  set(table "")
  set(index 0)
  foreach(file ${ARGN})
    file(RELATIVE_PATH rel ${base} ${file})
    set(symbol zav_asset_${index})
    add_custom_command(OUTPUT ${out}/${symbol}.cpp
      COMMAND ${CMAKE_COMMAND} -Din=${file} -Dout=${out}/${symbol}.cpp -Dsymbol=${symbol}
              -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
      DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
      COMMENT "Embedding ${rel}" VERBATIM)
    list(APPEND sources ${out}/${symbol}.cpp)
    file(SIZE ${file} size)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    string(APPEND decls "extern const unsigned char ${symbol}[];\n")
    string(APPEND table "    {\"${rel}\", ${symbol}, ${size}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  # An unchanged table keeps its time stamp: configure_file writes only what changed.
  configure_file(${CMAKE_SOURCE_DIR}/cmake/EmbeddedTable.cpp.in ${out}_table.cpp @ONLY)
  add_library(${target} STATIC ${sources} ${out}_table.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
