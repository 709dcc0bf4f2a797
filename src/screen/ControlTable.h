#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "screen/Controls.h"
#include "screen/Timer.h"

namespace zav {

class TForm;

enum class ControlKind : uint8_t { Panel, Image, DisplayComponent };

// The events a table row can bind a handler to.
enum class ControlEvent : uint8_t { None, OnClick, OnMouseMove, OnInitialize };

// One control of a form as its resource describes it. Properties are applied in the order of the
// fields, so an auto-sized control takes its picture's size as soon as it gets it.
struct ControlRow {
    std::string_view name{};
    ControlKind kind = ControlKind::Image;
    std::string_view parent{};  // the form's own name for a control placed on the form itself
    Rect bounds{};
    Align align = Align::None;
    bool autoSize = false;
    bool visible = true;
    bool enabled = true;
    bool hasPicture = false;  // the picture is the embedded "pictures/<name>.png"
    ControlEvent event = ControlEvent::None;
    std::string_view handler{};
};

struct TimerRow {
    std::string_view name{};
    int intervalMs = 1000;
    bool enabled = true;
    std::string_view handler{};
};

// The handler a row names; throws std::logic_error when there is none of that name.
using HandlerLookup = std::function<Handler(std::string_view name)>;

// Creates the controls of the table under `form`, in the table's order (each row's parent comes
// before it), and binds their handlers.
std::vector<std::unique_ptr<TControl>> buildControls(TForm& form, std::span<const ControlRow> rows,
                                                     const HandlerLookup& handler);
std::vector<std::unique_ptr<TTimer>> buildTimers(TimerScheduler& scheduler, std::span<const TimerRow> rows,
                                                 const HandlerLookup& handler);

// The control's own type, checked; the error names the control.
template <typename T>
T* as(TControl* control) {
    auto* typed = dynamic_cast<T*>(control);
    if (!typed) throw std::logic_error("control " + std::string(control->name()) + " is of another kind");
    return typed;
}

}  // namespace zav
