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

// The highlights of the menu entries, top to bottom: the twelve songs, then Credits, Mute and Quit.
inline constexpr std::array<std::string_view, MenuEntryCount> MenuHighlights = [] {
    std::array<std::string_view, MenuEntryCount> names{};
    for (size_t i = 0; i < SongEntries.size(); ++i) names[i] = SongControls[i].highlight;
    names[SongEntries.size()] = "Credits2";
    names[SongEntries.size() + 1] = "Mute2";
    names[SongEntries.size() + 2] = "Quit2";
    return names;
}();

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
