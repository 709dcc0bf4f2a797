/*
 * TFormZAV builds the disk's screen from the screen table, binding each control and timer event to
 * one of its own methods by the handler name the table gives. The constructor's steps run in a
 * fixed order: buildTree makes the controls and timers, bindMembers looks up the named parts among
 * them, and createSequences hands those parts to the intro, info strip, menu and credits objects.
 * The handlers mostly forward to those four objects, then tell BackgroundDecoding which pictures
 * to decode ahead and which to let go as the screen passes from intro to menu to credits and back.
 * A separate timer gives up the idle sound device some time after a mute.
 */
#include "app/FormZAV.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "app/ScreenTree.h"
#include "music/Catalogue.h"
#include "music/PlaybackController.h"
#include "screen/Application.h"

namespace zav {

namespace {

using Method = void (TFormZAV::*)();

// One row of the lookup: the name the screen table uses for a handler and the member it runs.
struct NamedHandler {
    std::string_view name;
    Method method;
};

// The handlers the screen table binds to control and timer events.
const std::array<NamedHandler, 36> BoundHandlers = {{
    {"Quit2Click", &TFormZAV::Quit2Click},
    {"DXDraw1Initialize", &TFormZAV::DXDraw1Initialize},
    {"Mute2Click", &TFormZAV::Mute2Click},
    {"TimerIntroTimer", &TFormZAV::TimerIntroTimer},
    {"Clouds1MouseMove", &TFormZAV::Clouds1MouseMove},
    {"Intos1MouseMove", &TFormZAV::Intos1MouseMove},
    {"Labyrinth1MouseMove", &TFormZAV::Labyrinth1MouseMove},
    {"LastCrusader1MouseMove", &TFormZAV::LastCrusader1MouseMove},
    {"Psycho1MouseMove", &TFormZAV::Psycho1MouseMove},
    {"CyberDream1MouseMove", &TFormZAV::CyberDream1MouseMove},
    {"Friends1MouseMove", &TFormZAV::Friends1MouseMove},
    {"Frail1MouseMove", &TFormZAV::Frail1MouseMove},
    {"Inborn1MouseMove", &TFormZAV::Inborn1MouseMove},
    {"Toots1MouseMove", &TFormZAV::Toots1MouseMove},
    {"Turrican1MouseMove", &TFormZAV::Turrican1MouseMove},
    {"DFactory1MouseMove", &TFormZAV::DFactory1MouseMove},
    {"Credits1MouseMove", &TFormZAV::Credits1MouseMove},
    {"Mute1MouseMove", &TFormZAV::Mute1MouseMove},
    {"Quit1MouseMove", &TFormZAV::Quit1MouseMove},
    {"Clouds2Click", &TFormZAV::Clouds2Click},
    {"Intos2Click", &TFormZAV::Intos2Click},
    {"Labyrinth2Click", &TFormZAV::Labyrinth2Click},
    {"LastCrusader2Click", &TFormZAV::LastCrusader2Click},
    {"Psycho2Click", &TFormZAV::Psycho2Click},
    {"CyberDream2Click", &TFormZAV::CyberDream2Click},
    {"Friends2Click", &TFormZAV::Friends2Click},
    {"Frail2Click", &TFormZAV::Frail2Click},
    {"Inborn2Click", &TFormZAV::Inborn2Click},
    {"Toots2Click", &TFormZAV::Toots2Click},
    {"Turrican2Click", &TFormZAV::Turrican2Click},
    {"DFactory2Click", &TFormZAV::DFactory2Click},
    {"TimerScrollTextTimer", &TFormZAV::TimerScrollTextTimer},
    {"Credits2Click", &TFormZAV::Credits2Click},
    {"PanelCreditsClick", &TFormZAV::PanelCreditsClick},
    {"TimerScreenTimer", &TFormZAV::TimerScreenTimer},
    {"TimerTitulkyTimer", &TFormZAV::TimerTitulkyTimer},
}};

// The four-iterator std::equal is false when the lengths differ, so "TimerIntro" never matches
// "TimerIntroTimer"; each char goes through unsigned char before tolower, so bytes above 127 do
// not reach it as negative values.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Handler names are matched without regard to letter case, as the resource spells some of them
// differently from the methods.
Method findHandler(std::string_view name) {
    // A linear scan over the 36 rows; the first row whose name matches wins.
    for (const NamedHandler& h : BoundHandlers)
        if (sameIgnoringCase(h.name, name)) return h.method;
    // A name with no row throws rather than leaving an event without a handler.
    throw std::logic_error("no handler named " + std::string(name));
}

}  // namespace

TFormZAV::TFormZAV(TApplication& application, const FileSystem& files, PlaybackController& player,
                   BackgroundDecoding& decoding)
    : TForm(application, std::string(ScreenName)),
      files_(files),
      player_(player),
      decoding_(decoding),
      soundRelease_(application.scheduler(), "SoundRelease") {
    // Long after the fade-out and what the sound server held have been heard; a song picked
    // sooner starts on the open device.
    soundRelease_.setInterval(2000);
    // The timer stays off until Mute2Click switches it on.
    soundRelease_.setEnabled(false);
    // It switches itself off before releasing the device, so each arming releases the device at
    // most once.
    soundRelease_.OnTimer = [this] {
        soundRelease_.setEnabled(false);
        player_.ReleaseIdleDevice();
    };
    setBounds({-4, -4, DesignClientWidth, DesignClientHeight});
    // The order matters: bindMembers finds parts in what buildTree made, createSequences uses the
    // members bindMembers set, and FormCreate runs once all of them exist.
    buildTree();
    bindMembers();
    createSequences();
    OnKeyUp = [this](int key) { FormKeyUp(key); };
    OnClose = [this] { FormClose(); };
    FormCreate();
}

// Destroying the screen gives the main window back to the application.
TFormZAV::~TFormZAV() { application().destroyMainWindow(); }

void TFormZAV::buildTree() {
    // Each name is resolved to a member pointer once, here; the returned closure holds this and
    // that pointer, so an event later calls the member with no further lookup.
    const HandlerLookup handler = [this](std::string_view name) -> Handler {
        const Method method = findHandler(name);
        return [this, method] { (this->*method)(); };
    };
    controls_ = buildControls(*this, ScreenControls, handler);
    timers_ = buildTimers(application().scheduler(), ScreenTimers, handler);
}

// Unlike handler names, control and timer names must match exactly, letter case included; a
// missing one throws.
TControl* TFormZAV::findControl(std::string_view name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    throw std::logic_error("no control named " + std::string(name));
}

TTimer* TFormZAV::findTimer(std::string_view name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return t.get();
    throw std::logic_error("no timer named " + std::string(name));
}

void TFormZAV::bindMembers() {
    Loading = find<TImage>("Loading");
    PanelMenu = find<TPanel>("PanelMenu");
    ImageMenuPozadi = find<TImage>("ImageMenuPozadi");
    TextHlavni = find<TImage>("TextHlavni");
    PanelCredits = find<TPanel>("PanelCredits");
    Credits = find<TImage>("Credits");
    TitulkyPanel = find<TPanel>("TitulkyPanel");
    Titulky = find<TImage>("Titulky");
    PanelSTextem = find<TPanel>("PanelSTextem");
    ScrollText = find<TImage>("ScrollText");
    PanelIntro = find<TPanel>("PanelIntro");
    Matrix = find<TImage>("Matrix");
    Logo = find<TImage>("Logo");
    TimerTitulky = findTimer("TimerTitulky");
    TimerScrollText = findTimer("TimerScrollText");
    TimerScreen = findTimer("TimerScreen");
    TimerIntro = findTimer("TimerIntro");
}

void TFormZAV::createSequences() {
    intro_.emplace(IntroParts{*Matrix, *Logo, *PanelMenu, *PanelIntro, *TimerIntro, *TimerScrollText,
                              application().pointer(), IntroTicks});
    strip_.emplace(InfoStripParts{*PanelSTextem, *ScrollText, *TextHlavni, StripPasses, MainStripShowing});
    // One highlight image per menu entry, found by the names in MenuHighlights, and one song-line
    // image per song entry, found by each SongControls row's songLine.
    std::array<TImage*, MenuEntryCount> highlights{};
    for (size_t i = 0; i < MenuEntryCount; ++i) highlights[i] = find<TImage>(MenuHighlights[i]);
    std::array<const TImage*, SongEntries.size()> songLines{};
    for (size_t i = 0; i < SongEntries.size(); ++i) songLines[i] = find<TImage>(SongControls[i].songLine);
    // The menu gets the strip so that a song click can put its line on the strip.
    menu_.emplace(MenuParts{highlights, songLines, files_, player_, *strip_});
    credits_.emplace(CreditsParts{*PanelMenu, *PanelCredits, *TitulkyPanel, *Titulky, *PanelSTextem, *TimerScrollText,
                                  *TimerScreen, *TimerTitulky, TransitionTicks, CreditsOpening});
}

// The display is ready: the theme starts with the first frame on the screen. Loading it takes
// longer than a frame, unseen then: the intro's first frames move the matrix below the screen.
void TFormZAV::DXDraw1Initialize() { themeDue_ = true; }

// The theme starts only on the first frame after DXDraw1Initialize; every later call, and any call
// before it, returns at once.
void TFormZAV::FirstFrameShown() {
    if (!themeDue_) return;
    themeDue_ = false;
    player().StartModule(ThemeFile);
}
// The release timer is switched off and back on, so a second mute while it runs starts the wait
// from this click.
void TFormZAV::Mute2Click() {
    player().StopPlayback();
    soundRelease_.setEnabled(false);
    soundRelease_.setEnabled(true);
}

// The checks below run after this tick's step of the intro, so they see the tick count as tick()
// left it.
void TFormZAV::TimerIntroTimer() {
    intro_->tick();
    // Each of the intro's pictures is decoded well before it shows and let go once it has gone.
    if (IntroTicks == IntroSequence::FirstRestingTick) decoding_.decodeAhead({Logo->picture()});
    // The matrix is released once the logo shows.
    if (IntroTicks == IntroSequence::LogoTick) decoding_.letGo({Matrix->picture()});
    // At the backdrop tick the intro's pictures are released and the menu's are decoded ahead.
    if (IntroTicks == IntroSequence::BackdropTick) changePictures(introPictures(), menuPictures());
}

// Each handler passes its own control's name as the table spells it, such as "lastcrusader1" and
// "Cyberdream1", whose case differs from the method names.
void TFormZAV::Clouds1MouseMove() { menu_->hover(menuEntry("Clouds1")); }
void TFormZAV::Intos1MouseMove() { menu_->hover(menuEntry("Intos1")); }
void TFormZAV::Labyrinth1MouseMove() { menu_->hover(menuEntry("Labyrinth1")); }
void TFormZAV::LastCrusader1MouseMove() { menu_->hover(menuEntry("lastcrusader1")); }
void TFormZAV::Psycho1MouseMove() { menu_->hover(menuEntry("Psycho1")); }
void TFormZAV::CyberDream1MouseMove() { menu_->hover(menuEntry("Cyberdream1")); }
void TFormZAV::Friends1MouseMove() { menu_->hover(menuEntry("Friends1")); }
void TFormZAV::Frail1MouseMove() { menu_->hover(menuEntry("Frail1")); }
void TFormZAV::Inborn1MouseMove() { menu_->hover(menuEntry("Inborn1")); }
void TFormZAV::Toots1MouseMove() { menu_->hover(menuEntry("Toots1")); }
void TFormZAV::Turrican1MouseMove() { menu_->hover(menuEntry("Turrican1")); }
void TFormZAV::DFactory1MouseMove() { menu_->hover(menuEntry("DFactory1")); }
void TFormZAV::Credits1MouseMove() { menu_->hover(menuEntry("Credits1")); }
void TFormZAV::Mute1MouseMove() { menu_->hover(menuEntry("Mute1")); }
void TFormZAV::Quit1MouseMove() { menu_->hover(menuEntry("Quit1")); }

void TFormZAV::Clouds2Click() { clickSong(menuEntry("Clouds2")); }
void TFormZAV::Intos2Click() { clickSong(menuEntry("Intos2")); }
void TFormZAV::Labyrinth2Click() { clickSong(menuEntry("Labyrinth2")); }
void TFormZAV::LastCrusader2Click() { clickSong(menuEntry("LastCrusader2")); }
void TFormZAV::Psycho2Click() { clickSong(menuEntry("Psycho2")); }
void TFormZAV::CyberDream2Click() { clickSong(menuEntry("CyberDream2")); }
void TFormZAV::Friends2Click() { clickSong(menuEntry("Friends2")); }
void TFormZAV::Frail2Click() { clickSong(menuEntry("Frail2")); }
void TFormZAV::Inborn2Click() { clickSong(menuEntry("Inborn2")); }
void TFormZAV::Toots2Click() { clickSong(menuEntry("Toots2")); }
void TFormZAV::Turrican2Click() { clickSong(menuEntry("Turrican2")); }
void TFormZAV::DFactory2Click() { clickSong(menuEntry("DFactory2")); }

// Every click puts the song's line in the strip: the main text goes before the module is loaded.
void TFormZAV::clickSong(size_t entry) {
    decoding_.letGo({TextHlavni->picture()});
    menu_->clickSong(entry);
}

// The state is read before the tick so that the menu pictures, main text now included, are
// requested only on the tick where the main text becomes due, not on every tick while it stays
// due.
void TFormZAV::TimerScrollTextTimer() {
    const bool wasDue = strip_->mainTextDue();
    strip_->tick();
    if (!wasDue && strip_->mainTextDue()) decoding_.decodeAhead(menuPictures());
}

// The credits cover the whole menu, and the menu the credits: only one of them is drawn.
void TFormZAV::Credits2Click() {
    // The credits open first; their pictures are then decoded ahead while the menu's are released.
    credits_->open();
    changePictures(menuPictures(), creditsPictures());
}
// Closing does the same swap the other way round, bringing the menu's pictures back.
void TFormZAV::PanelCreditsClick() {
    credits_->close();
    changePictures(creditsPictures(), menuPictures());
}
// The transition and the roll each have their own timer and only forward to the credits object.
void TFormZAV::TimerScreenTimer() { credits_->transitionTick(); }
void TFormZAV::TimerTitulkyTimer() { credits_->rollTick(); }

std::vector<Picture> TFormZAV::introPictures() const { return {Matrix->picture(), Logo->picture()}; }
// What the strip shows now, and its main text while that is due.
std::vector<Picture> TFormZAV::menuPictures() const {
    // The backdrop and the scrolling text are always included; the main text is added only while
    // the strip has it due, so clicking a song, which lets it go, drops it from later lists.
    std::vector<Picture> pictures{ImageMenuPozadi->picture(), ScrollText->picture()};
    if (strip_->mainTextDue()) pictures.push_back(TextHlavni->picture());
    return pictures;
}
std::vector<Picture> TFormZAV::creditsPictures() const { return {Credits->picture(), Titulky->picture()}; }

// The pictures that have left are released before the coming ones are queued; coming is taken by
// value and moved on, so a temporary list passes through without a copy.
void TFormZAV::changePictures(const std::vector<Picture>& left, std::vector<Picture> coming) {
    decoding_.letGo(left);
    decoding_.decodeAhead(std::move(coming));
}

}  // namespace zav
