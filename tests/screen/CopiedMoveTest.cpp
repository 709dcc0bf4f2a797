#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MessageBoxLog.h"
#include "platform/fakes/FakeAudioDevice.h"
#include "platform/fakes/FakeDisplay.h"
#include "platform/fakes/FakeFileSystem.h"
#include "platform/fakes/QueuedEventSource.h"
#include "screen/Application.h"
#include "screen/Form.h"
#include "screen/Painter.h"

using namespace zav;

namespace {

struct Point {
    int left, top;
};

struct MoveCase {
    const char* name;
    Point start;
    std::vector<Point> moves;  // in one frame
    int rollHeight;
    bool coverShown;  // a picture made after the roll, over its place
    size_t copies;
    int dirtyPixels;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// A 20-wide roll in a 50 x 60 clipping panel at 100, 100; the panel is black where the roll is not.
const MoveCase Cases[] = {
    {"up by one inside the clip", {10, 5}, {{10, 4}}, 40, false, 1, 20},
    {"entering from below the clip", {10, 58}, {{10, 57}}, 40, false, 1, 20},
    {"leaving at the top", {10, -38}, {{10, -39}}, 40, false, 1, 20},
    {"taller than the clip", {10, -50}, {{10, -51}}, 200, false, 1, 20},
    {"up and sideways", {10, 5}, {{12, 3}}, 40, false, 1, 2 * 20 + 2 * 38},
    {"a sibling above it", {10, 5}, {{10, 4}}, 40, true, 0, 20 * 41},
    {"two moves in one frame", {10, -50}, {{10, -51}, {10, -52}}, 200, false, 1, 20 * 60},
    {"a jump with nothing kept", {10, -38}, {{10, 58}}, 40, false, 0, 20 * 2 + 20 * 2},
};

Picture numbered(int width, int height) {
    std::vector<uint16_t> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint16_t(i + 1);
    return Picture(width, height, std::move(pixels));
}

bool sameScreen(const uint16_t* a, const uint16_t* b) { return std::equal(a, a + Surface::Width * Surface::Height, b); }

class CopiedMove : public ::testing::TestWithParam<MoveCase> {
protected:
    FakeDisplay display;
    ManualClock clock;
    QueuedEventSource events{clock};
    MessageBoxLog dialogs;
    FakeFileSystem files;
    FakeAudioDevice audio;
    TApplication application{Platform{display, clock, events, dialogs, files, audio}};
    TForm form{application, "Form"};
    TImage background{&form, "Background"};
    TPanel clip{&form, "Clip"};
    TImage roll{&clip, "Roll"};
    TImage cover{&clip, "Cover"};

    void SetUp() override {
        display.keepShown();
        form.setClientSize(Surface::Width, Surface::Height);
        background.setBounds({0, 0, Surface::Width, Surface::Height});
        background.setPicture(numbered(Surface::Width, Surface::Height));
        clip.setBounds({100, 100, 50, 60});
        roll.setAutoSize(true);
        cover.setBounds({0, 20, 50, 30});
        cover.setPicture(numbered(50, 30));
    }
    // Hands the frame's changes to the display, which applies them to what it showed, and tells
    // the form for the next frame whether the display copies alone.
    ScreenChanges presentFrame() {
        ScreenChanges changes = form.paint();
        display.present(form.surface().data(), changes.copies, changes.dirty, [this] { form.catchUp(); });
        form.setCopiesInWindow(display.copiesInWindow());
        return changes;
    }
};

}  // namespace

// Whatever a frame copied, the display shows what a full redraw gives, and the copies and the
// redrawn rectangles make it from what it showed before. Where the display copies in its window
// alone, the surface comes right when the display catches it up, as one that must take it whole.
TEST_P(CopiedMove, KeepsTheScreenExactAndRedrawsOnlyWhatItUncovered) {
    const MoveCase& c = GetParam();
    for (const bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow ? "copied in the window alone" : "copied on the surface too");
        display.copiesShownOnly = inWindow;
        roll.setPicture(numbered(20, c.rollHeight));
        roll.setLeft(c.start.left);
        roll.setTop(c.start.top);
        cover.setVisible(c.coverShown);
        form.invalidateAll();
        presentFrame();

        for (const Point& to : c.moves) roll.setBounds({to.left, to.top, roll.width(), roll.height()});
        const ScreenChanges changes = presentFrame();

        Surface redrawn;
        paintRect(form, Surface::bounds(), redrawn);
        EXPECT_TRUE(sameScreen(display.shown.data(), redrawn.data())) << "the display shows something else";
        EXPECT_EQ(changes.copies.size(), c.copies);
        int dirtyPixels = 0;
        for (const Rect& r : changes.dirty) dirtyPixels += r.width * r.height;
        EXPECT_EQ(dirtyPixels, c.dirtyPixels);

        display.takeWholeNext = true;
        display.shown.assign(display.shown.size(), 0);
        roll.setTop(roll.top() - 1);
        presentFrame();
        paintRect(form, Surface::bounds(), redrawn);
        EXPECT_TRUE(sameScreen(form.surface().data(), redrawn.data())) << "the surface differs from a full redraw";
        EXPECT_TRUE(sameScreen(display.shown.data(), redrawn.data())) << "a whole present shows something else";
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, CopiedMove, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});
