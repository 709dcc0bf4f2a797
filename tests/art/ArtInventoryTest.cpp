// Checks the artwork against what the screen's behaviour relies on: every picture's size, and where
// its lettering lies, measured from the pixels of the embedded pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenTree.h"
#include "assets/EmbeddedAssets.h"
#include "music/Catalogue.h"
#include "screen/PngDecoder.h"
#include "sequences/Menu.h"
#include "sequences/MenuSongControls.h"

using namespace zav;

namespace {

// The generator draws lettering with its brightest channel at 172 or more and keeps everything
// else in the measured areas at 140 or less; 160 separates the two.
constexpr int LetteringThreshold = 160;

// Corners are inclusive, so a one-pixel box has left == right; the defaulted == lets EXPECT_EQ
// compare boxes.
struct Box {
    int left, top, right, bottom;  // inclusive
    bool operator==(const Box&) const = default;
};

// Lets gtest print a Box in failure messages.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "columns " << b.left << ".." << b.right << ", rows " << b.top << ".." << b.bottom;
}

// Throws with the asset's name when nothing is embedded under it, instead of handing decodePng an
// empty span.
RgbaImage load(std::string_view asset) {
    auto bytes = embeddedAsset(asset);
    if (bytes.empty()) throw std::runtime_error("no embedded asset " + std::string(asset));
    return decodePng(bytes);
}

// Builds the same "pictures/<holder>.png" path that screenPicture reads.
RgbaImage picture(std::string_view holder) { return load("pictures/" + std::string(holder) + ".png"); }

const uint8_t* pixel(const RgbaImage& image, int x, int y) {
    // Four bytes per pixel, row-major: in a 640-wide image, pixel (3, 2) starts at byte (2 * 640 +
    // 3) * 4 = 5132.
    return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
}

int brightest(const RgbaImage& image, int x, int y) {
    const uint8_t* p = pixel(image, x, y);
    // Alpha is ignored; only the brightest of red, green and blue counts.
    return std::max({p[0], p[1], p[2]});
}

bool isLettering(const RgbaImage& image, int x, int y) { return brightest(image, x, y) >= LetteringThreshold; }

// Bounding box of the lettering inside `area` (clipped to the image), if there is any.
std::optional<Box> letteringBox(const RgbaImage& image, Box area) {
    std::optional<Box> found;
    // The loops clip the area to the image. When no pixel reaches the threshold, or the area lies
    // wholly outside, the result stays empty.
    for (int y = std::max(0, area.top); y <= std::min(image.height - 1, area.bottom); ++y) {
        for (int x = std::max(0, area.left); x <= std::min(image.width - 1, area.right); ++x) {
            if (!isLettering(image, x, y)) continue;
            if (!found) {
                // The first lettering pixel seeds the box; every later one can only widen it.
                found = Box{x, y, x, y};
            } else {
                found->left = std::min(found->left, x);
                found->right = std::max(found->right, x);
                found->top = std::min(found->top, y);
                found->bottom = std::max(found->bottom, y);
            }
        }
    }
    return found;
}

Box whole(const RgbaImage& image) { return {0, 0, image.width - 1, image.height - 1}; }

const ControlRow& control(std::string_view name) {
    // Exact, case-sensitive name match against the screen's control table. A missing name throws,
    // so the test fails with that name.
    auto it = std::find_if(ScreenControls.begin(), ScreenControls.end(),
                           [&](const ControlRow& row) { return row.name == name; });
    if (it == ScreenControls.end()) throw std::runtime_error("no control " + std::string(name));
    return *it;
}

Box rectangleOf(std::string_view name) {
    const ControlRow& row = control(name);
    // bounds.right() and bottom() are one past the last column and row. For left 10 and width 5,
    // right() is 15, so the inclusive right is 14.
    return {row.bounds.left, row.bounds.top, row.bounds.right() - 1, row.bounds.bottom() - 1};
}

// When the boxes do not overlap, the result has left > right or top > bottom, and inside() then
// fails for any found box.
Box intersection(Box a, Box b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool inside(Box inner, Box outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// ---------------------------------------------------------------------------------------------

struct SizeCase {
    std::string_view asset;
    int width, height;
};

// gtest shows each case by its asset path.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.asset; }

class PictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, matchesTheInventory) {
    RgbaImage image = load(GetParam().asset);
    EXPECT_EQ(image.width, GetParam().width);
    EXPECT_EQ(image.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Inventory, PictureSize,
    testing::Values(SizeCase{"pictures/Loading.png", 238, 30}, SizeCase{"pictures/ImageMenuPozadi.png", 640, 480},
                    SizeCase{"pictures/Clouds2.png", 155, 25}, SizeCase{"pictures/Intos2.png", 155, 19},
                    SizeCase{"pictures/Labyrinth2.png", 155, 21}, SizeCase{"pictures/LastCrusader2.png", 155, 18},
                    SizeCase{"pictures/Psycho2.png", 155, 18}, SizeCase{"pictures/CyberDream2.png", 155, 18},
                    SizeCase{"pictures/Friends2.png", 58, 19}, SizeCase{"pictures/Frail2.png", 155, 18},
                    SizeCase{"pictures/Inborn2.png", 155, 16}, SizeCase{"pictures/Toots2.png", 155, 19},
                    SizeCase{"pictures/Turrican2.png", 155, 20}, SizeCase{"pictures/DFactory2.png", 155, 22},
                    SizeCase{"pictures/Credits2.png", 20, 51}, SizeCase{"pictures/Mute2.png", 18, 37},
                    SizeCase{"pictures/Quit2.png", 18, 36}, SizeCase{"pictures/Text1.png", 642, 38},
                    SizeCase{"pictures/text2.png", 647, 46}, SizeCase{"pictures/Text3.png", 667, 41},
                    SizeCase{"pictures/text4.png", 529, 41}, SizeCase{"pictures/text5.png", 616, 41},
                    SizeCase{"pictures/text6.png", 642, 42}, SizeCase{"pictures/Text7.png", 512, 39},
                    SizeCase{"pictures/Text8.png", 673, 44}, SizeCase{"pictures/Text9.png", 664, 37},
                    SizeCase{"pictures/Text10.png", 824, 38}, SizeCase{"pictures/Text11.png", 614, 42},
                    SizeCase{"pictures/Text12.png", 606, 44}, SizeCase{"pictures/Credits.png", 640, 480},
                    SizeCase{"pictures/Titulky.png", 160, 1146}, SizeCase{"pictures/ScrollText.png", 14171, 37},
                    SizeCase{"pictures/Matrix.png", 480, 960}, SizeCase{"pictures/Logo.png", 640, 480},
                    SizeCase{"kurzor1.png", 32, 32}, SizeCase{"mainicon.png", 32, 32}),
    [](const auto& info) {
        // The name drops the folder and extension: "pictures/Loading.png" becomes "Loading". For
        // "kurzor1.png", find('/') is npos and npos + 1 wraps to 0, so nothing is erased and the
        // name is "kurzor1".
        std::string name(info.param.asset);
        name.erase(0, name.find('/') + 1);
        return name.substr(0, name.find('.'));
    });

// Every control row that holds a picture must have its PNG embedded.
TEST(PictureSize, everyHeldPictureOfTheScreenIsEmbedded) {
    int held = 0;
    for (const ControlRow& row : ScreenControls) {
        if (!row.hasPicture) continue;
        ++held;
        EXPECT_FALSE(embeddedAsset("pictures/" + std::string(row.name) + ".png").empty()) << row.name;
    }
    // The count of picture-holding rows is pinned as well, so a row added or removed fails here.
    EXPECT_EQ(held, 34);
}

// ---------------------------------------------------------------------------------------------

// Lettering placements fixed to the pixel; where only the rows or only the columns are fixed, the
// other pair is not compared.
enum class Fixed { Both, Rows, Columns };

struct PlacementCase {
    std::string_view label;
    std::string_view holder;
    Box searched;  // empty right/bottom (-1) means to the picture's edge
    Box expected;
    Fixed fixed;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.label; }

class LetteringPlacement : public testing::TestWithParam<PlacementCase> {};

// A searched right or bottom of -1 is widened to the picture's last column or row.
TEST_P(LetteringPlacement, liesExactlyWhereTheScreenExpectsIt) {
    const PlacementCase& c = GetParam();
    RgbaImage image = picture(c.holder);
    Box searched = c.searched;
    if (searched.right < 0) searched.right = image.width - 1;
    if (searched.bottom < 0) searched.bottom = image.height - 1;
    auto found = letteringBox(image, searched);
    // ASSERT stops the case here, since the comparisons below would otherwise read an empty
    // optional.
    ASSERT_TRUE(found.has_value());
    // Fixed::Rows skips the column comparison, Fixed::Columns skips the row comparison, and
    // Fixed::Both compares all four edges.
    if (c.fixed != Fixed::Rows) {
        EXPECT_EQ(found->left, c.expected.left);
        EXPECT_EQ(found->right, c.expected.right);
    }
    if (c.fixed != Fixed::Columns) {
        EXPECT_EQ(found->top, c.expected.top);
        EXPECT_EQ(found->bottom, c.expected.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inventory, LetteringPlacement,
    testing::Values(
        PlacementCase{"FirstTitle", "ImageMenuPozadi", rectangleOf("Clouds2"), {375, 161, 491, 177}, Fixed::Both},
        PlacementCase{"LastTitle", "ImageMenuPozadi", rectangleOf("DFactory2"), {0, 381, 0, 397}, Fixed::Rows},
        PlacementCase{"Initials", "ImageMenuPozadi", {320, 0, 639, 102}, {0, 39, 0, 97}, Fixed::Rows},
        PlacementCase{"ProductName", "ImageMenuPozadi", {320, 102, 639, 150}, {0, 107, 0, 135}, Fixed::Rows},
        PlacementCase{"MenuWords", "ImageMenuPozadi", {0, 340, 30, 479}, {3, 359, 16, 474}, Fixed::Both},
        PlacementCase{"Cross", "Credits", {0, 0, 330, 479}, {29, 35, 309, 454}, Fixed::Both},
        PlacementCase{"CreditsWord", "Credits", {331, 0, 574, 151}, {396, 58, 488, 107}, Fixed::Both},
        PlacementCase{"RainbowStripe", "Credits", {575, 0, 639, 479}, {585, 0, 603, 0}, Fixed::Columns},
        PlacementCase{"CreditsRoll", "Titulky", {0, 0, -1, -1}, {0, 10, 0, 1138}, Fixed::Rows},
        PlacementCase{"MatrixName", "Matrix", {0, 0, -1, -1}, {72, 704, 394, 734}, Fixed::Both},
        PlacementCase{"MainText", "ScrollText", {0, 0, -1, -1}, {2, 0, 14170, 0}, Fixed::Columns}),
    [](const auto& info) { return std::string(info.param.label); });

// Every pixel in the roll frame's inclusive rectangle must be zero in all three colour channels.
// ASSERT stops at the first pixel that is not, reporting its place.
TEST(LetteringPlacement, rollFrameAreaOfTheCreditsBackgroundIsBlack) {
    RgbaImage background = picture("Credits");
    Box frame = rectangleOf("TitulkyPanel");
    for (int y = frame.top; y <= frame.bottom; ++y)
        for (int x = frame.left; x <= frame.right; ++x)
            ASSERT_EQ(brightest(background, x, y), 0) << "at " << x << "," << y;
}

// ---------------------------------------------------------------------------------------------

class MenuEntry : public testing::TestWithParam<MenuEntryControls> {};

// The title's lettering, searched within the highlight's rectangle of the menu background, must
// lie inside the overlap of the hot zone and the highlight.
TEST_P(MenuEntry, titleLiesInsideItsHotZoneAndHighlight) {
    Box hot = rectangleOf(GetParam().hotZone);
    Box lit = rectangleOf(GetParam().highlight);
    auto found = letteringBox(picture("ImageMenuPozadi"), lit);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(inside(*found, intersection(hot, lit))) << *found;
}

// The highlight picture is laid over the background at its control's top-left corner. Each of its
// pixels must be lettering exactly where the background's pixel beneath it is. at.left + x and
// at.top + y are not clipped, so the highlight's rectangle must lie within the background.
TEST_P(MenuEntry, highlightLettersCoverExactlyTheTitlesLetters) {
    RgbaImage background = picture("ImageMenuPozadi");
    RgbaImage lit = picture(GetParam().highlight);
    Box at = rectangleOf(GetParam().highlight);
    // This keeps a highlight with no lettering at all from passing on a blank background patch.
    ASSERT_TRUE(letteringBox(lit, whole(lit)).has_value());
    int mismatches = 0;
    for (int y = 0; y < lit.height; ++y)
        for (int x = 0; x < lit.width; ++x)
            if (isLettering(lit, x, y) != isLettering(background, at.left + x, at.top + y)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
}

// One case for each of the fifteen menu entries, named by its highlight, such as "Clouds2".
INSTANTIATE_TEST_SUITE_P(Inventory, MenuEntry, testing::ValuesIn(MenuEntries),
                         [](const auto& info) { return std::string(info.param.highlight); });

// A title narrower than its hot zone lights while the pointer is over empty black beside it.
TEST(MenuEntry, songTitlesFillMostOfTheirHotZonesWidth) {
    RgbaImage background = picture("ImageMenuPozadi");
    for (const MenuSongControls& song : SongControls) {
        Box hot = rectangleOf(song.hotZone);
        auto found = letteringBox(background, rectangleOf(song.highlight));
        ASSERT_TRUE(found.has_value()) << song.highlight;
        // Integer form of "lettering width at least 70% of the zone's width". For a 155-column
        // zone, 10 * w >= 1085, so w must be at least 109.
        EXPECT_GE(10 * (found->right - found->left + 1), 7 * (hot.right - hot.left + 1))
            << song.highlight << ": " << *found << " in a zone of columns " << hot.left << ".." << hot.right;
    }
}

TEST(MenuEntry, songTitlesAreCentredOnColumn433OnAPitchOf20Rows) {
    RgbaImage background = picture("ImageMenuPozadi");
    std::optional<int> previousTop;
    for (const MenuSongControls& song : SongControls) {
        auto found = letteringBox(background, rectangleOf(song.highlight));
        ASSERT_TRUE(found.has_value()) << song.highlight;
        // left + right within 1 of 866 puts the box's centre within half a column of 433. For
        // example, 375..491 sums to exactly 866.
        EXPECT_LE(std::abs(found->left + found->right - 2 * 433), 1) << song.highlight;
        if (previousTop) {
            // Each title's top is 20 rows below the previous one; the first title only sets
            // previousTop.
            EXPECT_EQ(found->top - *previousTop, 20) << song.highlight;
        }
        previousTop = found->top;
    }
}

// ---------------------------------------------------------------------------------------------

class SongLine : public testing::TestWithParam<MenuSongControls> {};

TEST_P(SongLine, fillsItsWidthWithinTheTop41RowsOnBlack) {
    RgbaImage line = picture(GetParam().songLine);
    auto found = letteringBox(line, whole(line));
    ASSERT_TRUE(found.has_value());
    // Lettering must end above row 41 and reach within 16 columns of each side. For an 824-wide
    // line, that means right >= 807.
    EXPECT_LT(found->bottom, 41);
    EXPECT_LE(found->left, 16);
    EXPECT_GE(found->right, line.width - 17);
    // Every row from 41 down must be black in all three channels.
    for (int y = 41; y < line.height; ++y)
        for (int x = 0; x < line.width; ++x) ASSERT_EQ(brightest(line, x, y), 0) << x << "," << y;
}

// One case per song, named by its line's holder, such as "Text1".
INSTANTIATE_TEST_SUITE_P(Inventory, SongLine, testing::ValuesIn(SongControls),
                         [](const auto& info) { return std::string(info.param.songLine); });

// ---------------------------------------------------------------------------------------------

// The pictures sit beside black panels on a 16-bit screen, where any near black shows as a faint
// tint; their background is exactly black. Negative coordinates count from the right or bottom.
struct BlackPointCase {
    std::string_view holder;
    int x, y;
};

void PrintTo(const BlackPointCase& c, std::ostream* os) { *os << c.holder << " at " << c.x << "," << c.y; }

class Background : public testing::TestWithParam<BlackPointCase> {};

TEST_P(Background, isPureBlack) {
    RgbaImage image = picture(GetParam().holder);
    // A negative offset counts from the far edge, so -1 gives the last column or row.
    int x = GetParam().x < 0 ? image.width + GetParam().x : GetParam().x;
    int y = GetParam().y < 0 ? image.height + GetParam().y : GetParam().y;
    const uint8_t* p = pixel(image, x, y);
    // Comparing as arrays prints all three channels when the test fails.
    EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), (std::array<int, 3>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Inventory, Background,
                         testing::Values(BlackPointCase{"ImageMenuPozadi", 0, 0},
                                         BlackPointCase{"ImageMenuPozadi", -1, -1},
                                         BlackPointCase{"ImageMenuPozadi", 600, 300}, BlackPointCase{"Clouds2", 0, 0},
                                         BlackPointCase{"Toots2", -1, -1}, BlackPointCase{"DFactory2", 0, -1},
                                         BlackPointCase{"Text1", 0, 0}, BlackPointCase{"Text10", -1, 0},
                                         BlackPointCase{"ScrollText", 0, 0}, BlackPointCase{"ScrollText", -1, -1},
                                         BlackPointCase{"Credits", -1, -1}, BlackPointCase{"Titulky", 0, 0},
                                         BlackPointCase{"Matrix", -1, -1}));

// ---------------------------------------------------------------------------------------------

TEST(Cursor, isASmallOutlinedArrowWithItsTipAtTheTopLeft) {
    RgbaImage cursor = load("kurzor1.png");
    // The box starts inverted, with left at the width and right at -1, so the first opaque pixel
    // sets all four edges through min and max.
    Box opaque{cursor.width, cursor.height, -1, -1};
    bool white = false;
    for (int y = 0; y < cursor.height; ++y) {
        for (int x = 0; x < cursor.width; ++x) {
            const uint8_t* p = pixel(cursor, x, y);
            // Each pixel must be fully transparent or fully opaque, and each opaque pixel must be
            // pure black or pure white.
            if (p[3] == 0) continue;
            ASSERT_EQ(p[3], 255) << x << "," << y;
            ASSERT_TRUE((p[0] == 0 && p[1] == 0 && p[2] == 0) || (p[0] == 255 && p[1] == 255 && p[2] == 255));
            // After the check above, a red channel of 255 can only mean white.
            white = white || p[0] == 255;
            opaque = {std::min(opaque.left, x), std::min(opaque.top, y), std::max(opaque.right, x),
                      std::max(opaque.bottom, y)};
        }
    }
    EXPECT_TRUE(white);
    // All opaque pixels must fall in columns 0..10 and rows 0..11.
    EXPECT_EQ(opaque, (Box{0, 0, 10, 11}));
    // The tip pixel at (0, 0) must itself be opaque.
    EXPECT_EQ(pixel(cursor, 0, 0)[3], 255);
}

TEST(Icon, uses16ColoursAtMost) {
    RgbaImage icon = load("mainicon.png");
    std::set<uint32_t> colours;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const uint8_t* p = pixel(icon, x, y);
            // Packs red, green and blue into 24 bits with alpha ignored, so the set counts
            // distinct colours.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_LE(colours.size(), 16u);
}

}  // namespace
