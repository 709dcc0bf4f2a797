#pragma once
#include <string>

namespace zav {

// Where the playback controller sends a failure of the module library. The level that composes
// the disk supplies it: it shows the message to the user and ends the program, so the music
// layer knows nothing of the screen.
class PlayerFailureSink {
public:
    // Shows the failure's message and returns once the user has seen it.
    virtual void showFailure(const std::string& message) = 0;
    // Ends the program; never returns.
    [[noreturn]] virtual void endProgram() = 0;

protected:
    ~PlayerFailureSink() = default;
};

}  // namespace zav
