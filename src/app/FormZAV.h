#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/BackgroundDecoding.h"
#include "screen/ControlTable.h"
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

// The disk's one screen. The control tree is built from the screen table; every bound event has
// a method, named as the table spells it. Start-up, keyboard and closing are the
// screen's own; every other handler forwards to the sequence or the controller that owns it.
class TFormZAV final : public TForm {
public:
    // Builds the tree, binds the handlers by name and runs FormCreate, which may end the program.
    TFormZAV(TApplication& application, const FileSystem& files, PlaybackController& player,
             BackgroundDecoding& decoding);
    ~TFormZAV() override;

    // The control or timer of that name in the screen's table; never null: a name not in the
    // table, or a control of another kind, throws std::logic_error naming it.
    TControl* findControl(std::string_view name) const;
    template <typename T>
    T* find(std::string_view name) const {
        return as<T>(findControl(name));
    }
    TTimer* findTimer(std::string_view name) const;

    // The controls and timers the disk's own code reads; the rest are reached through the
    // sequences, or by name.
    TImage* Loading = nullptr;
    TPanel* PanelMenu = nullptr;
    TImage* ImageMenuPozadi = nullptr;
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

    // Menu: each hover and song click is the menu's, for the entry its control stands in.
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
