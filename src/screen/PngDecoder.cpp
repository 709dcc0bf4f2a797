#include "screen/PngDecoder.h"

#include <png.h>

#include <string>

namespace zav {

namespace {

// Far beyond any picture of the disk (64 MiB as RGBA); a header asking for more is refused before
// memory is taken.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;

// Gives libpng's reader back however decoding ends, an exception from allocation included.
struct ImageReader {
    png_image image{};
    ImageReader() { image.version = PNG_IMAGE_VERSION; }
    ~ImageReader() { png_image_free(&image); }
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
};

void readHeader(png_image& image, std::span<const uint8_t> bytes) {
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw PngError(std::string("cannot read picture: ") + image.message);
    if (uint64_t{image.width} * image.height > kMaxPixels)
        throw PngError("cannot read picture: " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                       " pixels is too large");
}

}  // namespace

Size pngSize(std::span<const uint8_t> bytes) {
    ImageReader reader;
    readHeader(reader.image, bytes);
    return {static_cast<int>(reader.image.width), static_cast<int>(reader.image.height)};
}

RgbaImage decodePng(std::span<const uint8_t> bytes) {
    ImageReader reader;
    png_image& image = reader.image;
    readHeader(image, bytes);
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr))
        throw PngError(std::string("cannot decode picture: ") + image.message);
    return out;
}

}  // namespace zav
