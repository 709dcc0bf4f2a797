#pragma once
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/EventSource.h"
#include "platform/FileSystem.h"
#include "platform/NativeDialogs.h"

namespace zav {

// Everything the disk takes from the system, handed over once. Each part outlives the disk.
struct Platform {
    Display& display;
    Clock& clock;
    EventSource& events;
    NativeDialogs& dialogs;
    const FileSystem& files;
    AudioDevice& audio;
};

}  // namespace zav
