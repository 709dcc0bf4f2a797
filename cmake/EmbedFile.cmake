# cmake -Din=<file> -Dout=<source> -Dsymbol=<name> -P EmbedFile.cmake
# Writes a C++ source defining the file's bytes as `symbol` and their count as `symbol_size`.
# A zero byte closes the array, which keeps it valid for an empty file; it is not counted.
file(READ ${in} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${out}
  "#include <cstddef>\n"
  "extern const unsigned char ${symbol}[] = {${bytes}0};\n"
  "extern const std::size_t ${symbol}_size = sizeof ${symbol} - 1;\n")
