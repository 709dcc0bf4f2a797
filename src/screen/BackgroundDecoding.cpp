#include "screen/BackgroundDecoding.h"

#include <exception>

namespace zav {

namespace {

// Decodes the pictures in turn until `stopped` says so.
template <typename Stopped>
void decodeEach(const std::vector<Picture>& pictures, Stopped stopped) {
    for (const Picture& picture : pictures) {
        if (stopped()) return;
        try {
            picture.decode();
        } catch (const std::exception&) {
            // Left undecoded: the loop meets the same failure when it draws the picture.
        }
    }
}

}  // namespace

void BackgroundDecoding::start(std::vector<Picture> pictures) {
#ifdef __EMSCRIPTEN__
    // At once, before the intro runs: a picture decoded when first drawn would stall the intro.
    decodeEach(pictures, [] { return false; });
#else
    worker_ = std::jthread([pictures = std::move(pictures)](std::stop_token stop) {
        decodeEach(pictures, [&] { return stop.stop_requested(); });
    });
#endif
}

}  // namespace zav
