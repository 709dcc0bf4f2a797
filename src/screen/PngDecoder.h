#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "screen/IndexedPixels.h"

namespace zav {

struct PngError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes a PNG of any colour type and depth into 8-bit RGBA. Throws PngError on bad data.
RgbaImage decodePng(std::span<const uint8_t> bytes);
// Told of the bytes read so far, from the first on, each time some more of them have been read.
using ReadProgress = std::function<void(std::span<const uint8_t> read)>;
// Decodes a PNG of any colour type and depth straight into the screen's RGB565, row by row, alpha
// dropped, each row indexed as it comes: no larger copy of the picture is made on the way (for an
// interlaced one, a 24-bit copy). Throws PngError on bad data.
IndexedPixels decodePngRgb565(std::span<const uint8_t> bytes, const ReadProgress& progress = {});
// The size a PNG's header gives, read without decoding its pixels; throws PngError as above.
Size pngSize(std::span<const uint8_t> bytes);

}  // namespace zav
