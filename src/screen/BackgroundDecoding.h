#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "screen/Picture.h"

namespace zav {

// Decodes pictures on a thread of its own, one after the other, so they are ready before they
// are first drawn without the loop waiting for them, and lets go those the screen no longer
// shows. A picture drawn before its turn is decoded by the drawing thread, or waited for while
// this thread is on it. Destroying the decoder stops it after the picture in hand. In a browser
// page, which has one thread, pictures are decoded at once and kept: one let go would be decoded
// again in a tick of the loop.
class BackgroundDecoding {
public:
    // Decodes `pictures` in order, in place of any asked for before and not yet begun.
    void decodeAhead(std::vector<Picture> pictures);
    // Lets `pictures` go (see Picture::letGo): the thread that draws them calls it. One this
    // thread has in hand is waited for, so it is not decoded again after.
    void letGo(const std::vector<Picture>& pictures);

private:
#ifndef __EMSCRIPTEN__
    void run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable handDone_;
    std::deque<Picture> due_;
    Picture inHand_;
    std::jthread worker_;  // last, so it stops first
#endif
};

}  // namespace zav
