#pragma once
#include <array>
#include <string_view>

#include "music/Catalogue.h"

namespace zav {

// The controls of one menu song in the screen's table: the zone the pointer lights it from, its
// highlight, and its line for the info strip.
struct MenuSongControls {
    std::string_view hotZone;
    std::string_view highlight;
    std::string_view songLine;
};

// Song for song as SongEntries, in menu order.
inline constexpr std::array<MenuSongControls, SongEntries.size()> SongControls = {{
    {"Clouds1", "Clouds2", "Text1"},
    {"Intos1", "Intos2", "Text7"},
    {"Labyrinth1", "Labyrinth2", "Text8"},
    {"lastcrusader1", "LastCrusader2", "Text9"},
    {"Psycho1", "Psycho2", "Text10"},
    {"Cyberdream1", "CyberDream2", "text2"},
    {"Friends1", "Friends2", "text5"},
    {"Frail1", "Frail2", "text4"},
    {"Inborn1", "Inborn2", "text6"},
    {"Toots1", "Toots2", "Text11"},
    {"Turrican1", "Turrican2", "Text12"},
    {"DFactory1", "DFactory2", "Text3"},
}};

}  // namespace zav
