// The program carries its pictures inside itself: each must come out byte for byte as the file.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "assets/EmbeddedAssets.h"

using namespace zav;

namespace {

// Reads the named asset from the folder given by ZAV_ASSETS_DIR in binary mode; if the file cannot
// be opened, the check fails with its name and an empty vector comes back, which the caller's
// ASSERT_FALSE then stops on.
std::vector<uint8_t> fileBytes(const std::string& relative) {
    std::ifstream in(std::string(ZAV_ASSETS_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedAssets, EachAssetHoldsExactlyTheFileBytes) {
    // The smallest and largest files, and one from each folder.
    for (const char* name : {"kurzor1.png", "mainicon.png", "font.png", "pictures/Matrix.png",
                             "pictures/ScrollText.png", "pictures/Logo.png"}) {
        SCOPED_TRACE(name);
        const std::span<const uint8_t> embedded = embeddedAsset(name);
        const std::vector<uint8_t> expected = fileBytes(name);
        ASSERT_FALSE(expected.empty());
        // Copies the span into a vector so that a mismatch is reported byte by byte against the
        // file.
        EXPECT_EQ(std::vector<uint8_t>(embedded.begin(), embedded.end()), expected);
    }
}

TEST(EmbeddedAssets, TheSpanOfAllHoldsEachAsset) {
    const std::span<const uint8_t> all = embeddedAssetsSpan();
    // std::less gives a total order on pointers even between unrelated objects, which the raw <
    // operator does not promise.
    const std::less<const uint8_t*> before;
    for (const char* name : {"kurzor1.png", "mainicon.png", "font.png", "pictures/Clouds2.png", "pictures/text6.png"}) {
        SCOPED_TRACE(name);
        const std::span<const uint8_t> asset = embeddedAsset(name);
        // The asset must not begin before the combined span begins, nor end after it ends.
        EXPECT_FALSE(before(asset.data(), all.data()));
        EXPECT_FALSE(before(all.data() + all.size(), asset.data() + asset.size()));
    }
}

TEST(EmbeddedAssets, UnknownNamesGiveNothing) {
    // Only exact embedded names match: a name without its folder, a bare folder, a missing
    // extension or a different case each yields an empty span.
    for (const char* name : {"", "Matrix.png", "pictures/", "pictures/Matrix", "PICTURES/MATRIX.PNG", "songs.tsv"})
        EXPECT_TRUE(embeddedAsset(name).empty()) << '"' << name << '"';
}

}  // namespace
