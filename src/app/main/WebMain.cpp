// The disk in a browser page. The page calls main when its start button is clicked: the click lets
// the page can play sound and take the full screen (the page asks for that itself). The screen is a
// window of the largest whole multiple of 640 x 480 that the page's canvas holds in device pixels
// (the browser scales it the rest of the way, following the canvas), the loop waits for the
// browser's animation frames, and boxes shown before the screen exists, and the disk's end, are
// shown by the page.
#include <exception>
#include <iostream>

#include "app/Entry.h"
#include "app/WindowedDisplay.h"
#include "music/openmpt/web/PageModuleLibrary.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/web/AnimationFrameEvents.h"
#include "platform/sdl/web/PageDialogs.h"

int main() {
    try {
        zav::SdlPlatform platform(zav::ApplicationTitle);
        const zav::Platform whole = platform.parts();
        zav::WindowedDisplay windowed(whole.display);
        // The page's canvas is its desktop: the window follows the canvas's size.
        zav::AnimationFrameEvents events(whole.events, whole.clock, [&windowed] { windowed.fitDesktop(); });
        zav::PageDialogs dialogs;
        const zav::Platform parts{windowed, whole.clock, events, dialogs, whole.files, whole.audio};
        zav::PageModuleLibrary library;
        const int status = zav::runDisk(parts, library);
        zav::announceEnd();
        return status;
    } catch (const std::exception& e) {
        std::cerr << zav::ApplicationTitle << ": " << e.what() << '\n';
        zav::announceEnd(e.what());
        return 1;
    }
}
