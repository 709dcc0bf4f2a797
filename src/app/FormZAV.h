#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/BackgroundDecoding.h"
#include "screen/Controls.h"
#include "screen/DXDraw.h"
#include "screen/Form.h"
#include "screen/Timer.h"
#include "sequences/Credits.h"
#include "sequences/InfoStrip.h"
#include "sequences/Intro.h"
#include "sequences/Menu.h"

namespace zav {

class FileSystem;
class PlaybackController;

// The disk's one screen. The control tree is built from the screen table; every control and
// timer has a named member, every bound event a method. Start-up, keyboard and closing are the
// screen's own; every other handler forwards to the sequence or the controller that owns it.
class TFormZAV final : public TForm {
public:
    // Builds the tree, binds the handlers by name and runs FormCreate, which may end the program.
    TFormZAV(TApplication& application, const FileSystem& files, PlaybackController& player,
             BackgroundDecoding& decoding);
    ~TFormZAV() override;

    TControl* findControl(std::string_view name) const;
    TTimer* findTimer(std::string_view name) const;

    // Controls, in creation order.
    TImage* Loading = nullptr;
    TPanel* PanelMenu = nullptr;
    TImage* ImageMenuPozadi = nullptr;
    TImage* Clouds1 = nullptr;
    TImage* Intos1 = nullptr;
    TImage* Labyrinth1 = nullptr;
    TImage* lastcrusader1 = nullptr;
    TImage* Psycho1 = nullptr;
    TImage* Cyberdream1 = nullptr;
    TImage* Friends1 = nullptr;
    TImage* Frail1 = nullptr;
    TImage* Inborn1 = nullptr;
    TImage* Toots1 = nullptr;
    TImage* Turrican1 = nullptr;
    TImage* DFactory1 = nullptr;
    TImage* Clouds2 = nullptr;
    TImage* Intos2 = nullptr;
    TImage* Labyrinth2 = nullptr;
    TImage* LastCrusader2 = nullptr;
    TImage* Psycho2 = nullptr;
    TImage* CyberDream2 = nullptr;
    TImage* Friends2 = nullptr;
    TImage* Frail2 = nullptr;
    TImage* Inborn2 = nullptr;
    TImage* Toots2 = nullptr;
    TImage* Turrican2 = nullptr;
    TImage* DFactory2 = nullptr;
    TImage* Credits1 = nullptr;
    TImage* Mute1 = nullptr;
    TImage* Quit1 = nullptr;
    TImage* Credits2 = nullptr;
    TImage* Mute2 = nullptr;
    TImage* Quit2 = nullptr;
    TImage* Text1 = nullptr;
    TImage* text2 = nullptr;
    TImage* Text3 = nullptr;
    TImage* text4 = nullptr;
    TImage* text5 = nullptr;
    TImage* text6 = nullptr;
    TImage* Text7 = nullptr;
    TImage* Text8 = nullptr;
    TImage* Text9 = nullptr;
    TImage* Text10 = nullptr;
    TImage* Text11 = nullptr;
    TImage* Text12 = nullptr;
    TImage* TextHlavni = nullptr;
    TPanel* PanelCredits = nullptr;
    TImage* Credits = nullptr;
    TPanel* TitulkyPanel = nullptr;
    TImage* Titulky = nullptr;
    TPanel* PanelSTextem = nullptr;
    TImage* ScrollText = nullptr;
    TPanel* PanelIntro = nullptr;
    TImage* Matrix = nullptr;
    TImage* Logo = nullptr;
    TDXDraw* DXDraw1 = nullptr;

    // Timers, in creation order.
    TTimer* TimerTitulky = nullptr;
    TTimer* TimerScrollText = nullptr;
    TTimer* TimerScreen = nullptr;
    TTimer* TimerIntro = nullptr;

    // Program-wide state. Counters are 8 bits wide and wrap.
    uint8_t MainStripShowing = 0;
    uint8_t IntroTicks = 0;
    uint8_t StripPasses = 0;
    uint8_t TransitionTicks = 0;
    uint8_t CreditsOpening = 0;

    // Start-up, keyboard and closing.
    void FormCreate();
    void FormKeyUp(int key);
    void FormClose();
    void Quit2Click();

    // Music.
    void DXDraw1Initialize();
    // The first frame is on the screen: what was put off until then starts.
    void FirstFrameShown();
    void Mute2Click();

    // Intro.
    void TimerIntroTimer();

    // Menu: the hover handlers and the song clicks share one routine each.
    void Clouds1MouseMove();
    void Intos1MouseMove();
    void Labyrinth1MouseMove();
    void LastCrusader1MouseMove();
    void Psycho1MouseMove();
    void CyberDream1MouseMove();
    void Friends1MouseMove();
    void Frail1MouseMove();
    void Inborn1MouseMove();
    void Toots1MouseMove();
    void Turrican1MouseMove();
    void DFactory1MouseMove();
    void Credits1MouseMove();
    void Mute1MouseMove();
    void Quit1MouseMove();
    void Clouds2Click();
    void Intos2Click();
    void Labyrinth2Click();
    void LastCrusader2Click();
    void Psycho2Click();
    void CyberDream2Click();
    void Friends2Click();
    void Frail2Click();
    void Inborn2Click();
    void Toots2Click();
    void Turrican2Click();
    void DFactory2Click();

    // Info strip.
    void TimerScrollTextTimer();

    // Credits.
    void Credits2Click();
    void PanelCreditsClick();
    void TimerScreenTimer();
    void TimerTitulkyTimer();

    const FileSystem& files() const { return files_; }
    PlaybackController& player() const { return player_; }

    // The large pictures of each screen, each longer than a frame to decode. The small ones
    // (titles, strip texts) take well under a millisecond and are decoded when first drawn.
    std::vector<Picture> introPictures() const;
    std::vector<Picture> menuPictures() const;
    std::vector<Picture> creditsPictures() const;

private:
    void buildTree();
    void bindMembers();
    void createSequences();
    // The screen changes: the pictures of the one coming are decoded ahead, those of the one
    // left let go.
    void changePictures(const std::vector<Picture>& left, std::vector<Picture> coming);
    // The strip's main text, the largest picture, is held only while it is due: a song's line
    // lets it go, and its last pass has it decoded again ahead of its return.
    void clickSong(size_t entry);

    const FileSystem& files_;
    PlaybackController& player_;
    BackgroundDecoding& decoding_;
    // Muted for a while, the disk lets the sound device go, so its thread stops waking.
    TTimer soundRelease_;
    bool themeDue_ = false;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<std::unique_ptr<TTimer>> timers_;
    // Made once the tree exists, since they are handed its controls.
    std::optional<IntroSequence> intro_;
    std::optional<InfoStripSequence> strip_;
    std::optional<MenuSequence> menu_;
    std::optional<CreditsSequence> credits_;
};

}  // namespace zav
