#include "screen/CopiedMove.h"

#include "screen/Controls.h"

namespace zav {

namespace {

bool fillsItself(const TControl& control) {
    const auto* image = dynamic_cast<const TImage*>(&control);
    return image && image->picture().width() >= image->width() && image->picture().height() >= image->height();
}

// Whether a sibling of `control` is drawn above it in `before` or `after`: a window is above every
// picture of its parent, and above the windows made before it; a picture above the pictures made
// before it.
bool coveredAmongSiblings(const TControl& control, const Rect& before, const Rect& after) {
    bool madeLater = false;
    for (const TControl* sibling : control.parent()->children()) {
        if (sibling == &control) {
            madeLater = true;
            continue;
        }
        const bool above = sibling->windowed() ? madeLater || !control.windowed() : madeLater && !control.windowed();
        if (!above || !sibling->visible()) continue;
        const Rect at = sibling->screenRect();
        if (!intersect(at, before).empty() || !intersect(at, after).empty()) return true;
    }
    return false;
}

}  // namespace

bool movesByCopy(const TControl& control, const Rect& before, const Rect& after) {
    if (!control.parent() || !fillsItself(control)) return false;
    for (const TControl* c = &control; c->parent(); c = c->parent())
        if (coveredAmongSiblings(*c, before, after)) return false;
    return true;
}

}  // namespace zav
