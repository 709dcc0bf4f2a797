#include "platform/sdl/linux/CompositorWatch.h"

#include <unistd.h>

#include <chrono>

namespace zav {

namespace {

// Nothing of the process may be relied on while another thread is inside SDL: the reason goes out
// with one write and the process ends without running destructors.
[[noreturn]] void endProcess(const std::string& message, int status) {
    if (!message.empty()) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message.data(), message.size());
    }
    _exit(status);
}

}  // namespace

CompositorWatch::CompositorWatch(Lost lost, std::function<bool()> closeRequested, std::string title)
    : thread_([this, lost = std::move(lost), closeRequested = std::move(closeRequested), title = std::move(title)] {
          while (!done_) {
              if (closeRequested()) endProcess({}, 0);
              if (const std::optional<std::string> reason = lost()) endProcess(title + ": " + *reason + "\n", 1);
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

CompositorWatch::~CompositorWatch() {
    done_ = true;
    thread_.join();
}

}  // namespace zav
