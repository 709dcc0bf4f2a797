#pragma once
#include <cstdint>

#include "screen/Controls.h"
#include "screen/Timer.h"

namespace zav {

// What the credits visit moves. All of it belongs to the screen, which outlives the sequence.
struct CreditsParts {
    TPanel& menu;
    TPanel& credits;
    TPanel& rollFrame;
    TImage& roll;
    TPanel& strip;
    TTimer& stripTimer;
    TTimer& transitionTimer;
    TTimer& rollTimer;
    uint8_t& transitionTicks;
    uint8_t& opening;
};

// The credits: a 500 ms transition each way between the menu and the rolling credits.
class CreditsSequence {
public:
    explicit CreditsSequence(const CreditsParts& parts) : p_(parts) {}

    void open();
    void close();
    void transitionTick();
    void rollTick();

private:
    CreditsParts p_;
};

}  // namespace zav
