#include "app/Entry.h"

#include "screen/ScreenPictures.h"

namespace zav {

Disk::Disk(const Platform& platform, ModuleLibrary& library)
    : files_(platform.files), application_(platform), player_(library, failures_) {
    application_.Title = ApplicationTitle;
    application_.Icon = programImage("mainicon.png");
    application_.OnFirstFrame = [this] {
        decodeAhead();
        screen_->FirstFrameShown();
    };
}

// The first frame shows the loading picture alone. The matrix rising from below the screen
// follows it: it takes longer than a frame to decode. The screen decodes the later large
// pictures ahead as it goes on (TFormZAV::TimerIntroTimer, TFormZAV::changePictures).
void Disk::decodeAhead() { decoding_.decodeAhead({screen_->Matrix->picture()}); }

TFormZAV& Disk::createScreen() {
    screen_ = std::make_unique<TFormZAV>(application_, files_, player_, decoding_);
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
