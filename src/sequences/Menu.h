#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "music/Catalogue.h"
#include "screen/Controls.h"
#include "sequences/MenuSongControls.h"

namespace zav {

class FileSystem;
class InfoStripSequence;
class PlaybackController;

inline constexpr size_t MenuEntryCount = SongEntries.size() + 3;

// A menu entry's zone the pointer lights it from, and its highlight.
struct MenuEntryControls {
    std::string_view hotZone;
    std::string_view highlight;
};

// The menu entries, top to bottom: the twelve songs, then Credits, Mute and Quit.
inline constexpr std::array<MenuEntryControls, MenuEntryCount> MenuEntries = [] {
    std::array<MenuEntryControls, MenuEntryCount> entries{};
    for (size_t i = 0; i < SongEntries.size(); ++i) entries[i] = {SongControls[i].hotZone, SongControls[i].highlight};
    entries[SongEntries.size()] = {"Credits1", "Credits2"};
    entries[SongEntries.size() + 1] = {"Mute1", "Mute2"};
    entries[SongEntries.size() + 2] = {"Quit1", "Quit2"};
    return entries;
}();

inline constexpr std::array<std::string_view, MenuEntryCount> MenuHighlights = [] {
    std::array<std::string_view, MenuEntryCount> names{};
    for (size_t i = 0; i < MenuEntryCount; ++i) names[i] = MenuEntries[i].highlight;
    return names;
}();

// The place among MenuEntries (and SongEntries, for a song) of the entry a hot zone or highlight
// belongs to. Any other name does not compile.
consteval size_t menuEntry(std::string_view control) {
    for (size_t i = 0; i < MenuEntryCount; ++i)
        if (MenuEntries[i].hotZone == control || MenuEntries[i].highlight == control) return i;
    throw "not a control of the menu";
}

// What the menu moves and uses. All of it outlives the sequence.
struct MenuParts {
    std::array<TImage*, MenuEntryCount> highlights;  // in the order of MenuHighlights
    std::array<const TImage*, SongEntries.size()> songLines;
    const FileSystem& files;
    PlaybackController& player;
    InfoStripSequence& strip;
};

// The mouse menu: one highlight lit at a time, and the twelve songs.
class MenuSequence {
public:
    explicit MenuSequence(const MenuParts& parts) : p_(parts) {}

    void hover(size_t entry);     // index into MenuHighlights
    void clickSong(size_t song);  // index into SongEntries

private:
    MenuParts p_;
};

}  // namespace zav
