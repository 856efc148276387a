/*
 * Builds the interface that stays up across scene loads, as separate root canvases: the home
 * panel, the settings at 15, the loading panels at 20, the notices at 30 and the app popups at 40,
 * a higher number drawing over a lower one. The helpers create the objects and store pointers to
 * them in the component that drives them. Build runs the helpers, marks the roots to survive, and
 * last hands the parts to a HomeUIController on the home canvas. The list starts empty: its
 * entries are made later, through a callback stored in the UIHome component.
 */
#include "scenes/MainMenu/HomeInterface.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/UI/ForceUpdatePopup.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/NoInternetPopup.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/UIHome.h"
#include "scenes/prefabs/SceneAudio.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "scenes/prefabs/UIKit.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UILoading.h"
#include "utilities/UI/UINotify.h"

#include <string>

namespace HomeInterface {
namespace {

// The reference canvas is 720 x 1280, y up from the bottom.
constexpr Vector2 kTop(0.5f, 1.0f);
constexpr Vector2 kCentre(0.5f, 0.5f);
constexpr float kEntryHeight = 170.0f;
constexpr float kEntryGap = 24.0f;
constexpr float kListTop = 250.0f;
constexpr int kNoticeSlots = 3;

// The home screen's colours, by their names in the look table.
struct HomeColors {
    Color sky = Look::ColorOf("ui.home");
    Color card = Look::ColorOf("ui.card");
    Color ink = Look::ColorOf("ui.ink");
    Color white = Look::ColorOf("ui.text");
    Color gold = Look::ColorOf("gold");
    Color green = Look::ColorOf("ui.accent");
    Color shade = Look::ColorOf("ui.shade");
    Color grey = Look::ColorOf("ui.muted");
    Color locked = Look::ColorOf("ui.locked");
    Color textShadow = Look::ColorOf("ui.textShadow");
};

// Reads the look table on the first call and keeps the copies for the rest of the run. The table
// is therefore not needed during static initialization, and a colour changed in it after that call
// does not reach this interface.
const HomeColors& Colors() {
    static const HomeColors colors;
    return colors;
}

using UIKit::Backdrop;
using UIKit::FullScreen;
using UIKit::Label;
using UIKit::LabelNode;
using UIKit::Node;
using UIKit::Paint;
using UIKit::PushButton;
using UIKit::Rect;

// One entry of the list; its badges start hidden, as the list expects.
GameObject* BuildEntry(Transform* parent) {
    GameObject* entry = UI::CreateObject("MiniGameButton", parent);
    Rect(*entry).SetSizeDelta(Vector2(640.0f, kEntryHeight));
    Paint(*entry, Colors().card, true);
    auto* button = entry->AddComponent<ButtonEffectLogic>();
    Transform& at = entry->transform();

    // Icon and texts are anchored to the middle of the left edge. The icon, 130 wide around x =
    // 95, covers 30 to 160; the name (420 around 380) and the number (260 around 300) both begin
    // at 170, so they form one column beside it.
    GameObject* icon = Node("Icon", at, Vector2(0.0f, 0.5f), Vector2(95.0f, 0.0f), Vector2(130.0f, 130.0f));
    auto* iconImage = Paint(*icon, Colors().grey);
    Text* name = LabelNode("Name", at, Vector2(0.0f, 0.5f), Vector2(380.0f, 28.0f), Vector2(420.0f, 60.0f), "", 40.0f,
                           Colors().ink, TextAnchor::MiddleLeft);
    Text* online = LabelNode("Online", at, Vector2(0.0f, 0.5f), Vector2(300.0f, -32.0f), Vector2(260.0f, 44.0f), "",
                             30.0f, Colors().green, TextAnchor::MiddleLeft);
    // Under the number, so an entry that shows no number shows no caption either.
    LabelNode("OnlineCaption", online->transform(), Vector2(0.5f, 0.5f), Vector2(205.0f, 0.0f), Vector2(170.0f, 44.0f),
              "online", 26.0f, Colors().grey, TextAnchor::MiddleLeft);

    // Badge holder > badge row > badges: the list hides the holder of a locked entry.
    GameObject* holder = Node("Badges", at, Vector2(1.0f, 1.0f), Vector2(-95.0f, -22.0f), Vector2(170.0f, 40.0f));
    // The badges made in this row share one rectangle, so what the player sees there depends on
    // which of them is active, not on where they stand.
    GameObject* row = FullScreen("BadgeRow", holder->transform());
    GameObject* mostPlayer = FullScreen("MostPlayed", row->transform());
    Paint(*mostPlayer, Colors().gold);
    Label(*FullScreen("Label", mostPlayer->transform()), "TOP", 26.0f, Colors().ink);
    GameObject* newGame = FullScreen("New", row->transform());
    Paint(*newGame, Colors().green);
    Label(*FullScreen("Label", newGame->transform()), "NEW", 26.0f, Colors().white);
    GameObject* completed = FullScreen("Completed", row->transform());
    // A child of the entry itself, not of the badge holder: hiding the holder for a locked entry
    // would otherwise hide this cover with it.
    GameObject* comingSoon = FullScreen("ComingSoon", at);
    Paint(*comingSoon, Colors().locked);
    Label(*Node("Label", comingSoon->transform(), Vector2(1.0f, 0.5f), Vector2(-140.0f, 20.0f), Vector2(260.0f, 60.0f)),
          "COMING SOON", 30.0f, Colors().white);
    for (GameObject* badge : {mostPlayer, newGame, completed, comingSoon}) {
        badge->SetActive(false);
    }

    auto* entryButton = entry->AddComponent<MiniGameButton>();
    entryButton->buttonMiniGame = button;
    entryButton->mostPlayer = mostPlayer;
    entryButton->newGame = newGame;
    entryButton->completed = completed;
    entryButton->comingSoon = comingSoon;
    entryButton->gameNameText = name;
    entryButton->countOnlineText = online;
    entryButton->gameIconImage = iconImage;
    return entry;
}

UIHome* BuildHomePanel(Transform& canvas) {
    GameObject* panel = FullScreen("UIHome", canvas);
    Backdrop(*panel, Colors().sky);
    LabelNode("Title", panel->transform(), kTop, Vector2(0.0f, -110.0f), Vector2(600.0f, 110.0f), "<b>sky</b>truss",
              84.0f, Colors().white)
        ->SetShadow(Colors().textShadow, Vector2(3.0f, -5.0f));
    LabelNode("Subtitle", panel->transform(), kTop, Vector2(0.0f, -185.0f), Vector2(600.0f, 50.0f), "Pick a game",
              34.0f, Colors().white)
        ->SetShadow(Colors().textShadow);
    ButtonEffectLogic* settings = PushButton("SettingsButton", panel->transform(), Vector2(1.0f, 1.0f),
                                             Vector2(-70.0f, -70.0f), Vector2(90.0f, 90.0f), "", "ui.ink");
    UIKit::Icon(*Node("Icon", settings->transform(), kCentre, Vector2(0.0f), Vector2(70.0f, 70.0f)),
                SettingsPopup::kGearIcon);
    GameObject* list = FullScreen("MiniGames", panel->transform());
    auto* home = panel->AddComponent<UIHome>();
    home->buttonSetting = settings;
    home->miniGameParent = &list->transform();
    // Entries stack from the top of the list, in registry order.
    home->miniGameButton = [](Transform* parent) {
        // The callback captures nothing, so it stays valid after this function returns. BuildEntry
        // only sizes the entry; its place in the list is set below.
        GameObject* entry = BuildEntry(parent);
        // The new entry is already a child of the list here, so its own index is the count less
        // one: 0 for the first. Anything else parented to the list would shift the entries down.
        const int index = static_cast<int>(parent ? parent->childCount() - 1 : 0);
        // Positions are entry centres, measured down from the top. Entry 0 sits at -250 - 85 =
        // -335, and each later one is 170 + 24 = 194 lower, so entry 1 is at -529 and entry 2 at
        // -723.
        Rect(*entry).Place(kTop, Vector2(0.0f, -kListTop - kEntryHeight * 0.5f - index * (kEntryHeight + kEntryGap)),
                           Vector2(640.0f, kEntryHeight));
        return entry;
    };
    return home;
}

UILoading* BuildLoading() {
    GameObject* canvas = UI::CreateCanvas("LoadingPanels", 20);
    GameObject* panel = FullScreen("UILoading", canvas->transform());
    // Switched off before UILoading is added, so the component begins on an inactive object. The
    // background inside is off as well: both must be on before the caption and the bar show.
    panel->SetActive(false);
    auto* loading = panel->AddComponent<UILoading>();
    GameObject* background = FullScreen("BgPlay", panel->transform());
    loading->bgPlay = Backdrop(*background, Colors().sky, true);
    background->SetActive(false);
    LabelNode("Caption", background->transform(), kCentre, Vector2(0.0f, 60.0f), Vector2(600.0f, 80.0f), "Loading...",
              48.0f, Colors().white);
    GameObject* track =
        Node("BarTrack", background->transform(), kCentre, Vector2(0.0f, -40.0f), Vector2(560.0f, 36.0f));
    Paint(*track, Color{1.0f, 1.0f, 1.0f, 0.35f});
    GameObject* bar = FullScreen("Bar", track->transform());
    auto* process = Paint(*bar, Colors().gold);
    // The bar keeps the full size of its track and is revealed by its fill amount, from 0 to 1;
    // resizing it is not needed to show progress.
    process->SetType(ImageType::Filled);
    process->SetFillMethod(FillMethod::Horizontal);
    process->SetFillAmount(0.0f);
    loading->process = process;
    // The fade hangs on the canvas beside the panel, not inside it, so it can show while the panel
    // is off. It begins fully transparent and inactive.
    GameObject* fade = FullScreen("Fade", canvas->transform());
    loading->loadingFadeImage = Backdrop(*fade, Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    fade->SetActive(false);
    loading->loadingHalfDuration = 0.3f;
    return loading;
}

UINotify* BuildNotices() {
    GameObject* canvas = UI::CreateCanvas("Notices", 30);
    auto* notify = canvas->AddComponent<UINotify>();
    // Slots are 80 apart and 66 high, which leaves 14 between them: -260, -340, -420. Text and
    // slot are appended in the same pass, so an index means the same notice in both lists; keep
    // the two in step.
    for (int i = 0; i < kNoticeSlots; ++i) {
        GameObject* slot = Node("Notice" + std::to_string(i), canvas->transform(), kTop,
                                Vector2(0.0f, -260.0f - 80.0f * static_cast<float>(i)), Vector2(620.0f, 66.0f));
        Paint(*slot, Colors().shade);
        notify->txtNotifies.emplace_back(Label(*FullScreen("Text", slot->transform()), "", 30.0f, Colors().white));
        notify->notifies.emplace_back(slot);
        slot->SetActive(false);
    }
    return notify;
}

// A dimmed screen with a card: title, message and one button; the popup's body is the card's canvas group.
template <typename Popup>
Popup* BuildAppPopup(Transform& canvas, const std::string& name, const std::string& title, const std::string& message,
                     const std::string& buttonText, ButtonEffectLogic*& button) {
    // The root holds the dimmed backdrop and the popup component, and starts hidden. The card is a
    // child with its own canvas group, so the popup can treat its body apart from the backdrop.
    GameObject* root = FullScreen(name, canvas);
    root->SetActive(false);
    Backdrop(*root, Colors().shade, true);
    GameObject* card = Node("Body", root->transform(), kCentre, Vector2(0.0f), Vector2(600.0f, 440.0f));
    Paint(*card, Colors().card, true);
    auto* group = card->AddComponent<CanvasGroup>();
    LabelNode("Title", card->transform(), kTop, Vector2(0.0f, -70.0f), Vector2(540.0f, 70.0f), title, 46.0f,
              Colors().ink);
    Text* text = LabelNode("Message", card->transform(), kCentre, Vector2(0.0f, 10.0f), Vector2(520.0f, 150.0f),
                           message, 30.0f, Colors().grey);
    text->SetWordWrap(true);
    // Handed back through the reference because the popup types name their button field
    // differently (buttonForce, btnWifi). The one field this template asks of a popup type is
    // main.
    button = PushButton("Button", card->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, 80.0f), Vector2(320.0f, 90.0f),
                        buttonText, "ui.accent");
    auto* popup = root->AddComponent<Popup>();
    popup->main = group;
    return popup;
}
}  // namespace

// Call this once per run. It does not look for an earlier copy itself; MainMenu::Build checks
// HomeUIController::Instance before calling.
HomeUIController& Build() {
    GameObject* canvas = UI::CreateCanvas(kRootName);
    DontDestroyOnLoad(canvas);
    UIHome* home = BuildHomePanel(canvas->transform());

    // Each layer is a root canvas of its own, sorted above the home panel, and survives with it.
    GameObject* popupCanvas = UI::CreateCanvas("AppPopups", 40);
    DontDestroyOnLoad(popupCanvas);
    ButtonEffectLogic* update = nullptr;
    auto* force =
        BuildAppPopup<ForceUpdatePopup>(popupCanvas->transform(), "ForceUpdatePopup", "Update needed",
                                        "A new version of the game is out. Update to keep playing.", "UPDATE", update);
    force->buttonForce = update;
    ButtonEffectLogic* wifi = nullptr;
    auto* offline = BuildAppPopup<NoInternetPopup>(popupCanvas->transform(), "NoInternetPopup", "No internet",
                                                   "Connect to the internet to keep playing.", "WI-FI", wifi);
    offline->btnWifi = wifi;

    // Above a minigame's in-game canvas and below the loading panels, so the menu and every minigame share it.
    GameObject* settingsCanvas = UI::CreateCanvas("SettingsCanvas", kSettingsSortingOrder);
    DontDestroyOnLoad(settingsCanvas);
    SettingPopup* settings = SettingsPopup::BuildPopup(settingsCanvas->transform(), false);

    UILoading* loading = BuildLoading();
    // The component sits on the panel, so its parent, the canvas, is what must survive; the fade
    // beside the panel goes along with it. UINotify sits on its canvas directly, hence no parent
    // below.
    DontDestroyOnLoad(loading->gameObject().parentObject());
    UINotify* notices = BuildNotices();
    DontDestroyOnLoad(&notices->gameObject());

    // Added to the home canvas, which already survives scene loads, so the controller lives as
    // long as the panel it drives. The reference returned stays good for as long as that canvas
    // exists.
    auto* controller = canvas->AddComponent<HomeUIController>();
    controller->uiHome = home;
    controller->uiLoading = loading;
    controller->uiNotify = notices;
    controller->noInternetPopup = offline;
    controller->forceUpdatePopup = force;
    controller->settingPopup = settings;
    controller->settingHomeButtonContainer = settings->m_buttonHomeContainer;
    controller->m_mainMenuAudio = AudioClip::Load(SceneAudio::kMenuMusic);
    return *controller;
}

}  // namespace HomeInterface
