#pragma once
#include "platform/Geometry.h"

namespace zav {

class TControl;

// Whether a control that moved, keeping its size, from the screen rectangle `before` to `after`
// (the parts of the screen it shows in) shows the same pixels shifted: it is a picture that fills
// the whole control, and nothing of the tree is drawn over it in either place.
bool movesByCopy(const TControl& control, const Rect& before, const Rect& after);

}  // namespace zav
