/*
 * Writes the fixture's tiny module to the one file named on the command line; any other argument
 * count prints usage and exits with 2.
 */
#include <cstdio>

#include "ModuleFixture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    zav::fixture::writeFile(argv[1], zav::fixture::tinyModule());
    return 0;
}
