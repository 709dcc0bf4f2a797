#pragma once
#include <cstdint>

#include "screen/Controls.h"

namespace zav {

// What the info strip moves. All of it belongs to the screen, which outlives the sequence.
struct InfoStripParts {
    TPanel& strip;
    TImage& text;
    const TImage& mainText;
    uint8_t& passes;
    uint8_t& mainShowing;
};

// The strip under the menu: the main text scrolls without end; a song's line scrolls three
// times, then the main text comes back.
class InfoStripSequence {
public:
    explicit InfoStripSequence(const InfoStripParts& parts) : p_(parts) {}

    void tick();
    // Starts a song's line from the right-hand edge.
    void show(const Picture& picture);
    // Whether the main text shows, or comes back at the end of the pass under way.
    bool mainTextDue() const;

private:
    InfoStripParts p_;
};

}  // namespace zav
