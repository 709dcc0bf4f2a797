#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/NativeDialogs.h"
#include "platform/Platform.h"
#include "platform/PointerCounter.h"
#include "screen/Timer.h"

namespace zav {

class TForm;

// Thrown to end the program at once after a failure has been shown; the entry catches it, so
// the screen is still destroyed and the display given back.
struct ProgramEnd {};

// The application object: title, icon, cursor table, pointer counter, the timers and the one
// event loop, and the quit request that ends it.
class TApplication {
public:
    // Keeps the platform's parts for its whole life.
    explicit TApplication(const Platform& platform);

    std::string Title;
    RgbaImage Icon;
    // Called once by `run`, right after the main form's first frame is presented: the place for
    // start-up work that the first frame does not need.
    std::function<void()> OnFirstFrame;

    Display& display() { return platform_.display; }
    const Clock& clock() const { return platform_.clock; }
    TimerScheduler& scheduler() { return scheduler_; }
    PointerCounter& pointer() { return pointer_; }

    void setCursorImage(int number, const RgbaImage& image, int hotX, int hotY);
    // Makes a cursor of the table the one shown over the whole application.
    void setCursor(int number);
    int cursor() const { return cursor_; }

    // Shows the main form, then delivers events and ticks until the quit request.
    void run(TForm& mainForm);
    // Delivers whatever falls due during the next `us` microseconds (virtual time in tests).
    void runFor(int64_t us);
    // Delivers ticks and input while the form's modal box is open.
    void runModal(TForm& form);
    void setMainForm(TForm& form) { mainForm_ = &form; }
    TForm* mainForm() const { return mainForm_; }

    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }
    void minimize();
    bool minimized() const { return minimized_; }

    // A modal box captioned with the title, with one OK button; also written to standard error.
    // Before the main form is shown it is the platform's own box; afterwards a box drawn inside
    // the form, so it shows in exclusive full screen and the timers keep ticking behind it.
    void messageBox(const std::string& text, MessageIcon icon = MessageIcon::None);
    // The error display: stop icon, and a full stop added when the text's last character sorts
    // after '.'.
    void showError(const std::string& text);
    [[noreturn]] void endProgram();

    // Called by the form on its first show, and when it is destroyed (the application then has
    // no main form).
    void showMainWindow(TForm& form);
    void destroyMainWindow();

private:
    // A frame, the one place it is told. Every timer tick and input handler changes controls; each
    // change marks the screen rectangles it touched dirty (TForm::invalidateRect) or, for a picture
    // that moves with nothing drawn over it (the credits' roll, the strip's text), notes a copy of
    // the pixels already shown (TForm::moveArea). After each tick or event, TForm::paint redraws the
    // dirty rectangles into the 640 x 480 RGB565 surface, and Display::present makes the copies and
    // puts those rectangles, nothing else, in the window, by the first way of presenting that works
    // (SdlPresenterFactory.h; X11 shared memory packs them into a band, BandPacking.h). Where the
    // display copies in its window alone the surface is left behind there, and redrawn first
    // (TForm::catchUp) when a display must read it. ZAV_DEBUG=rects tints what each frame redrew
    // and copied, and says which way was chosen and why.
    void present();
    // One unit of work: a due tick, or else the next event before the deadline; false when
    // the deadline (or the next tick's time) came with neither.
    bool step(int64_t deadlineUs);

    Platform platform_;
    TimerScheduler scheduler_;
    PointerCounter pointer_;
    struct CursorImage {
        RgbaImage image;
        int hotX, hotY;
    };
    std::map<int, CursorImage> cursors_;
    int cursor_ = 0;
    TForm* mainForm_ = nullptr;
    bool windowShown_ = false;
    bool terminated_ = false;
    bool minimized_ = false;
};

}  // namespace zav
