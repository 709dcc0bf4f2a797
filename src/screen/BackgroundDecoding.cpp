#include "screen/BackgroundDecoding.h"

#include <exception>

namespace zav {

void BackgroundDecoding::start(std::vector<Picture> pictures) {
#ifdef __EMSCRIPTEN__
    (void)pictures;
#else
    worker_ = std::jthread([pictures = std::move(pictures)](std::stop_token stop) {
        for (const Picture& picture : pictures) {
            if (stop.stop_requested()) return;
            try {
                picture.decode();
            } catch (const std::exception&) {
                // Left undecoded: the loop meets the same failure when it draws the picture.
            }
        }
    });
#endif
}

}  // namespace zav
