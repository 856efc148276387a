/*
 * Drives the whole game without a person: a coroutine picks minigames from the menu, plays random
 * actions in them and returns home. Frame resumes the script once per game frame, and the loops
 * count their time with the frame length it stores. Actions that move a wallet, a list or a pet
 * count are bracketed by Begin and End; the terms between them hold the stored value before and
 * the value expected after. Terms have to be built before the tap that pays, because building them
 * reads the preferences store. Waits report through the shared m_met flag, which the next wait
 * overwrites.
 */
#include "tests/endtoend/AutoPlayer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/InventoryPetItem.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/SkinShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Data/WingDisplayData.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggsData.h"
#include "game/Eggs/EggsManager.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/GameManager.h"
#include "game/Maps/TeleportLocation.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/Pet/InventoryListDisplayPopup.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetBag.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "game/PurchasableZone/UnlockSkinPopup.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "game/UI/FreePopup.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemData_SO.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "game/UI/TeleportPopup.h"
#include "game/UI/UIHome.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/Maps.h"
#include "scenes/prefabs/PetBagPopup.h"
#include "scenes/prefabs/RewardPopups.h"
#include "scenes/prefabs/TouchControls.h"
#include "tests/support/StickAim.h"
#include "utilities/UI/BasePopup.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Prefs = IdleGameBase_PrefData;
using State = VezezIvuDido_DataController;

// Where pointer 0 goes down for the stick. Push adds its offset to this point, so kForward puts
// the finger at (200, 500).
constexpr Vector2 kThumb{200.0f, 300.0f};
constexpr Vector2 kForward{0.0f, 200.0f};
// Game seconds an ad may take before the driver gives up on it; the stand-ins answer in real time.
constexpr double kAdSeconds = 20.0;

bool InScene(const std::string& name) { return SceneManager::GetActiveScene().name == name; }

PreferencesStore& Store() { return PlayerPrefs::Store(); }

// First popup of type T that is showing, or null when none is. Callers take null to mean that the
// action cannot go on.
template <class T>
T* Shown() {
    for (T* popup : FindObjectsOfType<T>()) {
        if (popup->isShow) {
            return popup;
        }
    }
    return nullptr;
}

// Finds a pet's id by address, so the pointer must point into m_petItems itself; a copy of a pet
// gives -1. The third element gives 2, the number that goes into the pet_amount keys. Missing data
// also gives -1.
int PetId(const PetItem* pet) {
    const State* state = State::Instance.get();
    if (!state || !state->m_petData || !pet) {
        return -1;
    }
    const auto& pets = state->m_petData->m_petItems;
    for (size_t i = 0; i < pets.size(); ++i) {
        if (&pets[i] == pet) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// One generator feeds both Uniform and Pick, so an added or removed draw shifts all the decisions
// that come after it.
AutoPlayer::AutoPlayer(uint32_t seed, double secondsPerSwitch, Printer print)
    : m_random(seed), m_secondsPerSwitch(secondsPerSwitch), m_print(std::move(print)) {}

float AutoPlayer::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }

// Gives 0 to count - 1. A count of 0 still gives 0, so callers that index a list with the result
// check first that it is not empty.
int AutoPlayer::Pick(int count) { return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(m_random); }

// The frame length and clock are set before the script resumes, so a loop that adds m_frameSeconds
// after OneFrame counts the frame it has just been woken for. When the script has nothing left to
// resume, a new Play takes its place.
void AutoPlayer::Frame(double seconds) {
    m_frameSeconds = seconds;
    m_time += seconds;
    if (!m_script.Resume()) {
        m_script = Play();
    }
}

// Joins the counts that End collected, for example "3 climb, 1 hatch". Actions that ended without
// their result are not in it.
std::string AutoPlayer::ActionSummary() const {
    std::string out;
    for (const auto& [kind, count] : m_actions) {
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", count, kind);
    }
    return out.empty() ? "no economy actions" : out;
}

// ---- The way through the game -------------------------------------------------------------------------------

Script AutoPlayer::Play() {
    // Enter reads the menu's buttons, so the menu has to be up before the first pick and again
    // after each trip home.
    co_await ReachHome();
    while (true) {
        co_await Enter(Pick(3));
        // Still -1 when Enter gave up, for instance on a locked minigame. The round then goes
        // straight to GoHome, and the pause in ReachHome keeps the loop handing frames back to the
        // game.
        if (m_minigame >= 0) {
            co_await PlayMinigame();
        }
        co_await GoHome();
        co_await ReachHome();
    }
}

Script AutoPlayer::ReachHome() {
    // The scene name alone is not enough: the home UI must exist and have its buttons. A timeout
    // is not acted on here, because Enter checks the scene and UI again.
    co_await WaitFor(
        [] {
            return InScene(BuildList::kMenuScene) && HomeUIController::Instance && HomeUIController::Instance->uiHome &&
                   !HomeUIController::Instance->uiHome->miniGameButtons.empty();
        },
        60.0, true);
    co_await Wait(0.5);
}

Script AutoPlayer::Enter(int minigame) {
    // Cleared first and set only once the scene is up and the player found, so each early return
    // leaves -1 for Play to see.
    m_minigame = -1;
    ForgetPlayer();
    if (!InScene(BuildList::kMenuScene) || !HomeUIController::Instance || !HomeUIController::Instance->uiHome) {
        co_return;
    }
    const auto& entries = HomeUIController::Instance->uiHome->miniGameButtons;
    if (static_cast<size_t>(minigame) >= entries.size() || entries[static_cast<size_t>(minigame)]->isLocked) {
        co_return;
    }
    // Copied before the tap, because the wait below needs the name when the menu that owns the
    // button may already be gone.
    const std::string scene = entries[static_cast<size_t>(minigame)]->sceneGameName;
    if (!Tap(entries[static_cast<size_t>(minigame)]->buttonMiniGame.get())) {
        co_return;
    }
    // Both the scene and a player controller are needed, since FindPlayer runs soon after.
    co_await WaitFor([&] { return InScene(scene) && FindObjectOfType<KuboStateController>(); }, 15.0);
    if (!m_met) {
        co_return;
    }
    ++m_switches;
    // Every key the scene writes is its own minigame's.
    const int playing = GameManager::Instance ? GameManager::Instance->miniGameIndex : -1;
    // Compares the running minigame and the index that goes into the preference keys with the
    // button that was tapped. A mismatch is printed and play goes on.
    if (playing != minigame || Prefs::m_currentMinigame != minigame) {
        m_print(fmt::format("broken: entered minigame {} as {}, its keys under {}", minigame, playing,
                            Prefs::m_currentMinigame));
    }
    // The loading panel fades out over the scene.
    co_await Wait(2.0);
    FindPlayer();
    m_minigame = minigame;
    // The outcome is not read: PlayMinigame waits for stable ground again before each action.
    co_await WaitFor([&] { return motor && motor->GroundingStatus.IsStableOnGround; }, 3.0);
}

Script AutoPlayer::GoHome() {
    // The stick is released before anything else, so no finger stays down across the change of
    // scene.
    Lift();
    if (InScene(BuildList::kMenuScene)) {
        co_return;
    }
    // Popups are closed before the settings popup is opened, because the way home is the button
    // inside that one.
    co_await CloseOpenPopups();
    if (TapNamed("Settings Button")) {
        co_await OneFrame();
        auto* popup = HomeUIController::Instance
                          ? dynamic_cast<SettingPopup*>(HomeUIController::Instance->settingPopup.get())
                          : nullptr;
        if (popup && Tap(popup->m_buttonHome.get())) {
            co_await WaitFor([] { return InScene(BuildList::kMenuScene); }, 15.0);
        }
    }
    ForgetPlayer();
    if (!InScene(BuildList::kMenuScene)) {
        // Nothing a player could press led home: the next minigame starts from wherever the game is.
        co_await Wait(1.0);
    }
}

Script AutoPlayer::PlayMinigame() {
    // Between half and one and a half times the set length: with 60 seconds per switch, a stay
    // lasts 30 to 90 game seconds.
    const double seconds = Uniform(0.5f, 1.5f) * m_secondsPerSwitch;
    // Remembered so that the loop ends as soon as an action or the game itself leaves this scene.
    const std::string scene = SceneManager::GetActiveScene().name;
    double spent = 0.0;
    while (spent < seconds && InScene(scene)) {
        const double before = m_time;
        // On the ground with no payout under way, so that nothing but the action moves the wallets.
        co_await WaitFor([&] { return In(normal) && motor && motor->GroundingStatus.IsStableOnGround; }, 5.0);
        // Gives 0 to 16. Rolls 0 to 4 earn, so 5 rounds in 17 on average; 5 and 6 both hatch,
        // which doubles that chance; 16 falls to the default and runs about. A new case needs a
        // larger count here, or it takes its share from RunAbout.
        const int roll = Pick(17);
        if (roll < 5) {
            if (scene == ClimbAndJump::kSceneName) {
                co_await Climb();
            } else if (scene == Slide::kSceneName) {
                co_await Slide();
            } else {
                co_await Fly();
            }
        } else {
            switch (roll) {
            case 5: co_await HatchEgg(); break;
            case 6: co_await HatchEgg(); break;
            case 7: co_await BuySkin(); break;
            case 8: co_await BuyWing(); break;
            case 9: co_await BuyMap(); break;
            case 10: co_await ClaimTimedReward(); break;
            case 11: co_await Spin(); break;
            case 12: co_await BuySpins(); break;
            case 13: co_await TakeFreeOffer(); break;
            case 14: co_await CraftPets(); break;
            case 15: co_await BuyInZone(); break;
            default: co_await RunAbout(Uniform(1.0f, 6.0f)); break;
            }
        }
        // A popup left open by one action would be in the way of the next, so each round clears
        // them, whether the action finished or returned early.
        co_await CloseOpenPopups();
        co_await OneFrame();
        // Charges the round at least one frame, so spent grows and the loop comes to an end even
        // if all the actions return at once.
        spent += std::max(m_time - before, m_frameSeconds);
    }
}

// ---- Earning ---------------------------------------------------------------------------------------------

Script AutoPlayer::Climb() {
    // Earns by walking forward into the climb, holding on for a random time and then jumping off.
    // Each step checks the player's state, because the game can end the climb by itself.
    auto* climb = controller ? controller->GetComponent<SimpleTrussClimb>() : nullptr;
    if (!climb || !In(normal)) {
        co_return;
    }
    co_await WaitFor(
        [&] {
            // WaitFor calls its condition once a frame, so pushing inside it keeps the stick held
            // for as long as the wait lasts.
            Push(kForward);
            return In(climb);
        },
        5.0);
    if (!m_met) {
        Lift();
        co_return;
    }
    // The upper end lies 2 seconds beyond full stamina, so some climbs end in tiredness and others
    // in an earlier jump.
    const double until = Uniform(2.0f, ClimbAndJump::kMaxStamina + 2.0f);
    co_await WaitFor(
        [&] {
            Push(kForward);
            return climb->isTired() || !In(climb);
        },
        until);
    Lift();
    if (auto* offer = Shown<StaminaPopup>()) {
        Tap(offer->btnClose.get());
        co_await Wait(0.5);
    }
    // If the climb is already over there is nothing to jump from. Begin has not been called yet,
    // so no action is left open.
    if (!In(climb)) {
        co_return;
    }
    // Read just before the jump, so that coins gained earlier do not pass for this climb's payout.
    const double before = coins->m_totalMoney;
    // The payout is not predicted, so the action has no terms and End goes by whether the coin
    // total rose.
    Begin("climb", {});
    co_await TapJump();
    co_await WaitFor([&] { return In(normal) && motor->GroundingStatus.IsStableOnGround; }, 30.0);
    co_await Wait(0.2);
    End(coins->m_totalMoney > before);
}

Script AutoPlayer::Slide() {
    // Holds forward through the climb until the slide down starts, then lets go and waits to be
    // back in the normal state. As in Climb, a higher coin total counts as success.
    auto* climb = controller ? controller->GetComponent<SlideClimb>() : nullptr;
    auto* slide = controller ? controller->GetComponent<SlideDown>() : nullptr;
    if (!climb || !slide || !In(normal)) {
        co_return;
    }
    const double before = coins->m_totalMoney;
    co_await WaitFor(
        [&] {
            Push(kForward);
            return In(climb);
        },
        5.0);
    if (!m_met) {
        Lift();
        co_return;
    }
    // Opened only once the climb has started. A walk that never reaches it returns above and
    // leaves no line in the log.
    Begin("slide", {});
    co_await WaitFor(
        [&] {
            Push(kForward);
            return In(slide);
        },
        Slide::kMaxStamina + 2.0);
    Lift();
    if (auto* offer = Shown<StaminaPopup>()) {
        Tap(offer->btnClose.get());
    }
    co_await WaitFor([&] { return In(normal); }, 20.0);
    co_await Wait(0.2);
    End(coins->m_totalMoney > before);
}

Script AutoPlayer::Fly() {
    // Needs the stick only until the run begins; the launch, the stand and the return to normal
    // are then waited for in that order. A wait that times out does not stop the sequence, and the
    // coin total decides at the end.
    auto* run = controller ? controller->GetComponent<SpaceRun>() : nullptr;
    auto* launch = controller ? controller->GetComponent<SpaceJump>() : nullptr;
    auto* stand = controller ? controller->GetComponent<SpaceStand>() : nullptr;
    if (!run || !launch || !stand || !In(normal)) {
        co_return;
    }
    const double before = coins->m_totalMoney;
    co_await WaitFor(
        [&] {
            Push(kForward);
            return In(run);
        },
        8.0);
    Lift();
    if (!m_met) {
        co_return;
    }
    Begin("fly", {});
    co_await WaitFor([&] { return In(launch); }, 10.0);
    co_await WaitFor([&] { return In(stand); }, 45.0);
    // Allows the full respawn time and 2 seconds more before the coins are compared.
    co_await WaitFor([&] { return In(normal); }, FlyToSpace::kRespawnTime + 2.0);
    co_await Wait(0.2);
    End(coins->m_totalMoney > before);
}

Script AutoPlayer::RunAbout(double seconds) {
    Vector2 way{Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)};
    for (double t = 0.0; t < seconds; t += m_frameSeconds) {
        // Drawn once a frame: a new direction comes about every 50 frames, and the jump below
        // about every 100.
        if (Uniform(0.0f, 1.0f) < 0.02f) {
            way = {Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)};
        }
        Push(way * 200.0f);
        if (Uniform(0.0f, 1.0f) < 0.01f) {
            // The stick is let go for the jump. The next Push then only puts the finger down
            // again, and the one after it gives the direction.
            Lift();
            co_await TapJump();
        }
        co_await OneFrame();
    }
    Lift();
}

// ---- Spending ---------------------------------------------------------------------------------------------

Script AutoPlayer::HatchEgg() {
    // Walks to an egg stand, which opens the hatch popup, and buys up to three hatches there. The
    // popup is the sign of arrival; if it does not show within 20 seconds, nothing is bought.
    auto* eggs = FindObjectOfType<EggsManager>();
    auto* popup = FindObjectOfType<HatchEggPopup>(true);
    if (!eggs || !popup || !popup->m_hatcher || !coins || !In(normal)) {
        co_return;
    }
    // Indices into m_eggs of the stands now active. The first has a 0.7 chance outright and also a
    // share of the even draw: with 4 stands that makes 0.7 + 0.3 / 4 = 0.775.
    std::vector<int> stands;
    for (size_t i = 0; i < eggs->m_eggs.size(); ++i) {
        if (eggs->m_eggs[i] && eggs->m_eggs[i]->gameObject().activeInHierarchy()) {
            stands.push_back(static_cast<int>(i));
        }
    }
    if (stands.empty()) {
        co_return;
    }
    // Mostly the first stand, the one a player can afford.
    const int stand = Uniform(0.0f, 1.0f) < 0.7f ? stands.front() : stands[static_cast<size_t>(Pick(stands.size()))];
    const Vector3 at = eggs->m_eggs[static_cast<size_t>(stand)]->transform().position();
    co_await WalkTowards(
        at, [&] { return popup->isShow; }, 20.0);
    if (!popup->isShow) {
        co_return;
    }
    EggHatcher& hatcher = *popup->m_hatcher;
    for (int hatch = 0, hatches = 1 + Pick(3); hatch < hatches && popup->isShow; ++hatch) {
        // Stops when no egg is selected, the coins do not cover the price or the bag is full. A
        // hatch logged in one of these cases would expect changes that the game has no reason to
        // make.
        if (hatcher.currentIndex() < 0 || coins->m_totalMoney < static_cast<double>(hatcher.price()) ||
            PetBag::kSlots <= hatcher.m_inventory->filledCount()) {
            break;
        }
        // Which pet comes out is not known before the tap, so all the egg's candidates go into one
        // term whose total should rise by 1.
        std::vector<int> ids;
        for (int k = 0; k < EggsData::kPetsPerEgg; ++k) {
            ids.push_back(hatcher.CellPetId(k));
        }
        Begin("hatch", {AmountTerm(Prefs::m_coin, -static_cast<double>(hatcher.price())), PetTerm(ids, 0, 1)});
        Tap(popup->m_hatchButton.get());
        // Closes the action straight after the tap, in the same frame, so the price and the pet
        // are compared before the reveal is waited for.
        End();
        co_await WaitFor([&] { return popup->m_doneHatch->gameObject().activeInHierarchy(); }, 5.0);
        if (m_met) {
            popup->m_doneHatch->Press();
            // Press does not go through Tap, so the tap is counted by hand.
            ++m_taps;
        }
        co_await WaitFor([&] { return !popup->inReveal(); }, 3.0);
    }
    if (popup->isShow) {
        Tap(popup->btnClose.get());
    }
    co_await Wait(0.5);
    // Off the stand, so that it does not open again at once.
    const Vector3 away = motor->TransientPosition + (motor->TransientPosition - at) * 2.0f;
    // With the stand at x = 2 and the player at x = 3, away is x = 5, straight on from the stand.
    // The condition is never true, so the walk lasts a second or until it arrives.
    co_await WalkTowards(
        away, [] { return false; }, 1.0);
}

// Returns a random unowned item that the coins can pay for. If there is none, it puts on a random
// owned item and returns null, which callers take as nothing to buy. The caller must have checked
// coins.
PurchasableItemButton* AutoPlayer::PickOrWearOwned(const std::vector<Ref<PurchasableItemButton>>& buttons,
                                                   ButtonEffectLogic* select) {
    std::vector<PurchasableItemButton*> open;
    std::vector<PurchasableItemButton*> owned;
    for (const auto& button : buttons) {
        if (!button || !button->m_shopItemData) {
            continue;
        }
        if (button->m_isPurchased) {
            owned.push_back(button.get());
        } else if (button->m_shopItemData->m_itemPrice <= coins->m_totalMoney) {
            // A price of 0 passes even with an empty wallet, so skins that cost ads instead of
            // coins are among the choices.
            open.push_back(button.get());
        }
    }
    if (!open.empty()) {
        return open[static_cast<size_t>(Pick(open.size()))];
    }
    // Nothing to buy: dress in an item already owned.
    if (!owned.empty()) {
        Tap(owned[static_cast<size_t>(Pick(owned.size()))]->m_selectButton.get());
        // The select button is shared by the whole shop and acts on the chosen item, so the item's
        // own button has to be tapped first.
        Tap(select);
    }
    return nullptr;
}

Script AutoPlayer::BuySkin() {
    if (!TapNamed("Skin Shop Button")) {
        co_return;
    }
    // Gives the popup a frame to show after its button is tapped. The other shops and popups are
    // opened the same way.
    co_await OneFrame();
    auto* shop = Shown<SkinShopListDisplayPopup>();
    if (!shop || !coins) {
        co_return;
    }
    PurchasableItemButton* const picked = PickOrWearOwned(shop->m_buttons, shop->m_selectButton.get());
    if (picked == nullptr) {
        co_return;
    }
    PurchasableItemButton& button = *picked;
    const double price = button.m_shopItemData->m_itemPrice;
    std::vector<ActionTerm> terms;
    // A free skin gets no coin term, since a term with no change would read the same before and
    // after and prove nothing.
    if (price > 0) {
        terms.push_back(AmountTerm(Prefs::m_coin, -price));
    }
    // An ad-only skin needs several ads: the step that unlocks it is the one that moves the list.
    terms.push_back(ListTerm("user_skin_list", button.m_itemId, '1'));
    Tap(button.m_selectButton.get());
    // Taken before the buy tap, so that one more ad counted ends the wait even though the skin is
    // still locked. The list entry has then not moved, and End logs the action as not done.
    const int stepsBefore = button.m_currentAmount;
    Begin("skin", std::move(terms));
    Tap(shop->m_selectButton.get());
    co_await WaitFor([&] { return button.m_isPurchased || button.m_currentAmount > stepsBefore; }, kAdSeconds, true);
    End();
    co_await Wait(0.3);
    // Once the skin is owned, the same button wears it, so it is tapped again unless the purchase
    // already put the skin on.
    if (button.m_isPurchased && State::UserCurrentSkin() != button.m_itemId && shop->isShow) {
        Tap(shop->m_selectButton.get());
    }
}

// Works like BuySkin, but a wing is bought with coins alone, so the wait is short and in game
// time.
Script AutoPlayer::BuyWing() {
    if (!TapNamed("Wing Shop Button")) {
        co_return;
    }
    co_await OneFrame();
    auto* shop = Shown<WingShopListDisplayPopup>();
    if (!shop || !coins) {
        co_return;
    }
    PurchasableItemButton* const picked = PickOrWearOwned(shop->m_buttons, shop->m_selectButton.get());
    if (picked == nullptr) {
        co_return;
    }
    PurchasableItemButton& button = *picked;
    Tap(button.m_selectButton.get());
    Begin("wing", {AmountTerm(Prefs::m_coin, -button.m_shopItemData->m_itemPrice),
                   ListTerm("user_wing_list", button.m_itemId, '1')});
    Tap(shop->m_selectButton.get());
    co_await WaitFor([&] { return button.m_isPurchased; }, 1.0);
    End();
}

Script AutoPlayer::BuyMap() {
    if (!TapNamed(Maps::kButtonName)) {
        co_return;
    }
    co_await OneFrame();
    auto* maps = Shown<TeleportPopup>();
    auto* cups = FindObjectOfType<CupController>();
    if (!maps || !cups) {
        co_return;
    }
    // Unlocked maps are kept apart from those the cups can pay for. Only a purchase is logged;
    // travelling to an owned map changes no value that the log follows.
    std::vector<TeleportItemButtonAddon*> affordable;
    std::vector<TeleportItemButtonAddon*> unlocked;
    for (const auto& entry : maps->m_entries) {
        if (!entry || !entry->m_locationData) {
            continue;
        }
        if (entry->m_locationData->m_isUnlocked) {
            unlocked.push_back(entry.get());
        } else if (static_cast<double>(entry->m_locationData->m_cupsRequired) <= cups->m_totalMoney) {
            affordable.push_back(entry.get());
        }
    }
    if (affordable.empty()) {
        // Travel to a map already owned.
        if (!unlocked.empty()) {
            Tap(unlocked[static_cast<size_t>(Pick(unlocked.size()))]->m_teleportButton.get());
        }
        co_return;
    }
    TeleportItemButtonAddon& entry = *affordable[static_cast<size_t>(Pick(affordable.size()))];
    const auto& list = maps->m_teleportLocations;
    // The stored key uses the place in m_teleportLocations, not the place among the buttons. The
    // third location in minigame 1 has the key map_2_1, which should go from 0 to 1.
    const auto index = std::find(list.begin(), list.end(), entry.m_locationData) - list.begin();
    Begin("map", {AmountTerm(Prefs::m_cup, -static_cast<double>(entry.m_locationData->m_cupsRequired)),
                  IntTerm(fmt::format("map_{}_{}", index, Prefs::m_currentMinigame), 0, 1)});
    Tap(entry.m_teleportButton.get());
    End();
}

Script AutoPlayer::ClaimTimedReward() {
    if (!TapNamed(RewardPopups::kRewardsButtonName)) {
        co_return;
    }
    co_await OneFrame();
    auto* rewards = Shown<RewardItemManager>();
    if (!rewards) {
        co_return;
    }
    std::vector<RewardItemAddon*> due;
    for (const auto& item : rewards->m_items) {
        // A reward can be claimed when its button is ready and it has not been received yet.
        if (item && item->m_canClick && !item->m_received) {
            due.push_back(item.get());
        }
    }
    if (due.empty()) {
        co_return;
    }
    RewardItemAddon& item = *due[static_cast<size_t>(Pick(due.size()))];
    const auto& reward = rewards->m_rewardData->m_rewards.at(static_cast<size_t>(item.m_id));
    std::vector<ActionTerm> terms;
    // A type that RewardTerm does not know adds no term; the claim is then judged by the
    // reward_state entry alone.
    if (auto term = RewardTerm(static_cast<int>(reward.m_infoType.m_type), reward.m_amount, reward.m_petId)) {
        terms.push_back(std::move(*term));
    }
    // The last reward of the hour starts the next hour's list.
    terms.push_back(ListTerm("reward_state", item.m_id, rewards->total > 1 ? '2' : '0'));
    Begin("reward", std::move(terms));
    Tap(item.m_button.get());
    // Waits until all the terms hold their expected value, the same test End makes. If that takes
    // more than 5 seconds, End reports what the store holds by then.
    co_await WaitFor(
        [&] {
            for (const ActionTerm& term : m_openTerms) {
                if (!term.Same(term.Read(Store()), term.after)) {
                    return false;
                }
            }
            return true;
        },
        5.0);
    End();
}

Script AutoPlayer::Spin() {
    if (!TapNamed(RewardPopups::kSpinButtonName)) {
        co_return;
    }
    co_await OneFrame();
    auto* spin = Shown<LuckySpin>();
    if (!spin || spin->m_isSpinning || LuckySpin::SpinsLeft() <= 0 || !spin->m_rewardData) {
        co_return;
    }
    const int spins = LuckySpin::SpinsLeft();
    // The default of 1 means that a missing spins key counts as one spin left, so spending it
    // should leave 0.
    Begin("spin", {IntTerm(Prefs::Key("spins", Prefs::m_currentMinigame), 1, -1)});
    Tap(spin->m_spin.get());
    // The slot is drawn as the wheel starts and paid when it stops.
    if (spin->m_isSpinning && spin->m_selected < static_cast<int>(spin->m_rewardData->m_rewards.size())) {
        const auto& reward = spin->m_rewardData->m_rewards[static_cast<size_t>(spin->m_selected)];
        // The prize becomes known only after the tap, so its term joins the open action late. It
        // must still be read before the wheel stops and pays, or its before value would already
        // include the prize.
        if (auto term = RewardTerm(static_cast<int>(reward.m_infoType.m_type), reward.m_amount, reward.m_petId)) {
            Also({std::move(*term)});
        }
    }
    co_await WaitFor([&] { return !spin->m_isSpinning; }, 10.0);
    co_await Wait(0.5);
    End(LuckySpin::SpinsLeft() < spins);
}

Script AutoPlayer::BuySpins() {
    if (!TapNamed(RewardPopups::kSpinButtonName)) {
        co_return;
    }
    co_await OneFrame();
    auto* spin = Shown<LuckySpin>();
    if (!spin || spin->m_isSpinning) {
        co_return;
    }
    // Both branches tap the same button. Short of gems, the tap leads to the free offer, and
    // AcceptOffer logs an action of its own instead of a purchase.
    if (Stored(Prefs::m_gems) < spin->m_gemCost) {
        // Refused: the wallet offers free gems for an ad.
        Tap(spin->m_getMoreSpins.get());
        co_await OneFrame();
        if (auto* offer = Shown<FreePopup>()) {
            co_await AcceptOffer(*offer);
        }
        co_return;
    }
    Begin("spins", {AmountTerm(Prefs::m_gems, -spin->m_gemCost),
                    IntTerm(Prefs::Key("spins", Prefs::m_currentMinigame), 1, LuckySpin::kSpinsPerPurchase)});
    Tap(spin->m_getMoreSpins.get());
    End();
}

Script AutoPlayer::TakeFreeOffer() {
    if (!TapNamed(RewardPopups::kFreeButtonName)) {
        co_return;
    }
    co_await OneFrame();
    if (auto* offer = Shown<FreePopup>()) {
        co_await AcceptOffer(*offer);
    }
}

// Accepts the offer on show and waits for its ad. An offer of a type without a term is left alone,
// because its result could not be checked.
Script AutoPlayer::AcceptOffer(FreePopup& popup) {
    FreePopup* offer = &popup;
    const RewardInfo& reward = offer->currentOffer();
    auto term = RewardTerm(static_cast<int>(reward.m_infoType.m_type), reward.m_amount, reward.m_petId);
    if (!term) {
        co_return;
    }
    Begin("offer", {*term});
    Tap(offer->m_acceptButton.get());
    // Begin was given exactly one term, so the first is enough. The ad answers in real time, so
    // the wait sleeps between frames.
    co_await WaitFor(
        [&] { return m_openTerms.front().Same(m_openTerms.front().Read(Store()), m_openTerms.front().after); },
        kAdSeconds, true);
    End();
}

Script AutoPlayer::CraftPets() {
    if (!TapNamed(PetBagPopup::kOpenButtonName)) {
        co_return;
    }
    co_await OneFrame();
    auto* bag = Shown<InventoryListDisplayPopup>();
    if (!bag || !bag->m_bag) {
        co_return;
    }
    const auto& slots = bag->buttons();
    for (size_t position = 0; position < slots.size(); ++position) {
        const InventoryPetItem* stack = slots[position] ? slots[position]->m_petItemData : nullptr;
        // The stack must be large enough to craft from and below the top level, or there is no
        // next level to make.
        if (!stack || stack->m_amount < PetBag::kCraftAmount || stack->m_level >= PetBag::kMaxLevel) {
            continue;
        }
        const int id = PetId(stack->m_petItem);
        if (id < 0) {
            continue;
        }
        Tap(slots[position]->m_selectButton.get());
        // Crafting uses up kCraftAmount pets of one level and gives one of the next: from a stack
        // at level 0, the level 0 count falls by kCraftAmount and the level 1 count rises by 1.
        Begin("craft", {PetTerm({id}, stack->m_level, -PetBag::kCraftAmount), PetTerm({id}, stack->m_level + 1, 1)});
        Tap(bag->m_craftButton.get());
        End();
        // One craft per visit, because the tap can change the very stacks this loop walks through.
        break;
    }
}

Script AutoPlayer::BuyInZone() {
    // Pet, wing and skin zones go into one list through their base type, so a random pick can fall
    // on any active one.
    std::vector<BasePurchasableZone*> zones;
    const auto collect = [&zones](const auto& found) {
        for (auto* zone : found) {
            if (zone->gameObject().activeInHierarchy()) {
                zones.push_back(zone);
            }
        }
    };
    collect(FindObjectsOfType<PetPurchasableZone>());
    collect(FindObjectsOfType<WingPurchasableZone>());
    collect(FindObjectsOfType<SkinPurchasableZone>());
    if (zones.empty() || !coins || !In(normal)) {
        co_return;
    }
    // Only the position is kept; it serves both for walking there and for stepping away
    // afterwards.
    const Vector3 at = zones[static_cast<size_t>(Pick(zones.size()))]->transform().position();
    co_await WalkTowards(
        at, [] { return Shown<UnlockPetPopup>() || Shown<UnlockWingPopup>() || Shown<UnlockSkinPopup>(); }, 20.0);
    // The popup that opened decides what is bought, not the zone that was picked, since the walk
    // may cross another zone first. If none opened, the code goes on to the step away.
    if (auto* popup = Shown<UnlockPetPopup>(); popup && popup->m_petData && popup->m_petZone) {
        const double price = popup->m_petData->m_gemPrice;
        // Skips the purchase when gems are short or the bag is full, so that no action is opened
        // that cannot complete.
        if (Stored(Prefs::m_gems) >= price &&
            !(popup->m_inventory && popup->m_inventory->filledCount() >= PetBag::kSlots)) {
            Begin("petzone", {AmountTerm(Prefs::m_gems, -price), PetTerm({popup->m_petZone->ItemId()}, 0, 1)});
            Tap(popup->m_buyWithGemButton.get());
            End();
            // The pet shows in the hatch popup's reveal.
            auto* reveal = FindObjectOfType<HatchEggPopup>(true);
            co_await WaitFor([&] { return reveal && reveal->m_doneHatch->gameObject().activeInHierarchy(); }, 5.0);
            if (m_met) {
                reveal->m_doneHatch->Press();
                ++m_taps;
            }
        }
    } else if (auto* wing = Shown<UnlockWingPopup>(); wing && wing->m_currentWingData && wing->m_currentWingAdAmount) {
        const double price = wing->m_currentWingData->m_gemPrice;
        // With enough gems the tap is logged as a purchase. Otherwise it is made without a log
        // entry, only to bring up the offer.
        if (Stored(Prefs::m_gems) >= price) {
            Begin("wingzone", {AmountTerm(Prefs::m_gems, -price),
                               ListTerm("user_wing_list", wing->m_currentWingAdAmount->ItemId(), '1')});
            Tap(wing->m_buyButton.get());
            End();
        } else if (Tap(wing->m_buyButton.get())) {
            // Refused: the wallet offers free gems for an ad.
            co_await OneFrame();
            if (auto* offer = Shown<FreePopup>()) {
                co_await AcceptOffer(*offer);
            }
        }
    } else if (auto* skin = Shown<UnlockSkinPopup>();
               skin && skin->m_currentSkinShopData && skin->m_currentSkinAdAmount) {
        const double price = skin->m_currentSkinShopData->m_itemPrice;
        if (coins->m_totalMoney >= price) {
            std::vector<ActionTerm> terms;
            if (price > 0) {
                terms.push_back(AmountTerm(Prefs::m_coin, -price));
            }
            const int id = skin->m_currentSkinAdAmount->ItemId();
            terms.push_back(ListTerm("user_skin_list", id, '1'));
            const int steps = skin->m_currentSkinAdAmount->m_currentCnt;
            // The zone and its step count are taken before the tap, so the wait does not depend on
            // what the popup points to while an ad plays.
            SkinPurchasableZone* zone = skin->m_currentSkinAdAmount.get();
            Begin("skinzone", std::move(terms));
            Tap(skin->m_buyButton.get());
            // Ends on the unlock or on one more ad counted, whichever comes first, as in BuySkin.
            co_await WaitFor(
                [&] { return State::Instance && (State::Instance->IsSkinUnlocked(id) || zone->m_currentCnt > steps); },
                kAdSeconds, true);
            End();
        }
    }
    co_await CloseOpenPopups();
    // Off the zone, so that it does not open again at once.
    if (motor) {
        const Vector3 away = motor->TransientPosition + (motor->TransientPosition - at) * 2.0f;
        co_await WalkTowards(
            away, [] { return false; }, 1.0);
    }
}

// ---- Helpers ----------------------------------------------------------------------------------------------

Script AutoPlayer::Wait(double seconds) {
    // Counts game time: at 60 frames a second, half a second takes about 30 frames. Zero seconds
    // returns without giving up a frame.
    for (double t = 0.0; t < seconds; t += m_frameSeconds) {
        co_await OneFrame();
    }
}

// Tests the condition once a frame until it holds or the game time runs out, and leaves the answer
// in m_met. Callers read m_met before they wait again. Conditions may have side effects, such as
// holding the stick.
Script AutoPlayer::WaitFor(std::function<bool()> condition, double seconds, bool realTime) {
    m_met = false;
    for (double t = 0.0; t < seconds; t += m_frameSeconds) {
        if (condition()) {
            m_met = true;
            co_return;
        }
        // Game time can run much faster than the clock, and ads answer by the clock. With the
        // sleep, 20 game seconds at 60 frames a second are 1200 frames and so take at least 1.2
        // real seconds.
        if (realTime) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        co_await OneFrame();
    }
    // One last test, so that a condition met in the final frame still counts.
    m_met = condition();
}

// Steers to a point until done holds, the time runs out or the player arrives. It does not say
// which of these happened, so callers check the popup themselves. The stick is released in each
// case.
Script AutoPlayer::WalkTowards(Vector3 target, std::function<bool()> done, double seconds) {
    for (double t = 0.0; t < seconds && motor && Camera::main(); t += m_frameSeconds) {
        Vector3 to = target - motor->TransientPosition;
        // Height is left out, so a target above or below the player can still be reached. The
        // limit is a squared distance: 0.01 means 0.1 units.
        to.y = 0.0f;
        if (Vec3::Dot(to, to) < 0.01f) {
            break;
        }
        // Worked out again each frame, because the direction changes as the player moves.
        Push(StickTowards(motor->TransientPosition, target) * 200.0f);
        co_await OneFrame();
        if (done()) {
            break;
        }
    }
    Lift();
}

Script AutoPlayer::TapJump() {
    const TouchControlsSettings controls;
    // Uses pointer 1, since pointer 0 belongs to the stick. Down and up come in different frames,
    // so the button is held for a whole frame.
    EventSystem::InjectPointerDown(1, controls.jumpButtonPosition);
    ++m_taps;
    co_await OneFrame();
    EventSystem::InjectPointerUp(1, controls.jumpButtonPosition);
    co_await OneFrame();
}

Script AutoPlayer::CloseOpenPopups() {
    Lift();
    for (int attempt = 0; attempt < 4; ++attempt) {
        bool closed = false;
        for (BasePopup* popup : FindObjectsOfType<BasePopup>()) {
            if (popup->isShow && popup->btnClose && Tap(popup->btnClose.get())) {
                closed = true;
            }
        }
        if (!closed) {
            co_return;
        }
        co_await Wait(0.6);
    }
}

// Calls the click handlers directly, without a pointer event, so they have run by the time it
// returns. A missing or inactive button gives false and is not counted.
bool AutoPlayer::Tap(ButtonEffectLogic* button) {
    if (!button || !button->gameObject().activeInHierarchy()) {
        return false;
    }
    button->onClick.Invoke();
    ++m_taps;
    return true;
}

bool AutoPlayer::TapNamed(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    return object && Tap(object->GetComponent<ButtonEffectLogic>());
}

// The first call only puts the finger down at kThumb and ignores the offset; the next one moves
// it. The stick therefore needs a call in each of at least two frames before it points anywhere.
void AutoPlayer::Push(const Vector2& offset) {
    if (!m_thumbDown) {
        EventSystem::InjectPointerDown(0, kThumb);
        m_thumbDown = true;
        m_thumbAt = kThumb;
        return;
    }
    m_thumbAt = kThumb + offset;
    EventSystem::InjectPointerMove(0, m_thumbAt);
}

// Does nothing when the finger is already up, so it can be called freely. The release comes at the
// last position sent.
void AutoPlayer::Lift() {
    if (m_thumbDown) {
        EventSystem::InjectPointerUp(0, m_thumbAt);
        m_thumbDown = false;
    }
}

// ---- The action log ---------------------------------------------------------------------------------------

void AutoPlayer::Begin(const std::string& kind, std::vector<ActionTerm> terms) {
    // One action is open at a time: its kind and terms stay in members until End reads them. The
    // id goes up by one here, and the later lines for the action carry the same id.
    m_openKind = kind;
    m_openTerms = std::move(terms);
    m_opened = true;
    m_print(ActionLine::Begin(++m_actionId, kind, m_openTerms));
}

// Adds terms to the action Begin opened, under the same id, so End checks them together with the
// first ones.
void AutoPlayer::Also(std::vector<ActionTerm> terms) {
    m_print(ActionLine::Also(m_actionId, terms));
    m_openTerms.insert(m_openTerms.end(), terms.begin(), terms.end());
}

// Reads each term's stored value again and calls the action done when all hold their expected
// value. With 100 coins, a price of 40 and 2 pets, done means 60 coins and 3 pets. Without an open
// action it does nothing.
void AutoPlayer::End(bool happened) {
    if (!m_opened) {
        return;
    }
    m_opened = false;
    bool allAfter = true;
    bool anyBefore = false;
    bool anyAfter = false;
    std::string states;
    for (const ActionTerm& term : m_openTerms) {
        const std::string value = term.Read(Store());
        const bool before = term.Same(value, term.before);
        const bool after = term.Same(value, term.after);
        allAfter = allAfter && after;
        // Counts only values that match one side and not the other. Finding 60 coins but still 2
        // pets sets both flags, and the action is printed as halfway. A value that matches neither
        // side only makes it not done.
        anyBefore = anyBefore || (before && !after);
        anyAfter = anyAfter || (after && !before);
        states += fmt::format(" {}: {} -> {}, holds {}", term.keys.front(), term.before, term.after, value);
    }
    // With no terms allAfter would be true by default, so the caller's own finding is used
    // instead.
    const bool done = m_openTerms.empty() ? happened : allAfter;
    if (anyBefore && anyAfter) {
        m_print(fmt::format("broken: action {} {} ended halfway:{}", m_actionId, m_openKind, states));
    }
    m_print(ActionLine::End(m_actionId, done));
    if (done) {
        ++m_actions[m_openKind];
    }
}

// Amounts are stored as text under a key for the current minigame; a missing key reads as 0.
double AutoPlayer::Stored(const char* base) {
    return Prefs::ParseAmount(Store().GetString(Prefs::Key(base, Prefs::m_currentMinigame), "0"));
}

// With 500 coins stored and a delta of -120, the term goes from 500 to 380.
ActionTerm AutoPlayer::AmountTerm(const char* base, double delta) {
    const double before = Stored(base);
    return ActionTerm::Amount(Prefs::Key(base, Prefs::m_currentMinigame), before, before + delta);
}

// Follows one character of a stored list, the one at the item's position. The '0' is only a
// placeholder; the before value is replaced with what the store holds now.
ActionTerm AutoPlayer::ListTerm(const char* base, int position, char after) {
    ActionTerm term = ActionTerm::Char(Prefs::Key(base, Prefs::m_currentMinigame), position, '0', after);
    term.before = term.Read(Store());
    return term;
}

// The default goes into the term as well as the first read, so a key that has not been written yet
// counts the same before and after.
ActionTerm AutoPlayer::IntTerm(const std::string& key, int defaultValue, int delta) {
    const int before = Store().GetInt(key, defaultValue);
    return ActionTerm::Int(key, defaultValue, before, before + delta);
}

// Adds up the stored amounts of the given pets at one level. With amounts 2, 0 and 1 and a delta
// of 1, the total should go from 3 to 4, whichever pet was gained. A single id needs no sum and
// becomes a plain integer term.
ActionTerm AutoPlayer::PetTerm(const std::vector<int>& ids, int level, int delta) {
    std::vector<std::string> keys;
    int before = 0;
    for (const int id : ids) {
        keys.push_back(fmt::format("pet_amount_{}_{}_{}", id, level, Prefs::m_currentMinigame));
        before += Store().GetInt(keys.back(), 0);
    }
    if (keys.size() == 1) {
        return ActionTerm::Int(keys.front(), 0, before, before + delta);
    }
    return ActionTerm::Sum(std::move(keys), before, before + delta);
}

// Turns a reward into the change it should make in the store. Coins, gems and cups use the amount;
// a pet ignores it and counts as one more pet at level 0. Other types give nothing, and callers
// either leave the term out or skip the action.
std::optional<ActionTerm> AutoPlayer::RewardTerm(int type, int64_t amount, int petId) {
    switch (static_cast<RewardType>(type)) {
    case RewardType::COIN: return AmountTerm(Prefs::m_coin, static_cast<double>(amount));
    case RewardType::GEM: return AmountTerm(Prefs::m_gems, static_cast<double>(amount));
    case RewardType::CUP: return AmountTerm(Prefs::m_cup, static_cast<double>(amount));
    case RewardType::PET: return PetTerm({petId}, 0, 1);
    }
    return std::nullopt;
}
