/*
 * Turns a form's resource tables into live objects. buildControls makes one control per row in row
 * order, finds each parent among the form and the controls already made, then applies the row's
 * properties and binds its handler. buildTimers does the same for timers on the scheduler. The
 * caller owns everything returned, while each control also enters its parent's child list when it
 * is made. A table error (a parent named after its children, a control of the wrong kind) throws
 * std::logic_error.
 */
#include "screen/ControlTable.h"

#include <stdexcept>
#include <string>

#include "screen/DXDraw.h"
#include "screen/Form.h"
#include "screen/ScreenPictures.h"

namespace zav {

namespace {

// A parent must be the form or an earlier row, and it must be windowed, or as throws. When names
// repeat, the first match wins.
TWinControl* findParent(TForm& form, const std::vector<std::unique_ptr<TControl>>& made, std::string_view name) {
    if (name == form.name()) return &form;
    for (const auto& control : made)
        if (control->name() == name) return as<TWinControl>(control.get());
    throw std::logic_error("parent " + std::string(name) + " comes after its children");
}

// Each kind maps to one class; a value outside the enum reaches the throw.
std::unique_ptr<TControl> make(ControlKind kind, TWinControl* parent, std::string name) {
    switch (kind) {
    case ControlKind::Panel:
        return std::make_unique<TPanel>(parent, std::move(name));
    case ControlKind::Image:
        return std::make_unique<TImage>(parent, std::move(name));
    case ControlKind::DisplayComponent:
        return std::make_unique<TDXDraw>(parent, std::move(name));
    }
    throw std::logic_error("unknown control kind");
}

// OnInitialize exists only on the display component, so binding it to any other kind throws
// through as.
void bind(TControl& control, ControlEvent event, Handler handler) {
    switch (event) {
    case ControlEvent::None:
        return;
    case ControlEvent::OnClick:
        control.OnClick = std::move(handler);
        return;
    case ControlEvent::OnMouseMove:
        control.OnMouseMove = std::move(handler);
        return;
    case ControlEvent::OnInitialize:
        as<TDXDraw>(&control)->OnInitialize = std::move(handler);
        return;
    }
}

}  // namespace

std::vector<std::unique_ptr<TControl>> buildControls(TForm& form, std::span<const ControlRow> rows,
                                                     const HandlerLookup& handler) {
    std::vector<std::unique_ptr<TControl>> made;
    for (const ControlRow& row : rows) {
        // Made with its parent, so it joins the parent's children before its bounds are set.
        std::unique_ptr<TControl> control = make(row.kind, findParent(form, made, row.parent), std::string(row.name));
        control->setBounds(row.bounds);
        control->setAlign(row.align);
        // Only images take auto-size and a picture.
        auto* image = dynamic_cast<TImage*>(control.get());
        if (image) image->setAutoSize(row.autoSize);
        control->setVisible(row.visible);
        control->setEnabled(row.enabled);
        if (image && row.hasPicture) image->setPicture(screenPicture(row.name));
        // The lookup is consulted only for rows that bind an event.
        if (row.event != ControlEvent::None) bind(*control, row.event, handler(row.handler));
        made.push_back(std::move(control));
    }
    return made;
}

std::vector<std::unique_ptr<TTimer>> buildTimers(TimerScheduler& scheduler, std::span<const TimerRow> rows,
                                                 const HandlerLookup& handler) {
    std::vector<std::unique_ptr<TTimer>> made;
    for (const TimerRow& row : rows) {
        auto timer = std::make_unique<TTimer>(scheduler, std::string(row.name));
        timer->setEnabled(row.enabled);
        timer->setInterval(row.intervalMs);
        // Unlike control rows, every timer row has its handler looked up, even when the name is
        // empty.
        timer->OnTimer = handler(row.handler);
        made.push_back(std::move(timer));
    }
    return made;
}

}  // namespace zav
