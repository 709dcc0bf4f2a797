/*
 * Tests how message boxes are chosen, drawn and dismissed, using the disk fixture, which records
 * each box shown in boxes.shown and whether it was the platform's native one. Before the screen is
 * shown a box is native, and afterwards it is drawn on the form. The tests cover the modal loop
 * that takes all input until OK is clicked or Enter, Space, Escape or a close request arrives.
 * They also cover the full stop the error display appends, and the composed dialog's size and stop
 * icon.
 */
#include <gtest/gtest.h>

#include "DiskFixture.h"

using namespace zav;

namespace {

// The OK button of a box opened on the form, in screen coordinates.
Rect okOnScreen(const MessageDialog& dialog) {
    // The dialog picture is centred on the surface, so its offset is half the spare room, rounded
    // down; a 300-wide picture on a 640-wide surface would start at x 170.
    const int left = (Surface::Width - dialog.picture.width()) / 2;
    const int top = (Surface::Height - dialog.picture.height()) / 2;
    // okButton is relative to the picture, so the picture's offset is added to its left and top,
    // while its width and height carry over.
    return {left + dialog.okButton.left, top + dialog.okButton.top, dialog.okButton.width, dialog.okButton.height};
}

}  // namespace

// Before the screen is shown the box is the platform's own; once it is shown, one drawn inside
// it, whoever asks for the box.
TEST(MessageBoxes, TheScreenShownDecidesWhichBox) {
    // Without the theme module, create fails before any screen is shown, so its one box must be
    // the native one.
    DiskFixture refused;
    refused.files.files.erase("MUSICDAT/theme.zav");
    EXPECT_FALSE(refused.create());
    ASSERT_EQ(refused.boxes.shown.size(), 1u);
    EXPECT_TRUE(refused.boxes.shown[0].native);

    DiskFixture failing;
    failing.startInMenu();
    // A load result of 0 makes the library fail, so picking Clouds reports the library's text in a
    // drawn box and ends the program.
    failing.library.loadResult = 0;
    failing.move(430, 165);  // lights Clouds
    failing.click(430, 165);
    ASSERT_EQ(failing.boxes.shown.size(), 1u);
    EXPECT_EQ(failing.boxes.shown[0].text, "MIDAS error: no such module");
    EXPECT_FALSE(failing.boxes.shown[0].native);
    EXPECT_TRUE(failing.ended);
}

TEST(MessageBoxes, OnTheShownScreenTheBoxIsModalAndTheScreenComesBackAfterIt) {
    DiskFixture disk;
    disk.startInMenu();
    // The menu as drawn before the box opens, held by value so that it can be compared after the
    // box closes.
    const Surface before = disk.form().surface();

    // The events are queued before messageBox is called, so the box's modal loop reads them in
    // order: a move, a key that does not dismiss, a click outside OK, and then Enter.
    disk.events.push({InputKind::MouseMove, 430, 168, 0});  // over Clouds1: swallowed by the box
    disk.events.push({InputKind::KeyUp, 0, 0, 'A'});        // not a key that dismisses
    disk.events.push({InputKind::MouseDown, 5, 5, 0});
    disk.events.push({InputKind::MouseUp, 5, 5, 0});  // outside OK
    disk.events.push({InputKind::KeyUp, 0, 0, KeyEnter});
    int presentsBefore = disk.display.presents;
    // The call returns only after the queued Enter has dismissed the box.
    disk.application().messageBox("MIDAS error: module file 'x' cannot be read", MessageIcon::Stop);

    ASSERT_EQ(disk.boxes.shown.size(), 1u);
    EXPECT_FALSE(disk.boxes.shown[0].native);
    EXPECT_EQ(disk.boxes.shown[0].caption, "Z.A.V - Korvath");
    EXPECT_FALSE(disk.form().modalOpen());
    // The move over Clouds went to the box and not to the menu, so no entry is lit.
    EXPECT_FALSE(disk.litEntry().has_value());
    EXPECT_GT(disk.display.presents, presentsBefore);
    // A zero-length advance lets the form redraw. The scrolling strip's panel is left out of the
    // comparison, because the strip may have moved meanwhile.
    disk.advanceUs(0);
    const Rect strip = disk.form().PanelSTextem->screenRect();
    for (int y = 0; y < Surface::Height; ++y) {
        for (int x = 0; x < Surface::Width; ++x) {
            if (!strip.contains(x, y)) {
                ASSERT_EQ(disk.form().surface().pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// Only a press and a release both on OK click it; the keys that answer a box and a close request
// dismiss it too.
TEST(MessageBoxes, WhatDismissesTheBox) {
    // One dialog is composed and reused in every case. okX, okY is the centre of OK on screen, and
    // outX lies 10 pixels left of the button on the same row.
    const MessageDialog dialog = composeMessageDialog("Z.A.V - Korvath", "Any song not exists!", MessageIcon::None);
    const Rect ok = okOnScreen(dialog);
    const int okX = ok.left + ok.width / 2, okY = ok.top + ok.height / 2;
    const int outX = ok.left - 10, outY = okY;
    const struct {
        const char* name;
        std::vector<InputEvent> input;
        bool dismissed;
    } cases[] = {
        {"click on OK", {{InputKind::MouseDown, okX, okY, 0}, {InputKind::MouseUp, okX, okY, 0}}, true},
        {"press beside, release on OK",
         {{InputKind::MouseDown, outX, outY, 0}, {InputKind::MouseUp, okX, okY, 0}},
         false},
        {"press on OK, release beside",
         {{InputKind::MouseDown, okX, okY, 0}, {InputKind::MouseUp, outX, outY, 0}},
         false},
        {"release on OK alone", {{InputKind::MouseUp, okX, okY, 0}}, false},
        {"press beside, then a click on OK",
         {{InputKind::MouseDown, outX, outY, 0},
          {InputKind::MouseUp, okX, okY, 0},
          {InputKind::MouseDown, okX, okY, 0},
          {InputKind::MouseUp, okX, okY, 0}},
         true},
        {"Enter", {{InputKind::KeyUp, 0, 0, KeyEnter}}, true},
        {"Space", {{InputKind::KeyUp, 0, 0, KeySpace}}, true},
        {"Escape", {{InputKind::KeyUp, 0, 0, KeyEscape}}, true},
        {"another key", {{InputKind::KeyUp, 0, 0, 'A'}}, false},
        {"close request", {{InputKind::CloseRequest, 0, 0, 0}}, true},
    };
    // Each case gets a freshly started fixture with the dialog opened directly, and its events are
    // fed through dispatch one at a time.
    for (const auto& c : cases) {
        DiskFixture disk;
        disk.start();
        disk.form().openModal(dialog);
        for (const InputEvent& event : c.input) disk.form().dispatch(event);
        EXPECT_EQ(disk.form().modalOpen(), !c.dismissed) << c.name;
    }
}

// The error display adds a full stop when the text's last character sorts after '.'.
TEST(MessageBoxes, TheErrorDisplaysFullStop) {
    // ')' and '-' sort before '.', so they get no stop, and a '.' already there gets none either.
    // '/' sorts after '.', so it gets one. The last UTF-8 byte of 'ř' sorts above '.', so it gets
    // one too, and empty text stays empty.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Nelze změnit rozlišení (640x480 16bit)", "Nelze změnit rozlišení (640x480 16bit)"},
        {"Sound lost", "Sound lost."},
        {"Sound lost.", "Sound lost."},
        {"Sound lost-", "Sound lost-"},
        {"Sound lost/", "Sound lost/."},
        {"Zvuk ztracen ř", "Zvuk ztracen ř."},  // the last byte of a multibyte letter sorts high
        {"", ""},
    };
    // Each text is shown on a fresh fixture whose screen is not yet shown, and the test expects
    // exactly one box with the Stop icon.
    for (const auto& c : cases) {
        DiskFixture disk;
        disk.application().showError(c.text);
        ASSERT_EQ(disk.boxes.shown.size(), 1u);
        EXPECT_EQ(disk.boxes.shown[0].text, c.shown) << c.text;
        EXPECT_EQ(disk.boxes.shown[0].icon, MessageIcon::Stop);
    }
}

TEST(MessageBoxes, TheBoxFitsTheScreenAndCarriesTheStopIcon) {
    const MessageDialog dialog =
        composeMessageDialog("Z.A.V - Korvath", "Nelze změnit rozlišení (640x480 16bit)", MessageIcon::Stop);
    EXPECT_GT(dialog.picture.width(), 200);
    EXPECT_LT(dialog.picture.width(), 640);
    EXPECT_LT(dialog.picture.height(), 480);
    // The stop icon is found as a pixel of rgb565(200, 0, 0) in the leftmost 60 columns of the
    // picture.
    bool red = false;
    for (int y = 0; y < dialog.picture.height(); ++y)
        for (int x = 0; x < 60; ++x) red |= dialog.picture.pixel(x, y) == rgb565(200, 0, 0);
    EXPECT_TRUE(red);
}
