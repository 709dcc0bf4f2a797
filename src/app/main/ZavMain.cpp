#include <exception>
#include <iostream>

#include "app/Entry.h"
#include "music/openmpt/OpenmptModuleLibrary.h"
#include "platform/sdl/SdlPlatform.h"

// With the arguments SDL's own entry point (Windows) passes on, though none is read.
int main(int, char**) {
    try {
        // Declared in this order so the library ends before the platform whose sound it plays.
        zav::SdlPlatform platform(zav::ApplicationTitle);
        const zav::Platform parts = platform.parts();
        zav::OpenmptModuleLibrary library(parts.audio);
        return zav::runDisk(parts, library);
    } catch (const std::exception& e) {
        // Only the platform itself failing to start gets here (no display to open, say).
        std::cerr << zav::ApplicationTitle << ": " << e.what() << '\n';
        return 1;
    }
}
