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

// The first frame shows the loading picture alone. The large pictures follow it, in the order
// they can come on screen: each takes longer than a frame to decode. The small ones (titles,
// strip texts) take well under a millisecond and are decoded when first drawn.
void Disk::decodeAhead() {
    const TFormZAV& s = *screen_;
    decoding_.start({s.Matrix->picture(), s.Logo->picture(), s.ImageMenuPozadi->picture(), s.ScrollText->picture(),
                     s.Credits->picture(), s.Titulky->picture()});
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
