#include <exception>
#include <iostream>

#include "app/Entry.h"
#include "app/ProgramOptions.h"
#include "app/WindowedDisplay.h"
#include "music/openmpt/OpenmptModuleLibrary.h"
#include "platform/sdl/SdlPlatform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Large buffers (a picture as it is decoded, a module file as it is read) come from the system
    // and go back to it when freed. Left to itself, glibc raises this threshold at the first such
    // free and keeps the later ones in its heaps, resident for good: 1.3 MiB more at the peak.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const std::optional<zav::ScreenChoice> choice = zav::screenChoiceFrom({argv + 1, argv + argc});
    if (!choice) {
        std::cerr << zav::ApplicationTitle << ": the one option is --window\n";
        return 2;
    }
    try {
        // Declared in this order so the library ends before the platform whose sound it plays.
        zav::SdlPlatform platform(zav::ApplicationTitle);
        const zav::Platform whole = platform.parts();
        zav::WindowedDisplay windowed(whole.display);
        const zav::Platform parts =
            *choice == zav::ScreenChoice::Window
                ? zav::Platform{windowed, whole.clock, whole.events, whole.dialogs, whole.files, whole.audio}
                : whole;
        zav::OpenmptModuleLibrary library(parts.audio);
        return zav::runDisk(parts, library);
    } catch (const std::exception& e) {
        // Only the platform itself failing to start gets here (no display to open, say).
        std::cerr << zav::ApplicationTitle << ": " << e.what() << '\n';
        return 1;
    }
}
