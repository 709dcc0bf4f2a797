#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace zav {

// Watches over a call into SDL that waits on the Wayland compositor: showing the window waits for
// the compositor's first configure, and SDL goes on waiting, at full speed, on a connection that
// is gone, and takes no close signal meanwhile. While the object lives, a connection found lost
// ends the process with status 1 and the reason after `title`, as a lost compositor does at any
// other time, and a close signal ends it with status 0. Both are asked every 20 ms.
class CompositorWatch {
public:
    using Lost = std::function<std::optional<std::string>()>;
    CompositorWatch(Lost lost, std::function<bool()> closeRequested, std::string title);
    ~CompositorWatch();
    CompositorWatch(const CompositorWatch&) = delete;
    CompositorWatch& operator=(const CompositorWatch&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace zav
