#include <exception>
#include <iostream>

#include "app/Entry.h"
#include "app/ProgramOptions.h"
#include "app/WindowedDisplay.h"
#include "music/openmpt/OpenmptModuleLibrary.h"
#include "platform/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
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
