#include "app/Entry.h"

#include "screen/ScreenPictures.h"

namespace zav {

Disk::Disk(const Platform& platform, ModuleLibrary& library)
    : files_(platform.files), application_(platform), player_(library, failures_) {
    application_.Title = ApplicationTitle;
    application_.Icon = programImage("mainicon.png");
}

TFormZAV& Disk::createScreen() {
    screen_ = std::make_unique<TFormZAV>(application_, files_, player_);
    application_.setMainForm(*screen_);
    return *screen_;
}

int runDisk(const Platform& platform, ModuleLibrary& library) {
    Disk disk(platform, library);
    try {
        disk.application().run(disk.createScreen());
    } catch (const ProgramEnd&) {
        // The failure has been shown.
    }
    disk.destroyScreen();
    return 0;
}

}  // namespace zav
