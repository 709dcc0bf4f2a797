#pragma once
#include "platform/Image.h"
#include "platform/sdl/SdlHandles.h"

namespace zav {

// An SDL surface with its own copy of the image's RGBA pixels; empty on failure.
SdlSurfacePtr toSdlSurface(const RgbaImage& image);

}  // namespace zav
