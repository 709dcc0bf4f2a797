/*
 * Lists every control of the disk's one screen, in creation order, as rows the tree is built from;
 * each row names its control and the parent it sits on, sets its bounds and flags, and may bind
 * one event to a handler named by string. The menu's "1" rows have no picture and answer mouse
 * moves, while each "2" row at nearly the same place holds a picture, starts hidden and answers
 * clicks. PanelIntro starts at top 800, below the 553-high client area, until FormCreate aligns it
 * to the client.
 */
#include "app/ScreenTree.h"

namespace zav {

// Geometry as laid out on the designer's 800 x 553 client area. Unnamed fields keep their
// defaults: an image with no picture, visible, enabled, unaligned, bound to no event. One control
// a line, as the table it is.
// clang-format off
const std::array<ControlRow, 56> ScreenControls = {{
    {.name = "Loading", .parent = "FormZAV", .bounds = {320, 16, 238, 30}, .autoSize = true, .hasPicture = true},
    {.name = "PanelMenu", .kind = ControlKind::Panel, .parent = "FormZAV", .bounds = {0, 0, 800, 553}, .align = Align::Client},
    {.name = "ImageMenuPozadi", .parent = "PanelMenu", .bounds = {0, 0, 800, 553}, .align = Align::Client, .autoSize = true, .hasPicture = true},
    {.name = "Clouds1", .parent = "PanelMenu", .bounds = {368, 152, 129, 33}, .event = ControlEvent::OnMouseMove, .handler = "Clouds1MouseMove"},
    {.name = "Intos1", .parent = "PanelMenu", .bounds = {384, 176, 97, 25}, .event = ControlEvent::OnMouseMove, .handler = "Intos1MouseMove"},
    {.name = "Labyrinth1", .parent = "PanelMenu", .bounds = {368, 192, 129, 25}, .event = ControlEvent::OnMouseMove, .handler = "Labyrinth1MouseMove"},
    {.name = "lastcrusader1", .parent = "PanelMenu", .bounds = {376, 216, 113, 25}, .event = ControlEvent::OnMouseMove, .handler = "lastcrusader1MouseMove"},
    {.name = "Psycho1", .parent = "PanelMenu", .bounds = {384, 240, 97, 17}, .event = ControlEvent::OnMouseMove, .handler = "Psycho1MouseMove"},
    {.name = "Cyberdream1", .parent = "PanelMenu", .bounds = {376, 256, 113, 25}, .event = ControlEvent::OnMouseMove, .handler = "Cyberdream1MouseMove"},
    {.name = "Friends1", .parent = "PanelMenu", .bounds = {400, 280, 65, 17}, .event = ControlEvent::OnMouseMove, .handler = "Friends1MouseMove"},
    {.name = "Frail1", .parent = "PanelMenu", .bounds = {392, 296, 81, 25}, .event = ControlEvent::OnMouseMove, .handler = "Frail1MouseMove"},
    {.name = "Inborn1", .parent = "PanelMenu", .bounds = {384, 320, 97, 17}, .event = ControlEvent::OnMouseMove, .handler = "Inborn1MouseMove"},
    {.name = "Toots1", .parent = "PanelMenu", .bounds = {352, 336, 161, 25}, .event = ControlEvent::OnMouseMove, .handler = "Toots1MouseMove"},
    {.name = "Turrican1", .parent = "PanelMenu", .bounds = {360, 360, 153, 17}, .event = ControlEvent::OnMouseMove, .handler = "Turrican1MouseMove"},
    {.name = "DFactory1", .parent = "PanelMenu", .bounds = {368, 376, 129, 25}, .event = ControlEvent::OnMouseMove, .handler = "DFactory1MouseMove"},
    {.name = "Clouds2", .parent = "PanelMenu", .bounds = {355, 155, 155, 25}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Clouds2Click"},
    {.name = "Intos2", .parent = "PanelMenu", .bounds = {355, 180, 155, 19}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Intos2Click"},
    {.name = "Labyrinth2", .parent = "PanelMenu", .bounds = {355, 199, 155, 21}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Labyrinth2Click"},
    {.name = "LastCrusader2", .parent = "PanelMenu", .bounds = {355, 220, 155, 18}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "LastCrusader2Click"},
    {.name = "Psycho2", .parent = "PanelMenu", .bounds = {355, 240, 155, 18}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Psycho2Click"},
    {.name = "CyberDream2", .parent = "PanelMenu", .bounds = {355, 260, 155, 18}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "CyberDream2Click"},
    {.name = "Friends2", .parent = "PanelMenu", .bounds = {405, 278, 58, 19}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Friends2Click"},
    {.name = "Frail2", .parent = "PanelMenu", .bounds = {355, 298, 155, 18}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Frail2Click"},
    {.name = "Inborn2", .parent = "PanelMenu", .bounds = {355, 320, 155, 16}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Inborn2Click"},
    {.name = "Toots2", .parent = "PanelMenu", .bounds = {355, 339, 155, 19}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Toots2Click"},
    {.name = "Turrican2", .parent = "PanelMenu", .bounds = {355, 359, 155, 20}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Turrican2Click"},
    {.name = "DFactory2", .parent = "PanelMenu", .bounds = {355, 378, 155, 22}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "DFactory2Click"},
    {.name = "Credits1", .parent = "PanelMenu", .bounds = {0, 352, 17, 57}, .event = ControlEvent::OnMouseMove, .handler = "Credits1MouseMove"},
    {.name = "Mute1", .parent = "PanelMenu", .bounds = {0, 408, 17, 33}, .event = ControlEvent::OnMouseMove, .handler = "Mute1MouseMove"},
    {.name = "Quit1", .parent = "PanelMenu", .bounds = {0, 448, 17, 41}, .event = ControlEvent::OnMouseMove, .handler = "Quit1MouseMove"},
    {.name = "Credits2", .parent = "PanelMenu", .bounds = {0, 356, 20, 51}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Credits2Click"},
    {.name = "Mute2", .parent = "PanelMenu", .bounds = {0, 406, 18, 37}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Mute2Click"},
    {.name = "Quit2", .parent = "PanelMenu", .bounds = {0, 444, 18, 36}, .autoSize = true, .visible = false, .hasPicture = true, .event = ControlEvent::OnClick, .handler = "Quit2Click"},
    {.name = "Text1", .parent = "PanelMenu", .bounds = {608, 16, 33, 33}, .visible = false, .hasPicture = true},
    {.name = "text2", .parent = "PanelMenu", .bounds = {616, 48, 9, 25}, .visible = false, .hasPicture = true},
    {.name = "Text3", .parent = "PanelMenu", .bounds = {640, 128, 33, 17}, .visible = false, .hasPicture = true},
    {.name = "text4", .parent = "PanelMenu", .bounds = {640, 24, 105, 17}, .visible = false, .hasPicture = true},
    {.name = "text5", .parent = "PanelMenu", .bounds = {560, 224, 25, 33}, .visible = false, .hasPicture = true},
    {.name = "text6", .parent = "PanelMenu", .bounds = {616, 248, 17, 25}, .visible = false, .hasPicture = true},
    {.name = "Text7", .parent = "PanelMenu", .bounds = {680, 240, 25, 17}, .visible = false, .hasPicture = true},
    {.name = "Text8", .parent = "PanelMenu", .bounds = {656, 280, 9, 17}, .visible = false, .hasPicture = true},
    {.name = "Text9", .parent = "PanelMenu", .bounds = {593, 272, 23, 33}, .visible = false, .hasPicture = true},
    {.name = "Text10", .parent = "PanelMenu", .bounds = {704, 288, 17, 25}, .visible = false, .hasPicture = true},
    {.name = "Text11", .parent = "PanelMenu", .bounds = {592, 320, 17, 17}, .visible = false, .hasPicture = true},
    {.name = "Text12", .parent = "PanelMenu", .bounds = {648, 312, 17, 25}, .visible = false, .hasPicture = true},
    {.name = "TextHlavni", .parent = "PanelMenu", .bounds = {576, 152, 57, 49}, .visible = false},
    {.name = "PanelCredits", .kind = ControlKind::Panel, .parent = "PanelMenu", .bounds = {0, 1000, 800, 553}, .visible = false, .event = ControlEvent::OnClick, .handler = "PanelCreditsClick"},
    {.name = "Credits", .parent = "PanelCredits", .bounds = {0, 0, 800, 553}, .align = Align::Client, .autoSize = true, .enabled = false, .hasPicture = true},
    {.name = "TitulkyPanel", .kind = ControlKind::Panel, .parent = "PanelCredits", .bounds = {342, 152, 233, 297}, .enabled = false},
    {.name = "Titulky", .parent = "TitulkyPanel", .bounds = {24, 16, 160, 1146}, .autoSize = true, .enabled = false, .hasPicture = true},
    {.name = "PanelSTextem", .kind = ControlKind::Panel, .parent = "PanelMenu", .bounds = {232, 424, 393, 41}},
    {.name = "ScrollText", .parent = "PanelSTextem", .bounds = {0, 0, 14171, 37}, .autoSize = true, .hasPicture = true},
    {.name = "PanelIntro", .kind = ControlKind::Panel, .parent = "PanelMenu", .bounds = {0, 800, 800, 553}},
    {.name = "Matrix", .parent = "PanelIntro", .bounds = {0, -407, 480, 960}, .autoSize = true, .hasPicture = true},
    {.name = "Logo", .parent = "PanelIntro", .bounds = {0, 0, 800, 553}, .align = Align::Client, .visible = false, .hasPicture = true},
    {.name = "DXDraw1", .kind = ControlKind::DisplayComponent, .parent = "PanelMenu", .bounds = {216, 8, 25, 25}, .visible = false, .event = ControlEvent::OnInitialize, .handler = "DXDraw1Initialize"},
}};

// Every timer starts disabled and none runs until something enables it; FormCreate enables
// TimerIntro. Three of them ask for a 1 ms interval, and TimerScreen for 500 ms, so it ticks twice
// a second.
const std::array<TimerRow, 4> ScreenTimers = {{
    {.name = "TimerTitulky", .intervalMs = 1, .enabled = false, .handler = "TimerTitulkyTimer"},
    {.name = "TimerScrollText", .intervalMs = 1, .enabled = false, .handler = "TimerScrollTextTimer"},
    {.name = "TimerScreen", .intervalMs = 500, .enabled = false, .handler = "TimerScreenTimer"},
    {.name = "TimerIntro", .intervalMs = 1, .enabled = false, .handler = "TimerIntroTimer"},
}};
// clang-format on

}  // namespace zav
