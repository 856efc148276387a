/*
 * Builds the timed rewards, lucky spin and free offer popups, together with the side buttons that
 * open them. Build runs three helpers in a fixed order: the rewards manager comes first because
 * the spin and the free popup are both given a reference to it. The wallets and animators come
 * from the HUD, which therefore has to exist beforehand. Each helper returns its popup and stores
 * its button in the shared result. Reward amounts and odds are fixed tables here; the rewards
 * button is opened through the scene menu, the other two through their own listeners.
 */
#include "scenes/prefabs/RewardPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MoneyCalculation/CoinPurchaseAddon.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/UI/ArrowSpin.h"
#include "game/UI/FreePopup.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/RewardNoticeCounter.h"
#include "game/UI/UIMenuButtons.h"
#include "scenes/prefabs/MinigameHud.h"
#include "scenes/prefabs/UIKit.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Tiles per row. Three tiles of 180 with two gaps of 14 take 568 of the 600 wide content, and the
// twelve timed rewards make four rows, 714 of its 740 height.
constexpr int kColumns = 3;
constexpr float kTileWidth = 180.0f;
constexpr float kTileHeight = 168.0f;
constexpr float kTileGap = 14.0f;
// Must match the number of entries in SpinSlots, since the wheel makes one icon, one amount and
// one peg for each slot.
constexpr int kSlots = 8;
constexpr float kWheelSize = 470.0f;
constexpr float kImageDistance = 160.0f;
constexpr float kTextDistance = 100.0f;
constexpr float kPegDistance = 222.0f;

// Makes one table entry. The sprite is looked up by the numeric value of the type, so the order of
// kSprites has to follow RewardType and a new type needs its own entry. The chance stays 0 for
// rewards that are not drawn by odds.
RewardInfo Reward(RewardType type, int64_t amount, int chance = 0) {
    static const char* const kSprites[] = {"coin", "gem", "coin", "cup"};
    RewardInfo info;
    info.m_infoType.m_type = type;
    info.m_infoType.m_sprite = kSprites[static_cast<int>(type)];
    info.m_amount = amount;
    info.m_chance = chance;
    return info;
}

// The hour's rewards grow with the wait: coins early, gems and cups at the longer marks.
std::shared_ptr<const RewardItemData_SO> TimedRewards() {
    auto data = std::make_shared<RewardItemData_SO>();
    data->m_rewards = {
        Reward(RewardType::COIN, 100),  Reward(RewardType::GEM, 5),    Reward(RewardType::COIN, 250),
        Reward(RewardType::GEM, 10),    Reward(RewardType::COIN, 500), Reward(RewardType::CUP, 1),
        Reward(RewardType::COIN, 1000), Reward(RewardType::GEM, 25),   Reward(RewardType::COIN, 2500),
        Reward(RewardType::CUP, 2),     Reward(RewardType::GEM, 50),   Reward(RewardType::COIN, 10000),
    };
    return data;
}

// Eight slots; the chances add up to 100.
std::shared_ptr<const RewardItemData_SO> SpinSlots() {
    auto data = std::make_shared<RewardItemData_SO>();
    data->m_rewards = {
        Reward(RewardType::COIN, 100, 30), Reward(RewardType::GEM, 5, 25),    Reward(RewardType::COIN, 300, 20),
        Reward(RewardType::GEM, 15, 10),   Reward(RewardType::COIN, 1000, 5), Reward(RewardType::CUP, 1, 5),
        Reward(RewardType::GEM, 50, 4),    Reward(RewardType::COIN, 5000, 1),
    };
    return data;
}

Prefab RewardTile() {
    return [](Transform* parent) {
        GameObject* tile = UIKit::Node("Reward", *parent, Vector2(0.5f), Vector2(0.0f), {kTileWidth, kTileHeight});
        UIKit::Paint(*tile, Look::ColorOf("ui.home"), true);
        auto* view = tile->AddComponent<RewardItemAddon>();
        view->m_button = tile->AddComponent<ButtonEffectLogic>();
        view->m_rewardImage =
            UIKit::Icon(*UIKit::Node("Icon", tile->transform(), {0.5f, 1.0f}, {0.0f, -48.0f}, {68.0f, 68.0f}), "coin");
        view->m_amountText = UIKit::LabelNode("Amount", tile->transform(), {0.5f, 0.5f}, {0.0f, -14.0f},
                                              {kTileWidth, 36.0f}, "", 30.0f, Look::ColorOf("ui.text"));
        view->m_countdownText = UIKit::LabelNode("Countdown", tile->transform(), {0.5f, 0.0f}, {0.0f, 26.0f},
                                                 {kTileWidth, 34.0f}, "", 26.0f, Look::ColorOf("gold"));
        // A cover as large as the tile, made as its last child so that it lies over the icon and
        // the texts, and hidden until the reward's view needs it.
        GameObject* tick =
            UIKit::Node("Tick", tile->transform(), Vector2(0.5f), Vector2(0.0f), {kTileWidth, kTileHeight});
        UIKit::Paint(*tick, Look::ColorOf("ui.locked"));
        tick->SetActive(false);
        view->m_tickImage = tick;
        return tile;
    };
}

RewardNoticeCounter* Badge(ButtonEffectLogic& button) {
    // The counter sits on the button rather than on the dot, so hiding the dot does not switch the
    // counter off with it.
    auto* counter = button.gameObject().AddComponent<RewardNoticeCounter>();
    GameObject* dot = UIKit::Node("Badge", button.transform(), {1.0f, 1.0f}, {-10.0f, -10.0f}, {30.0f, 30.0f});
    UIKit::Paint(*dot, Look::ColorOf("ui.alert"));
    dot->SetActive(false);
    counter->m_redNotice = dot;
    return counter;
}

RewardItemManager* BuildRewards(const MinigameHud& hud, RewardPopups& out) {
    UIKit::PopupFrame frame;
    auto* popup = UIKit::BuildPopup<RewardItemManager>("Timed Rewards Popup", UIKit::GameCanvas(), {640.0f, 900.0f},
                                                       "REWARDS", &frame);
    GameObject* content = UIKit::Node("Content", *frame.card, {0.5f, 0.5f}, {0.0f, -40.0f}, {600.0f, 740.0f});
    // Wraps the plain tile maker to add the layout. The content pointer is captured for counting,
    // so the parent passed in has to be this same content.
    popup->m_template = [inner = RewardTile(), content](Transform* parent) {
        GameObject* tile = inner(parent);
        // Laid out in rows of three in the order they are made.
        const int index = static_cast<int>(content->transform().childCount()) - 1;
        // The new tile is already counted, hence the minus one above. The fifth tile gets index 4,
        // row 1 and column 1, which puts its centre at x 0 and y -84 - 182 = -266; columns 0 and 2
        // lie 194 to either side. The count stands for the position, so removing a tile before
        // adding another would make two overlap.
        const int row = index / kColumns;
        const int column = index % kColumns;
        UIKit::Rect(*tile).Place({0.5f, 1.0f},
                                 {(static_cast<float>(column) - 1.0f) * (kTileWidth + kTileGap),
                                  -kTileHeight * 0.5f - static_cast<float>(row) * (kTileHeight + kTileGap)},
                                 {kTileWidth, kTileHeight});
        return tile;
    };
    popup->m_contentTransform = &content->transform();
    popup->m_rewardData = TimedRewards();
    popup->m_coin = hud.coins;
    popup->m_cup = hud.cups;
    popup->m_coinAnim = hud.coinAnimator;
    popup->m_gemAnim = hud.gemAnimator;
    out.rewardsButton = UIKit::SideButton(RewardPopups::kRewardsButtonName, UIKit::Side::Left,
                                          RewardPopups::kRewardsSlot, "Rewards", "cup");
    out.badge = Badge(*out.rewardsButton);
    popup->m_counter = out.badge;
    UIMenuButtons& menu = UIKit::MenuButtons();
    // The menu gets the button and the popup as a pair; no listener is added here, unlike for the
    // spin and free buttons.
    menu.m_rewards = out.rewardsButton;
    menu.m_rewardsPopup = popup;
    return popup;
}

// A round-looking disc: two rounded squares, one turned by 45 degrees.
void Disc(const std::string& name, Transform& parent, float size, const Color& color) {
    for (int i = 0; i < 2; ++i) {
        GameObject* part = UIKit::Node(name, parent, Vector2(0.5f), Vector2(0.0f), {size, size});
        UIKit::Paint(*part, color);
        part->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(i)});
    }
}

// Two nodes keep still and moving parts apart: the holder carries the pointer and stays put, while
// the wheel inside it carries the discs, pegs, icons and amounts, and is what the spin receives as
// m_spinPanel.
void BuildWheel(LuckySpin& spin, Transform& card) {
    GameObject* holder = UIKit::Node("Wheel Holder", card, {0.5f, 0.5f}, {0.0f, 80.0f}, {kWheelSize, kWheelSize});
    GameObject* wheel =
        UIKit::Node("Wheel", holder->transform(), Vector2(0.5f), Vector2(0.0f), {kWheelSize, kWheelSize});
    Disc("Rim", wheel->transform(), kWheelSize, Look::ColorOf("gold.dark"));
    Disc("Face", wheel->transform(), kWheelSize - 36.0f, Look::ColorOf("ui.home"));
    Disc("Hub", wheel->transform(), 80.0f, Look::ColorOf("gold"));
    spin.m_spinPanel = &wheel->transform();
    spin.m_imageDistance = kImageDistance;
    spin.m_textDistance = kTextDistance;
    auto* arrow = UIKit::Node("Pointer", holder->transform(), {0.5f, 1.0f}, {0.0f, 6.0f}, {34.0f, 58.0f});
    UIKit::Paint(*arrow, Look::ColorOf("ui.alert"));
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, ArrowSpin::kFlickTo});
    auto* pointer = arrow->AddComponent<ArrowSpin>();
    pointer->m_thisTransform = &arrow->transform();
    pointer->SetEnabled(false);
    spin.m_arrow = pointer;
    for (int i = 0; i < kSlots; ++i) {
        // Pegs sit between slots; the wheel turns them right to left over the pointer.
        const float degrees = 360.0f / kSlots * (static_cast<float>(i) + 0.5f);
        // The angle runs clockwise from the top, because the sine gives x and the cosine gives y.
        // Peg 0 stands at 22.5 degrees, about (85, 205), and peg 7 at 337.5, just left of the top.
        const float radians = degrees * Mathf::Deg2Rad;
        GameObject* peg =
            UIKit::Node("Peg " + std::to_string(i), wheel->transform(), Vector2(0.5f),
                        {std::sin(radians) * kPegDistance, std::cos(radians) * kPegDistance}, {16.0f, 16.0f});
        UIKit::Paint(*peg, Look::ColorOf("white"));
        pointer->m_tfs.emplace_back(&peg->transform());
        GameObject* icon = UIKit::Node("Slot Icon " + std::to_string(i), wheel->transform(), Vector2(0.5f),
                                       Vector2(0.0f), {70.0f, 70.0f});
        // Icons and amounts are collected in slot order, so the same index in both lists means the
        // same slot. They are made at the wheel's centre and moved outwards later.
        spin.m_rewards.emplace_back(UIKit::Icon(*icon, "coin"));
        spin.m_amountDisplays.emplace_back(UIKit::LabelNode("Slot Amount " + std::to_string(i), wheel->transform(),
                                                            Vector2(0.5f), Vector2(0.0f), {90.0f, 90.0f}, "", 30.0f,
                                                            Look::ColorOf("ui.text")));
    }
    // The pegs pass the pointer in the order the wheel's positive turn brings them: counter-clockwise.
    std::reverse(pointer->m_tfs.begin(), pointer->m_tfs.end());
    // Has to come last: it needs the panel, the two distances and the full lists of icons and
    // amounts to place them.
    spin.ArrangeImages();
}

LuckySpin* BuildSpin(const MinigameHud& hud, RewardItemManager& rewards, RewardPopups& out) {
    UIKit::PopupFrame frame;
    auto* spin =
        UIKit::BuildPopup<LuckySpin>("Lucky Spin Popup", UIKit::GameCanvas(), {660.0f, 1000.0f}, "LUCKY SPIN", &frame);
    spin->m_rewardData = SpinSlots();
    spin->m_rewardPopup = &rewards;
    spin->m_gemController = hud.gems;
    spin->m_gemCost = RewardPopups::kGemCostOfTenSpins;
    BuildWheel(*spin, *frame.card);
    Transform& card = *frame.card;
    spin->m_amountLeftText = UIKit::LabelNode("Spins Left", card, {0.5f, 0.0f}, {0.0f, 250.0f}, {600.0f, 44.0f}, "",
                                              32.0f, Look::ColorOf("ui.ink"));
    UIKit::LabelNode("Spins Left Caption", card, {0.5f, 0.0f}, {0.0f, 290.0f}, {600.0f, 34.0f}, "Spins left", 26.0f,
                     Look::ColorOf("ui.muted"));
    spin->m_spin = UIKit::PushButton("Spin", card, {0.5f, 0.0f}, {-160.0f, 170.0f}, {280.0f, 96.0f}, "SPIN");
    spin->m_freeSpin = UIKit::PushButton("Ad Spin", card, {0.5f, 0.0f}, {160.0f, 170.0f}, {280.0f, 96.0f}, "FREE SPIN",
                                         "ui.home", 30.0f);
    // The ten in the caption is fixed text, while the price comes from kGemCostOfTenSpins, so a
    // different pack size has to be changed here too.
    spin->m_getMoreSpins =
        UIKit::PushButton("Buy Spins", card, {0.5f, 0.0f}, {0.0f, 66.0f}, {400.0f, 80.0f}, "+10 SPINS", "gem", 30.0f);
    Transform& buy = spin->m_getMoreSpins->transform();
    UIKit::Icon(*UIKit::Node("Gem Icon", buy, {1.0f, 0.5f}, {-110.0f, 0.0f}, {40.0f, 40.0f}), "gem");
    spin->m_gemCostDisplay = UIKit::LabelNode("Gem Cost", buy, {1.0f, 0.5f}, {-54.0f, 0.0f}, {70.0f, 40.0f}, "", 28.0f,
                                              Look::ColorOf("ui.text"));
    out.spinButton =
        UIKit::SideButton(RewardPopups::kSpinButtonName, UIKit::Side::Left, RewardPopups::kSpinSlot, "Spin", "coin");
    out.spinButton->onClick.AddListener(*spin, [spin] { spin->Show(); });
    return spin;
}

FreePopup* BuildFree(const MinigameHud& hud, RewardItemManager& rewards, RewardPopups& out) {
    UIKit::PopupFrame frame;
    auto* popup =
        UIKit::BuildPopup<FreePopup>("Free Rewards Popup", UIKit::GameCanvas(), {600.0f, 620.0f}, "FREE", &frame);
    popup->m_titleText = frame.title;
    popup->m_availableRewards = {Reward(RewardType::COIN, 1000), Reward(RewardType::GEM, 20)};
    popup->m_rewardManager = &rewards;
    Transform& card = *frame.card;
    popup->m_typeImage =
        UIKit::Icon(*UIKit::Node("Offer Picture", card, {0.5f, 0.5f}, {0.0f, 80.0f}, {180.0f, 180.0f}), "coin");
    GameObject* amount = UIKit::Node("Amount Row", card, {0.5f, 0.5f}, {0.0f, -60.0f}, {400.0f, 70.0f});
    popup->m_amountText = UIKit::Label(*amount, "", 54.0f, Look::ColorOf("ui.ink"));
    // Both icons take the same place left of the amount, so only one can sensibly show at a time;
    // the popup gets both to choose by the offer's type.
    GameObject* coins = UIKit::Node("Coin Icon", amount->transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {56.0f, 56.0f});
    UIKit::Icon(*coins, "coin");
    GameObject* gems = UIKit::Node("Gem Icon", amount->transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {56.0f, 56.0f});
    UIKit::Icon(*gems, "gem");
    popup->m_iconCoins = coins;
    popup->m_iconGems = gems;
    popup->m_acceptButton =
        UIKit::PushButton("Accept", card, {0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 100.0f}, "WATCH AD");
    out.freeButton =
        UIKit::SideButton(RewardPopups::kFreeButtonName, UIKit::Side::Left, RewardPopups::kFreeSlot, "Free", "gem");
    // A negative m_currentId means no offer has been chosen, and the coin offer is taken;
    // otherwise the button opens the current one again. SetupOpen goes before Show so that the
    // popup appears with its offer filled in.
    out.freeButton->onClick.AddListener(*popup, [popup] {
        popup->SetupOpen(popup->m_currentId < 0 ? FreePopup::kCoinOffer : popup->m_currentId);
        popup->Show();
    });
    // Purchases refused for lack of coins or gems open the matching offer.
    CoinPurchaseAddon* notices = FindObjectOfType<CoinPurchaseAddon>();
    // An addon the scene already has is kept with the wallets it has, and only one made here gets
    // the HUD's. The callback below is replaced in both cases.
    if (!notices) {
        notices = GameObject::Create("Purchase Notices")->AddComponent<CoinPurchaseAddon>();
        notices->m_coin = hud.coins;
        notices->m_gem = hud.gems;
        notices->m_cup = hud.cups;
    }
    // A handle, because the addon sits on another object and can outlive the popup; a refusal
    // after that finds null and does nothing.
    const Ref<FreePopup> target = popup;
    notices->m_openFreeOffer = [target](int offer) {
        if (FreePopup* free = target.get()) {
            free->SetupOpen(offer);
            free->Show();
        }
    };
    return popup;
}

}  // namespace

RewardPopups RewardPopups::Build(const MinigameHud& hud) {
    const World::BuildScope scope;
    RewardPopups out;
    out.rewards = BuildRewards(hud, out);
    out.spin = BuildSpin(hud, *out.rewards, out);
    out.free = BuildFree(hud, *out.rewards, out);
    UIKit::PopupCanvas();
    return out;
}

// Uses no result of Build: the popup is searched for when the delayed call runs, so this may be
// called before the popup is built, as long as it exists by then. Without one, nothing happens.
void RewardPopups::OpenSpinAtStart() {
    Tween::DelayedCall(0.0f, [] {
        if (LuckySpin* spin = FindObjectOfType<LuckySpin>(true)) {
            spin->Show();
        }
    });
}
