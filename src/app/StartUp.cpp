/*
 * Sets the screen up before its first frame: it resets the shared counters and checks that each
 * song file exists. It then places the scroll texts just past their panels' edges, centres the
 * loading picture and the matrix, and installs the cursor before starting the intro timer.
 */
#include "app/FormZAV.h"
#include "music/Catalogue.h"
#include "music/PlaybackController.h"
#include "platform/FileSystem.h"
#include "platform/ScreenSize.h"
#include "screen/Application.h"
#include "screen/ScreenPictures.h"

namespace zav {

namespace {
constexpr int KurzorCursor = 11;
constexpr int ScreenCentreX = ScreenWidth / 2;
constexpr int ScreenCentreY = ScreenHeight / 2;
constexpr int MatrixStartTop = 640;
}  // namespace

void TFormZAV::FormCreate() {
    MainStripShowing = 1;
    IntroTicks = 0;
    player().PlaybackActive = 0;
    StripPasses = 0;

    for (std::string_view path : ModuleFiles) {
        if (!files().isRegularFile(std::string(path))) {
            application().messageBox("Any song not exists!");
            application().endProgram();
        }
    }

    PanelIntro->setAlign(Align::Client);
    PanelMenu->setVisible(true);
    // With the panel 393 wide, the text starts at left 403, 10 pixels beyond the panel's right
    // edge.
    ScrollText->setLeft(PanelSTextem->width() + 10);
    Titulky->setTop(TitulkyPanel->height() + 5);
    application().setCursorImage(KurzorCursor, programImage("kurzor1.png"), 0, 0);
    application().setCursor(KurzorCursor);
    TimerScrollText->setEnabled(false);
    // For a 238-wide picture and a ScreenCentreX of 320, the left is 320 - 119 = 201.
    Loading->setLeft(ScreenCentreX - Loading->width() / 2);
    Loading->setTop(ScreenCentreY - Loading->height() / 2);
    Matrix->setLeft(ScreenCentreX - Matrix->width() / 2);
    Matrix->setTop(MatrixStartTop);
    TimerIntro->setEnabled(true);
    application().pointer().showCursor(false);
    setClientSize(ScreenWidth, ScreenHeight);
    TextHlavni->setPicture(ScrollText->picture());
}

}  // namespace zav
