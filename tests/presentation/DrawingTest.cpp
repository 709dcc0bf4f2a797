/*
 * Compares whole drawn screens with what they should look like, built from the screen pictures:
 * the loading backdrop, the menu with its lit title and clipped strip, and the credits roll
 * clipped by its frame. Each expected look is a function from a pixel position to a 565 colour.
 * surfaceDifference compares it with the surface, and an empty string means the two match.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ScreenState.h"
#include "screen/ScreenPictures.h"

using namespace zav;

namespace {

// The screen rectangles of the strip panel and the roll frame. Black fills any part of them that a
// picture does not reach.
constexpr Rect StripPanel{232, 424, 393, 41};
constexpr Rect RollFrame{342, 152, 233, 297};
constexpr uint16_t Black = 0;

// The pixel a picture placed with its top-left corner at atX, atY shows at x, y, if it reaches.
std::optional<uint16_t> pictureAt(const Picture& picture, int atX, int atY, int x, int y) {
    // The screen point is moved into picture coordinates; a picture placed at x 232 shows its
    // column 8 at screen x 240.
    const int px = x - atX, py = y - atY;
    if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) return std::nullopt;
    return picture.pixel(px, py);
}

// The menu as it should look: the background, the lit title in its place, and the strip panel
// showing the strip picture at `stripLeft`, clipped to the panel, black where the picture ends.
std::function<uint16_t(int, int)> menuLooks(const TImage* lit, const Picture& strip, int stripLeft) {
    // Inside the strip panel only the strip counts. Elsewhere the lit title covers the background
    // where it reaches.
    const Picture background = screenPicture("ImageMenuPozadi");
    // With nothing lit, the title is an empty picture and its position an empty rect, so it
    // reaches no pixel.
    const Picture title = lit ? screenPicture(lit->name()) : Picture{};
    const Rect at = lit ? lit->bounds() : Rect{};
    return [=](int x, int y) -> uint16_t {
        if (StripPanel.contains(x, y))
            return pictureAt(strip, StripPanel.left + stripLeft, StripPanel.top, x, y).value_or(Black);
        if (auto t = pictureAt(title, at.left, at.top, x, y)) return *t;
        return background.pixel(x, y);
    };
}

std::function<uint16_t(int, int)> creditsLooks(int rollTop) {
    const Picture background = screenPicture("Credits");
    const Picture roll = screenPicture("Titulky");
    return [=](int x, int y) -> uint16_t {
        if (RollFrame.contains(x, y))
            return pictureAt(roll, RollFrame.left + 24, RollFrame.top + rollTop, x, y).value_or(Black);
        return background.pixel(x, y);
    };
}

}  // namespace

TEST(Drawing, TheLoadingBackdropIsTheCentredPictureOnBlack) {
    DiskFixture disk;
    disk.start();
    disk.advanceToUs(introTickUs(289));
    ASSERT_FALSE(disk.form().PanelMenu->visible());
    const Picture loading = screenPicture("Loading");
    // The loading picture sits at 201, 225 with black all around it.
    EXPECT_EQ(surfaceDifference(disk.form().surface(),
                                [&](int x, int y) { return pictureAt(loading, 201, 225, x, y).value_or(Black); }),
              "");
}

TEST(Drawing, TheLitTitleShowsInPlaceOverTheBackground) {
    DiskFixture disk;
    disk.startInMenu();
    const TFormZAV& f = disk.form();
    const Picture mainText = screenPicture("ScrollText");
    // 403 is the strip's restart position, so before any tick the panel shows only black.
    EXPECT_EQ(surfaceDifference(f.surface(), menuLooks(nullptr, mainText, 403)), "") << "nothing lit";
    // Hovering each entry must light its title in place with nothing else changed.
    for (const MenuPoint& p : MenuPoints) {
        disk.move(p.x, p.y);
        const auto* lit = static_cast<const TImage*>(f.findControl(p.highlight));
        EXPECT_EQ(surfaceDifference(f.surface(), menuLooks(lit, mainText, 403)), "") << p.highlight;
    }
}

TEST(Drawing, TheStripIsClippedByItsPanel) {
    struct Case {
        const char* picked;  // nothing: the main text
        int ticks;
    } cases[] = {
        {nullptr, 0},       {nullptr, 6},         {nullptr, 100},       {nullptr, 350},   {nullptr, 7000},
        {"CyberDream2", 6}, {"CyberDream2", 200}, {"CyberDream2", 450}, {"Clouds2", 300},
    };
    for (const Case& c : cases) {
        DiskFixture disk;
        disk.startInMenu();
        const TFormZAV& f = disk.form();
        const TImage* lit = nullptr;
        // The picked entry is hovered and clicked, so its title is lit and the strip shows that
        // song's line.
        if (c.picked) {
            for (const MenuPoint& p : MenuPoints)
                if (p.highlight == c.picked) {
                    disk.move(p.x, p.y);
                    disk.click(p.x, p.y);
                }
            lit = static_cast<const TImage*>(f.findControl(c.picked));
        }
        disk.ticks(c.ticks);
        SCOPED_TRACE(std::string(c.picked ? c.picked : "main text") + " at left " +
                     std::to_string(f.ScrollText->left()));
        EXPECT_EQ(surfaceDifference(f.surface(), menuLooks(lit, f.ScrollText->picture(), f.ScrollText->left())), "");
    }
}

TEST(Drawing, ATallSongLineShowsOnlyItsUpper41Rows) {
    DiskFixture disk;
    disk.startInMenu();
    // This entry's song line is 46 rows tall, but the panel is 41 rows high. Rows 0 to 40 show,
    // and the five screen rows below the panel must keep the background.
    disk.move(430, 268);
    disk.click(430, 268);
    disk.ticks(250);
    const TFormZAV& f = disk.form();
    ASSERT_EQ(f.ScrollText->height(), 46);
    ASSERT_LT(f.ScrollText->left(), 0);
    const Picture text2 = screenPicture("text2");
    const Picture background = screenPicture("ImageMenuPozadi");
    // px is the picture column shown 100 pixels into the panel; left is negative here, so px is
    // more than 100.
    const int x = StripPanel.left + 100, px = 100 - f.ScrollText->left();
    EXPECT_EQ(f.surface().pixel(x, StripPanel.top + 40), text2.pixel(px, 40));
    for (int y = StripPanel.bottom(); y < StripPanel.bottom() + 5; ++y)
        EXPECT_EQ(f.surface().pixel(x, y), background.pixel(x, y)) << "row " << y;
}

TEST(Drawing, TheCreditsRollIsClippedByItsFrame) {
    DiskFixture disk;
    disk.startInMenu();
    // This point opens the credits, and 1.5 s later they show.
    disk.move(5, 380);
    disk.click(5, 380);
    disk.advanceMs(1'500);
    const TFormZAV& f = disk.form();
    int done = 0;
    // The roll positions sampled span the whole cycle, including its last step at 1448 and the
    // restart at 1449.
    for (int ticks : {0, 6, 300, 1000, 1300, 1448, 1449}) {
        disk.ticks(ticks - done);
        done = ticks;
        SCOPED_TRACE("roll at " + std::to_string(f.Titulky->top()));
        EXPECT_EQ(surfaceDifference(f.surface(), creditsLooks(f.Titulky->top())), "");
    }
}
