# cmake -Din=<file> -Dout=<source> -Dsymbol=<name> -P EmbedFile.cmake
# Writes a C++ source defining the file's bytes as `symbol`. A zero byte closes the array, which
# keeps it valid for an empty file; the table does not count it.
file(READ ${in} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${out}
  "extern const unsigned char ${symbol}[] = {${bytes}0};\n")
