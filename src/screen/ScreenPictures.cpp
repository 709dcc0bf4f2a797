#include "screen/ScreenPictures.h"

#include <map>
#include <string>

#include "assets/EmbeddedAssets.h"
#include "platform/ResidentPages.h"
#include "screen/PngDecoder.h"

namespace zav {

namespace {

std::span<const uint8_t> carriedPicture(std::string_view name) {
    const auto bytes = embeddedAsset(name);
    if (bytes.empty()) throw PngError("the program carries no picture " + std::string(name));
    return bytes;
}

}  // namespace

RgbaImage programImage(std::string_view name) { return decodePng(carriedPicture(name)); }

Picture screenPicture(std::string_view holder) {
    static std::map<std::string, Picture, std::less<>> decoded;
    if (auto it = decoded.find(holder); it != decoded.end()) return it->second;
    const auto bytes = carriedPicture("pictures/" + std::string(holder) + ".png");
    const Size size = pngSize(bytes);
    // The carried bytes are read once a decoding, from first to last: they need not stay in
    // memory beside the pixels, nor those already read while the rest are. Reading any of them
    // maps the neighbouring pages too (the system maps what it has around a page read), so all
    // the carried pictures' pages are let go at the end, not only this one's.
    releaseResidentPages(embeddedAssetsSpan());
    Picture picture(size.width, size.height, [bytes] {
        IndexedPixels pixels =
            decodePngRgb565(bytes, [](std::span<const uint8_t> read) { releaseResidentPages(read); });
        releaseResidentPages(embeddedAssetsSpan());
        return pixels;
    });
    decoded.emplace(std::string(holder), picture);
    return picture;
}

}  // namespace zav
