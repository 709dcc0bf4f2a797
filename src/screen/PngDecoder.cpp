#include "screen/PngDecoder.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "screen/Picture.h"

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

void refuseOversized(uint64_t width, uint64_t height) {
    if (width * height > kMaxPixels)
        throw PngError("cannot read picture: " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels is too large");
}

void readHeader(png_image& image, std::span<const uint8_t> bytes) {
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw PngError(std::string("cannot read picture: ") + image.message);
    refuseOversized(image.width, image.height);
}

// libpng's own reader, for reading row by row. Its failures arrive by longjmp: the functions that
// call into it below keep only plain data in their frames, and turn a failure into false.
struct RowReader {
    // How many more bytes are read before the progress is told again.
    static constexpr size_t kProgressStep = size_t(64) << 10;

    std::span<const uint8_t> bytes;
    const ReadProgress& progress;
    size_t at = 0;
    size_t told = 0;
    char message[200] = "";
    png_structp png = nullptr;
    png_infop info = nullptr;

    RowReader(std::span<const uint8_t> in, const ReadProgress& told) : bytes(in), progress(told) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, failed, ignored);
        if (png) info = png_create_info_struct(png);
        if (!info) {
            png_destroy_read_struct(&png, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(png, this, readBytes);
    }
    ~RowReader() { png_destroy_read_struct(&png, &info, nullptr); }
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    static void failed(png_structp png, png_const_charp text) {
        auto* reader = static_cast<RowReader*>(png_get_error_ptr(png));
        std::snprintf(reader->message, sizeof reader->message, "%s", text);
        png_longjmp(png, 1);
    }
    static void ignored(png_structp, png_const_charp) {}
    static void readBytes(png_structp png, png_bytep out, size_t length) {
        auto* reader = static_cast<RowReader*>(png_get_io_ptr(png));
        if (length > reader->bytes.size() - reader->at) png_error(png, "the picture ends early");
        std::memcpy(out, reader->bytes.data() + reader->at, length);
        reader->at += length;
        if (reader->progress && reader->at - reader->told >= kProgressStep) {
            reader->told = reader->at;
            reader->progress(reader->bytes.first(reader->at));
        }
    }
};

// Reads the header and sets the reader to give 8-bit RGB rows; returns the number of passes.
int readRgbHeader(RowReader& r) {
    if (setjmp(png_jmpbuf(r.png))) return 0;
    png_read_info(r.png, r.info);
    png_set_expand(r.png);
    png_set_scale_16(r.png);
    png_set_strip_alpha(r.png);
    png_set_gray_to_rgb(r.png);
    const int passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return passes;
}

// Reads every row into `rows` (one row's room, or the whole picture's when interlaced), packs each
// finished row into `packed` (one row's room) and gives it to `out`.
bool readRgb565Rows(RowReader& r, int passes, uint8_t* rows, uint16_t* packed, IndexedPixels& out) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    const png_uint_32 width = png_get_image_width(r.png, r.info);
    const png_uint_32 height = png_get_image_height(r.png, r.info);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            uint8_t* row = rows + (passes > 1 ? size_t{y} * width * 3 : 0);
            png_read_row(r.png, row, nullptr);
            if (pass != passes - 1) continue;
            for (png_uint_32 x = 0; x < width; ++x) packed[x] = rgb565(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
            out.addRow(packed);
        }
    }
    return true;
}

}  // namespace

IndexedPixels decodePngRgb565(std::span<const uint8_t> bytes, const ReadProgress& progress) {
    RowReader reader(bytes, progress);
    const int passes = readRgbHeader(reader);
    if (passes == 0) throw PngError(std::string("cannot read picture: ") + reader.message);
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    refuseOversized(width, height);
    if (png_get_rowbytes(reader.png, reader.info) != size_t{width} * 3)
        throw PngError("cannot read picture: not 8-bit RGB rows");
    std::vector<uint8_t> rows(size_t{width} * 3 * (passes > 1 ? height : 1));
    std::vector<uint16_t> packed(width);
    IndexedPixels pixels(static_cast<int>(width), static_cast<int>(height));
    if (!readRgb565Rows(reader, passes, rows.data(), packed.data(), pixels))
        throw PngError(std::string("cannot decode picture: ") + reader.message);
    return pixels;
}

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
