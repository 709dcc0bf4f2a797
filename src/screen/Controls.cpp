/*
 * Keeps each control's geometry, visibility and alignment, and turns every change that shows into
 * redraw marks on the form at the top of the parent chain. A control finds its form, its screen
 * position and its clipping by walking its parents upward. Windowed controls list their children,
 * so a change of their bounds realigns any child that fills them. A move of a showing control
 * whose size is unchanged goes to the form as a pixel copy where movesByCopy allows it; otherwise
 * both the old and the new areas are marked.
 */
#include "screen/Controls.h"

#include "screen/CopiedMove.h"
#include "screen/Form.h"

namespace zav {

// The parent lists the child, in creation order, but does not own it.
TControl::TControl(TWinControl* parent, std::string name) : name_(std::move(name)), parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

TForm* TControl::form() const {
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    // The top of the chain counts only if it is a form; otherwise this gives null and nothing gets
    // marked.
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

bool TControl::showing() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Rect TControl::screenRect() const {
    // The top control sits at the screen's origin whatever its own left and top.
    if (!parent_) return {0, 0, bounds_.width, bounds_.height};
    const Rect origin = parent_->screenRect();
    // Offsets add up along the chain: a control at 10,20 in a panel at 100,50 on the form is at
    // 110,70.
    return {origin.left + bounds_.left, origin.top + bounds_.top, bounds_.width, bounds_.height};
}

Rect TControl::visibleScreenRect() const {
    Rect r = screenRect();
    // The rectangle is clipped by each ancestor's full rectangle, up to the top.
    for (const TControl* c = parent_; c; c = c->parent_) r = intersect(r, c->screenRect());
    return r;
}

void TControl::invalidate() const {
    if (!showing()) return;
    if (TForm* f = form()) f->invalidateRect(visibleScreenRect());
}

void TControl::setBounds(const Rect& bounds) {
    // Unchanged bounds mark nothing, but alignment still runs, so a Client control given its
    // current bounds is pulled back to its parent's client area.
    if (bounds == bounds_) {
        applyAlignment();
        return;
    }
    // Taken before the change, because markMove copies or clears from the old visible area.
    const Rect before = visibleScreenRect();
    const Rect old = bounds_;
    bounds_ = bounds;
    markMove(before, old);
    // Children realign first, then this control realigns to its parent. The setBounds that
    // applyAlignment calls ends once the bounds match the target.
    boundsChanged();
    applyAlignment();
}

void TControl::markMove(const Rect& before, const Rect& old) const {
    if (!showing()) return;
    TForm* f = form();
    if (!f) return;
    const Rect after = visibleScreenRect();
    // Only a pure move can be a copy; a resize redraws both areas. The offset is the change in the
    // bounds: a move from 10,10 to 14,10 gives 4,0.
    const bool sameSize = old.width == bounds_.width && old.height == bounds_.height;
    if (sameSize && movesByCopy(*this, before, after)) {
        f->moveArea(before, after, bounds_.left - old.left, bounds_.top - old.top);
        return;
    }
    f->invalidateRect(before);
    f->invalidateRect(after);
}

void TControl::setVisible(bool visible) {
    if (visible == visible_) return;
    // The area is marked while still showing before a hide, and again after a show, so either
    // change redraws it.
    if (visible_) invalidate();
    visible_ = visible;
    applyAlignment();
    if (visible_) invalidate();
}

void TControl::setAlign(Align align) {
    align_ = align;
    applyAlignment();
}

// A control that fills its parent follows it, but only while visible; a hidden one keeps its
// last bounds until it is shown.
void TControl::applyAlignment() {
    // Only a visible Client control with a parent realigns; the top control never does.
    if (align_ != Align::Client || !visible_ || !parent_) return;
    const Rect target = parent_->clientRect();
    if (bounds_ != target) setBounds(target);
}

void TWinControl::boundsChanged() {
    // Each child is offered the new client area; children that are not Client-aligned ignore it.
    for (TControl* child : children_) child->applyAlignment();
}

void TImage::setPicture(const Picture& picture) {
    // Marking before and after the change also redraws the old area when the new picture or size
    // is smaller.
    invalidate();
    picture_ = picture;
    // An empty picture leaves the size as it was, even with auto-size on.
    if (autoSize_ && !picture_.empty()) setSize(picture_.width(), picture_.height());
    invalidate();
}

void TImage::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // Turning auto-size on sizes the control to a picture already set; turning it off keeps the
    // current size.
    if (autoSize_ && !picture_.empty()) setSize(picture_.width(), picture_.height());
}

}  // namespace zav
