#pragma once
#include <thread>
#include <vector>

#include "screen/Picture.h"

namespace zav {

// Decodes pictures on a thread of its own, one after the other, so they are ready before they
// are first drawn without the loop waiting for them. A picture drawn before its turn is decoded
// by the drawing thread, or waited for while this thread is on it. Destroying the decoder stops
// it after the picture in hand. In a browser page, which has one thread, `start` decodes them
// itself, before the intro runs.
class BackgroundDecoding {
public:
    void start(std::vector<Picture> pictures);

private:
#ifndef __EMSCRIPTEN__
    std::jthread worker_;
#endif
};

}  // namespace zav
