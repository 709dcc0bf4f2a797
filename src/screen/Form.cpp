/*
 * Keeps the root window's screen state between input and drawing. dispatch sends each input event
 * to the key, close or expose handling or the mouse router, or to the modal box alone while one is
 * open. Changes mark screen rectangles through invalidateRect, or record pixel copies through
 * moveArea. paint hands both to the caller and redraws the marked rectangles into the surface. A
 * close request that dismissed a box is held in closeDue_ until takeDueClose reports it.
 */
#include "screen/Form.h"

#include <algorithm>

#include "screen/Application.h"
#include "screen/DXDraw.h"
#include "screen/Painter.h"
#include "screen/Region.h"

namespace zav {

TForm::TForm(TApplication& application, std::string name)
    : TWinControl(nullptr, std::move(name)), application_(application) {}

void TForm::show() {
    // Only the first show hands the window to the application; every show marks the whole screen
    // and tells the attached components.
    if (!shownOnce_) {
        shownOnce_ = true;
        application_.showMainWindow(*this);
    }
    invalidateAll();
    for (TDXDraw* component : attached_) component->windowShown();
}

void TForm::close() {
    if (OnClose) OnClose();
    application_.terminate();
}

void TForm::setWindowState(WindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    // Only Minimized acts, and only if the application is not minimized already; going back to
    // Normal just records the state.
    if (state == WindowState::Minimized && !application_.minimized()) application_.minimize();
}

void TForm::dispatch(const InputEvent& event) {
    if (modal_) {
        modalInput(event);
        return;
    }
    switch (event.kind) {
    case InputKind::KeyUp:
        if (OnKeyUp) OnKeyUp(event.key);
        break;
    case InputKind::CloseRequest:
        close();
        break;
    case InputKind::Expose:
        invalidateAll();
        break;
    default:
        mouse_.handle(*this, event);
        break;
    }
}

void TForm::openModal(const MessageDialog& dialog) {
    // Centred by integer division: a 300-wide picture on the 640-wide surface starts at (640 -
    // 300) / 2 = 170.
    const Rect at{(Surface::Width - dialog.picture.width()) / 2, (Surface::Height - dialog.picture.height()) / 2,
                  dialog.picture.width(), dialog.picture.height()};
    modal_ = Modal{dialog, at};
    invalidateRect(at);
}

void TForm::modalInput(const InputEvent& event) {
    const Rect ok{modal_->at.left + modal_->dialog.okButton.left, modal_->at.top + modal_->dialog.okButton.top,
                  modal_->dialog.okButton.width, modal_->dialog.okButton.height};
    bool dismiss = false;
    switch (event.kind) {
    case InputKind::KeyUp:
        dismiss = event.key == KeyEscape || event.key == KeyEnter || event.key == KeySpace;
        break;
    case InputKind::CloseRequest:
        dismiss = true;
        // The close path is not run here, only marked, so whatever waited for the box goes on
        // before it.
        closeDue_ = true;
        break;
    case InputKind::MouseDown:
        // A click counts only when both press and release fall on OK; pressing elsewhere and
        // releasing on OK does nothing.
        modal_->pressedOnOk = ok.contains(event.x, event.y);
        break;
    case InputKind::MouseUp:
        dismiss = modal_->pressedOnOk && ok.contains(event.x, event.y);
        modal_->pressedOnOk = false;
        break;
    case InputKind::Expose:
        invalidateAll();
        break;
    default:
        break;
    }
    if (!dismiss) return;
    // Marks the box's place before it is removed, so the tree under it is drawn again.
    invalidateRect(modal_->at);
    modal_.reset();
}

bool TForm::takeDueClose() {
    // closeDue_ survives while a box is open, and the call returns true just once.
    if (!closeDue_ || modal_) return false;
    closeDue_ = false;
    return true;
}

void TForm::invalidateRect(const Rect& screenRect) {
    Rect r = intersect(screenRect, Surface::bounds());
    if (r.empty()) return;
    // Merge with every pending rectangle it overlaps, so a moving control yields one rectangle.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = dirty_.begin(); it != dirty_.end(); ++it) {
            if (intersect(*it, r).empty()) continue;
            r = bounding(*it, r);
            dirty_.erase(it);
            merged = true;
            break;
        }
    }
    // The whole screen is drawn anew: what was copied before does not matter.
    if (r == Surface::bounds()) {
        copies_.clear();
        behind_ = {};
    }
    dirty_.push_back(r);
}

void TForm::moveArea(const Rect& before, const Rect& after, int dx, int dy) {
    const Rect from = intersect(before, Surface::bounds());
    const Rect to = intersect(after, Surface::bounds());
    // Where the shifted source lands inside the visible new place. For example, before
    // {600,0,100,100} clips to {600,0,40,100}; with dx -20 and after {580,0,100,100}, target is
    // {580,0,40,100}, source {600,0,40,100}, and {620,0,20,100} is marked.
    const Rect target = intersect(to, {from.left + dx, from.top + dy, from.width, from.height});
    const ScreenCopy copy{{target.left - dx, target.top - dy, target.width, target.height}, dx, dy};
    const bool sourceDrawn =
        std::none_of(dirty_.begin(), dirty_.end(), [&](const Rect& d) { return !intersect(d, copy.source).empty(); });
    if (target.empty() || modal_ || !sourceDrawn) {
        invalidateRect(from);
        invalidateRect(to);
        return;
    }
    // A copy made in the window alone only widens behind_; the surface gets it at catchUp or when
    // copies return to the surface.
    if (copiesInWindow_) behind_ = bounding(behind_, target);
    else applyCopy(surface_.data(), copy);
    copies_.push_back(copy);
    // What the copy does not cover is marked: the uncovered part of the old place and of the new.
    for (const Rect& area : {from, to}) {
        Region uncovered{area};
        subtract(uncovered, target);
        for (const Rect& r : uncovered) invalidateRect(r);
    }
}

void TForm::setCopiesInWindow(bool inWindow) {
    copiesInWindow_ = inWindow;
    // Copies made on the surface again need it right where they read.
    if (!inWindow && !behind_.empty()) {
        // Later copies on the surface read it, so the stale area is redrawn first.
        invalidateRect(behind_);
        behind_ = {};
    }
}

void TForm::redraw(const Rect& r) {
    paintRect(*this, r, surface_);
    if (modal_) paintPicture(modal_->dialog.picture, modal_->at, r, surface_);
}

ScreenChanges TForm::paint() {
    ScreenChanges changes;
    // Swapping leaves both lists empty for the next frame.
    changes.copies.swap(copies_);
    changes.dirty.swap(dirty_);
    for (const Rect& r : changes.dirty) redraw(r);
    return changes;
}

void TForm::catchUp() {
    if (behind_.empty()) return;
    redraw(behind_);
    behind_ = {};
}

}  // namespace zav
