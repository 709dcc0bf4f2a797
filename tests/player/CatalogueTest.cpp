/*
 * Checks that the program's song catalogue agrees with the tab-separated song table under assets,
 * and that the modules tried at start-up have a fixed content and order. The table is read whole
 * into rows of fields. Its first row is a header, then one row per catalogue song in catalogue
 * order, and its last row is the theme.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "music/Catalogue.h"
#include "sequences/MenuSongControls.h"

using namespace zav;

namespace {

using Row = std::vector<std::string>;

// Splits each line on tabs alone. A missing file yields no rows, and an empty line yields an empty
// row, so a trailing blank line would break the row count below.
std::vector<Row> readTable(const std::string& path) {
    std::ifstream in(path);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        Row row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The tools read assets/songs.tsv and the program its catalogue: both must tell of the same
// songs, in the same order, with the same files and song lines.
TEST(Catalogue, AgreesWithTheSongTableTheToolsRead) {
    const std::vector<Row> rows = readTable(ZAV_SOURCE_DIR "/assets/songs.tsv");
    // With N songs in the catalogue the table must hold N + 2 rows, one for the header and one for
    // the theme.
    ASSERT_EQ(rows.size(), 1 + SongEntries.size() + 1) << "a header, the songs, the theme";
    const Row& header = rows.front();
    ASSERT_GE(header.size(), 7u);
    ASSERT_EQ(header[0], "entry");
    ASSERT_EQ(header[1], "file");
    ASSERT_EQ(header[6], "line");
    for (size_t i = 0; i < SongEntries.size(); ++i) {
        const Row& row = rows[1 + i];
        ASSERT_GE(row.size(), 7u) << i;
        EXPECT_EQ(row[0], SongEntries[i].entry);
        // The table names each file without its directory, while the catalogue stores it with the
        // MUSICDAT/ prefix.
        EXPECT_EQ("MUSICDAT/" + row[1], SongEntries[i].moduleFile) << row[0];
        // Song lines are checked against SongControls at the same index, so SongEntries,
        // SongControls and the table must keep one order.
        EXPECT_EQ(row[6], SongControls[i].songLine) << row[0];
    }
    const Row& theme = rows.back();
    ASSERT_GE(theme.size(), 2u);
    EXPECT_EQ(theme[0], "Theme");
    EXPECT_EQ("MUSICDAT/" + theme[1], ThemeFile);
}

TEST(Catalogue, StartUpTestsEveryModuleOnceWithTheThemeAfterTheTenthSong) {
    // The 13 entries are all different, and the theme sits eleventh, after ten songs and before
    // the last two.
    EXPECT_EQ(ModuleFiles,
              (std::array<std::string_view, 13>{"MUSICDAT/clouds.zav", "MUSICDAT/intots.zav", "MUSICDAT/labyrint.zav",
                                                "MUSICDAT/lcrusade.zav", "MUSICDAT/psycho.zav", "MUSICDAT/cyber_dr.zav",
                                                "MUSICDAT/friends.zav", "MUSICDAT/frailove.zav", "MUSICDAT/inborn.zav",
                                                "MUSICDAT/toots.zav", "MUSICDAT/theme.zav", "MUSICDAT/turric2.zav",
                                                "MUSICDAT/dfactory.zav"}));
}
