#include "screen/BackgroundDecoding.h"

#include <algorithm>
#include <exception>

namespace zav {

namespace {

void decodeOne(const Picture& picture) {
    try {
        picture.decode();
    } catch (const std::exception&) {
        // Left undecoded: the loop meets the same failure when it draws the picture.
    }
}

}  // namespace

#ifdef __EMSCRIPTEN__

// At once: a picture decoded when first drawn would stall the intro.
void BackgroundDecoding::decodeAhead(std::vector<Picture> pictures) {
    for (const Picture& picture : pictures) decodeOne(picture);
}

void BackgroundDecoding::letGo(const std::vector<Picture>&) {}

#else

void BackgroundDecoding::decodeAhead(std::vector<Picture> pictures) {
    {
        const std::lock_guard lock(mutex_);
        due_.assign(pictures.begin(), pictures.end());
    }
    if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
    else wake_.notify_one();
}

void BackgroundDecoding::letGo(const std::vector<Picture>& pictures) {
    const auto isLetGo = [&](const Picture& picture) {
        return std::ranges::any_of(pictures, [&](const Picture& p) { return p.sharesPixelsWith(picture); });
    };
    {
        // Not decoded after being let go: they were asked for before and are no longer wanted.
        std::unique_lock lock(mutex_);
        std::erase_if(due_, isLetGo);
        handDone_.wait(lock, [&] { return inHand_.empty() || !isLetGo(inHand_); });
    }
    for (const Picture& picture : pictures) picture.letGo();
}

void BackgroundDecoding::run(std::stop_token stop) {
    for (;;) {
        Picture next;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !due_.empty(); })) return;
            next = due_.front();
            due_.pop_front();
            inHand_ = next;
        }
        decodeOne(next);
        {
            const std::lock_guard lock(mutex_);
            inHand_ = Picture();
        }
        handDone_.notify_all();
    }
}

#endif

}  // namespace zav
