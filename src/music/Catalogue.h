#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace zav {

// One menu song: the name of its entry and its module file, relative to the working directory.
// assets/songs.tsv, which the tools read, lists the same songs; the menu's controls for each are
// the screen's business (sequences/MenuSongControls.h).
struct SongEntry {
    std::string_view entry;
    std::string_view moduleFile;
};

// In menu order, top to bottom.
inline constexpr std::array<SongEntry, 12> SongEntries = {{
    {"Clouds", "MUSICDAT/clouds.zav"},
    {"Intos", "MUSICDAT/intots.zav"},
    {"Labyrinth", "MUSICDAT/labyrint.zav"},
    {"LastCrusader", "MUSICDAT/lcrusade.zav"},
    {"Psycho", "MUSICDAT/psycho.zav"},
    {"CyberDream", "MUSICDAT/cyber_dr.zav"},
    {"Friends", "MUSICDAT/friends.zav"},
    {"Frail", "MUSICDAT/frailove.zav"},
    {"Inborn", "MUSICDAT/inborn.zav"},
    {"Toots", "MUSICDAT/toots.zav"},
    {"Turrican", "MUSICDAT/turric2.zav"},
    {"DFactory", "MUSICDAT/dfactory.zav"},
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
