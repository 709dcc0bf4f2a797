#pragma once
#include <cstdint>

#include "platform/PointerCounter.h"
#include "screen/Controls.h"
#include "screen/Timer.h"

namespace zav {

// What the intro moves. All of it belongs to the screen, which outlives the sequence.
struct IntroParts {
    TImage& matrix;
    TImage& logo;
    TPanel& menu;
    TPanel& intro;
    TTimer& timer;
    TTimer& stripTimer;
    PointerCounter& pointer;
    uint8_t& ticks;
};

// The opening: the matrix rises, rests, gives way to the logo, the backdrop flashes and the
// menu takes over with the info strip running.
class IntroSequence {
public:
    // The ticks counted once the matrix rests: the first, the one that shows the logo in its
    // place, and the one from which the backdrop flashes, then the menu shows: the matrix and
    // the logo are not seen again.
    static constexpr uint8_t FirstRestingTick = 1;
    static constexpr uint8_t LogoTick = 30;
    static constexpr uint8_t BackdropTick = 65;

    explicit IntroSequence(const IntroParts& parts) : p_(parts) {}

    void tick();
    // Escape during the intro: the matrix at its resting place, the backdrop flash next.
    void skip();

private:
    IntroParts p_;
};

}  // namespace zav
