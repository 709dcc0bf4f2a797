#pragma once
#include "MessageBoxLog.h"
#include "platform/fakes/QueuedEventSource.h"
#include "screen/Application.h"

namespace zav {

// The input of the fixture's disk. It hands out the events a test queued, in order; with none
// queued it reads a box open inside the screen and presses Enter, and with no box either it
// lets virtual time jump to the deadline. The log and the application outlive it.
class SimulatedUser final : public EventSource {
public:
    SimulatedUser(ManualClock& clock, MessageBoxLog& boxes) : queue_(clock), boxes_(boxes) {}
    void watch(const TApplication& application) { application_ = &application; }
    void push(const InputEvent& event) { queue_.push(event); }

    std::optional<InputEvent> waitEvent(int64_t deadlineUs) override;

private:
    const MessageDialog* openBox() const;

    QueuedEventSource queue_;
    MessageBoxLog& boxes_;
    const TApplication* application_ = nullptr;
    bool reading_ = false;  // the open box has been logged
};

}  // namespace zav
