#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace zav {

// One menu song: the name of its entry, the names of its controls and its module file, relative
// to the working directory. assets/songs.tsv, which the tools read, lists the same songs.
struct SongEntry {
    std::string_view entry;
    std::string_view hotZone;
    std::string_view highlight;
    std::string_view moduleFile;
    std::string_view songLine;
};

// In menu order, top to bottom.
inline constexpr std::array<SongEntry, 12> SongEntries = {{
    {"Clouds", "Clouds1", "Clouds2", "MUSICDAT/clouds.zav", "Text1"},
    {"Intos", "Intos1", "Intos2", "MUSICDAT/intots.zav", "Text7"},
    {"Labyrinth", "Labyrinth1", "Labyrinth2", "MUSICDAT/labyrint.zav", "Text8"},
    {"LastCrusader", "lastcrusader1", "LastCrusader2", "MUSICDAT/lcrusade.zav", "Text9"},
    {"Psycho", "Psycho1", "Psycho2", "MUSICDAT/psycho.zav", "Text10"},
    {"CyberDream", "Cyberdream1", "CyberDream2", "MUSICDAT/cyber_dr.zav", "text2"},
    {"Friends", "Friends1", "Friends2", "MUSICDAT/friends.zav", "text5"},
    {"Frail", "Frail1", "Frail2", "MUSICDAT/frailove.zav", "text4"},
    {"Inborn", "Inborn1", "Inborn2", "MUSICDAT/inborn.zav", "text6"},
    {"Toots", "Toots1", "Toots2", "MUSICDAT/toots.zav", "Text11"},
    {"Turrican", "Turrican1", "Turrican2", "MUSICDAT/turric2.zav", "Text12"},
    {"DFactory", "DFactory1", "DFactory2", "MUSICDAT/dfactory.zav", "Text3"},
}};

inline constexpr std::string_view ThemeFile = "MUSICDAT/theme.zav";

// Every module file, in the order start-up tests them: the songs in menu order, with the theme
// between the tenth and the eleventh.
inline constexpr std::array<std::string_view, SongEntries.size() + 1> ModuleFiles = [] {
    constexpr size_t ThemePlace = 10;
    std::array<std::string_view, SongEntries.size() + 1> files{};
    for (size_t song = 0, place = 0; song < SongEntries.size(); ++song, ++place) {
        if (place == ThemePlace) files[place++] = ThemeFile;
        files[place] = SongEntries[song].moduleFile;
    }
    return files;
}();

}  // namespace zav
