#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/ScreenCopy.h"
#include "screen/Controls.h"
#include "screen/MessageDialog.h"
#include "screen/MouseRouter.h"
#include "screen/Surface.h"

namespace zav {

class TApplication;
class TDXDraw;

enum class WindowState : uint8_t { Normal, Minimized };

// What a redraw changed on the screen since the last one: the copies, in order, then the
// rectangles redrawn (see Display::present).
struct ScreenChanges {
    std::vector<ScreenCopy> copies;
    std::vector<Rect> dirty;
    bool empty() const { return copies.empty() && dirty.empty(); }
};

// The screen window: the root of the control tree. It owns the 640 x 480 surface, collects the
// rectangles that changes touch and redraws only those.
class TForm : public TWinControl {
public:
    TForm(TApplication& application, std::string name);

    TApplication& application() const { return application_; }
    void setClientSize(int width, int height) { setSize(width, height); }

    std::function<void(int key)> OnKeyUp;
    Handler OnClose;

    // The first show centres the window on the desktop; display components attached to the
    // form see every show.
    void show();
    bool shownOnce() const { return shownOnce_; }
    void attach(TDXDraw* component) { attached_.push_back(component); }

    // The close path: the close event runs, then the application is asked to end its loop.
    void close();
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);

    void dispatch(const InputEvent& event);

    // A modal box centred above the whole tree. While it is open every input goes to it; Enter,
    // Space, Escape or a click on OK dismisses it. A close request removes it too, and the close
    // path is then due: it runs when the loop takes its next step, after whatever waited for
    // the box has gone on.
    void openModal(const MessageDialog& dialog);
    bool modalOpen() const { return modal_.has_value(); }
    // The open modal box, or null.
    const MessageDialog* modalDialog() const { return modal_ ? &modal_->dialog : nullptr; }
    // True, once, when a close request removed a box and the close path should run now.
    bool takeDueClose();

    void invalidateRect(const Rect& screenRect);
    void invalidateAll() { invalidateRect(Surface::bounds()); }
    // A control moved by `dx`, `dy` from the screen rectangle `before` to `after` and shows the same
    // pixels shifted there (see movesByCopy). What both show is kept as a copy for the display, and
    // made on the surface at once unless the display makes it in its window alone; only the rest is
    // marked. Marks both instead where a copy could take pixels not drawn yet: anything marked
    // already in the source, a modal box open.
    void moveArea(const Rect& before, const Rect& after, int dx, int dy);
    // Whether the display makes the copies in its window alone (Display::copiesInWindow). While it
    // does, the surface is behind where copies land, until catchUp().
    void setCopiesInWindow(bool inWindow);
    // Redraws the marked rectangles into the surface and returns them with the copies made since
    // the last call (empty when nothing changed).
    ScreenChanges paint();
    // Redraws where the surface is behind the display, for a display about to read it there.
    void catchUp();
    // Up to date but where copies were left to the display (see setCopiesInWindow).
    const Surface& surface() const { return surface_; }

private:
    TApplication& application_;
    Surface surface_;
    std::vector<ScreenCopy> copies_;
    std::vector<Rect> dirty_;
    bool copiesInWindow_ = false;
    // Where the surface is behind: what covers every copy the display made alone since the last
    // catch-up.
    Rect behind_;
    // Draws the tree, and the modal box over it, into `r` of the surface.
    void redraw(const Rect& r);
    MouseRouter mouse_;
    struct Modal {
        MessageDialog dialog;
        Rect at;
        bool pressedOnOk = false;
    };
    std::optional<Modal> modal_;
    bool closeDue_ = false;
    void modalInput(const InputEvent& event);
    std::vector<TDXDraw*> attached_;
    bool shownOnce_ = false;
    WindowState windowState_ = WindowState::Normal;
};

}  // namespace zav
