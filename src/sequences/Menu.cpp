#include "sequences/Menu.h"

#include <string>

#include "music/PlaybackController.h"
#include "platform/FileSystem.h"
#include "sequences/InfoStrip.h"

namespace zav {

void MenuSequence::hover(size_t entry) {
    for (size_t other = 0; other < p_.highlights.size(); ++other)
        if (other != entry) p_.highlights[other]->setVisible(false);
    p_.highlights[entry]->setVisible(true);
}

// A missing file is not reported: the music goes on as it was and only the strip changes.
void MenuSequence::clickSong(size_t song) {
    const SongEntry& entry = SongEntries[song];
    if (p_.files.isRegularFile(std::string(entry.moduleFile))) p_.player.StartModule(entry.moduleFile);
    p_.strip.show(p_.songLines[song]->picture());
}

}  // namespace zav
