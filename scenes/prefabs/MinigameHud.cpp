/*
 * Builds the minigame's money display, notices and confetti, together with the wallets behind the
 * counters. Build first sets up audio, notices and confetti, then fills the money canvas and joins
 * each wallet to a view holding its counter's text. Animators then link each wallet to its
 * counter's icon, and the saver is given all three wallets. Counters therefore come before
 * wallets, and wallets before animators and saver. The returned struct carries the pointers
 * callers need for further wiring.
 */
#include "scenes/prefabs/MinigameHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/Effects/ParticleManager.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/MoneySaveControl.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "scenes/prefabs/SceneAudio.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/UINotify.h"

#include <string>

namespace {

constexpr int kNoticeSlots = 3;
constexpr int kConfettiSortingOrder = 12;
constexpr int kFlyingCoins = 8;

// The text comes back with size, colour and place set but no string and no shadow; callers add
// what they need. The reference cast throws std::bad_cast if the object's transform is not a
// RectTransform, so the object has to come from UI::CreateObject.
Text* Label(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& at, const Vector2& size,
            float fontSize, const Color& color) {
    GameObject* object = UI::CreateObject(name, &parent);
    dynamic_cast<RectTransform&>(object->transform()).Place(anchor, at, size);
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    // Labels only show things; as raycast targets they could take touches meant for controls
    // beneath them.
    text->SetRaycastTarget(false);
    return text;
}

void BuildNotices() {
    GameObject* canvas = UI::CreateCanvas("Notice Canvas");
    GameObject* root = UI::CreateObject("Notices", &canvas->transform());
    dynamic_cast<RectTransform&>(root->transform()).Stretch();
    auto* notify = root->AddComponent<UINotify>();
    // The slots stand at heights 120, 50 and -20. The step of 70 leaves a gap of 6 between labels
    // 64 high, so a larger label needs a larger step.
    for (int i = 0; i < kNoticeSlots; ++i) {
        Text* slot =
            Label("Notice " + std::to_string(i), root->transform(), {0.5f, 0.5f},
                  {0.0f, 120.0f - 70.0f * static_cast<float>(i)}, {680.0f, 64.0f}, 40.0f, Look::ColorOf("ui.text"));
        slot->SetShadow(Look::ColorOf("ui.textShadow"));
        // Hidden from the start, so no empty notice line is on screen before there is something to
        // say.
        slot->gameObject().SetActive(false);
        // The two lists run in parallel: the same index must give a slot's text and its object, so
        // both grow together here.
        notify->txtNotifies.emplace_back(slot);
        notify->notifies.emplace_back(&slot->gameObject());
    }
}

// Over the popups, so an unlock or a reward bursts in front of the popup it came from; under the settings.
void BuildConfetti() {
    GameObject* canvas = UI::CreateCanvas("Confetti Canvas", kConfettiSortingOrder);
    GameObject* burst = UI::CreateObject(MinigameHud::kConfettiName, &canvas->transform());
    // Anchored to the middle of the bottom edge, so the strip keeps its place there at any screen
    // width.
    dynamic_cast<RectTransform&>(burst->transform()).Place({0.5f, 0.0f}, {0.0f, 80.0f}, {720.0f, 40.0f});
    UIParticleEffect::Settings confetti;
    confetti.burstCount = 80;
    confetti.lifetime = 2.2f;
    confetti.minSpeed = 900.0f;
    confetti.maxSpeed = 1700.0f;
    confetti.spread = 35.0f;
    // Rewards are handed out over a stopped game too.
    confetti.unscaledTime = true;
    auto* effect = burst->AddComponent<UIParticleEffect>(confetti);
    // The effect lies over the popups and would otherwise be able to catch touches meant for their
    // buttons.
    effect->SetRaycastTarget(false);
    canvas->AddComponent<ParticleManager>()->m_confetti = effect;
}

// A counter in the top bar: a dark rounded pill, the currency's icon and the total with a shadow.
Text* Counter(const char* name, Transform& parent, float x, const char* icon, Transform*& iconOut) {
    GameObject* pill = UI::CreateObject(std::string(name) + " Panel", &parent);
    dynamic_cast<RectTransform&>(pill->transform()).Place({0.0f, 1.0f}, {x, -70.0f}, {210.0f, 76.0f});
    auto* background = pill->AddComponent<Image>();
    background->SetColor(Look::ColorOf("ui.panel"));
    background->SetRounded(true);
    background->SetRaycastTarget(false);
    GameObject* iconObject = UI::CreateObject(std::string(name) + " Icon", &pill->transform());
    dynamic_cast<RectTransform&>(iconObject->transform()).Place({0.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f});
    auto* iconImage = iconObject->AddComponent<Image>();
    iconImage->SetSprite(Sprite{icon, 128, 128});
    iconImage->SetRaycastTarget(false);
    // The icon goes out through the reference because the return value is already taken by the
    // text: the view needs the total, the animator needs the icon as its target.
    iconOut = &iconObject->transform();
    // Shifted 28 right of the pill's centre to make room for the icon at the left edge.
    Text* total =
        Label(name, pill->transform(), {0.5f, 0.5f}, {28.0f, 0.0f}, {140.0f, 70.0f}, 40.0f, Look::ColorOf("ui.text"));
    total->SetShadow(Look::ColorOf("ui.textShadow"));
    return total;
}

// The view sits on the wallet's own object, not on the canvas, and only points at the text. Build
// fills in the extra fields for coins afterwards.
MoneyUIView* View(GameObject& holder, Text* total) {
    auto* view = holder.AddComponent<MoneyUIView>();
    view->m_totalCoinTxt = total;
    return view;
}

// Takes the base MoneyController, so the coin, gem and cup wallets can share this code. The flying
// graphics live on the canvas, while the animator has an object of its own outside it.
MoneyReceiveAnimator* Animator(const char* name, MoneyController* wallet, Transform* target, Transform& canvas,
                               const char* icon) {
    GameObject* flying = UI::CreateObject(std::string(name) + " Flying", &canvas);
    auto* animator = GameObject::Create(name)->AddComponent<MoneyReceiveAnimator>();
    animator->m_controller = wallet;
    animator->m_moneyTarget = target;
    // All eight graphics are made up front and left inactive in the middle of the canvas; the
    // animator gets their transforms as a ready list.
    for (int i = 0; i < kFlyingCoins; ++i) {
        GameObject* coin = UI::CreateObject("Coin " + std::to_string(i), &flying->transform());
        dynamic_cast<RectTransform&>(coin->transform()).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
        coin->AddComponent<Image>()->SetSprite(Sprite{icon, 128, 128});
        coin->SetActive(false);
        animator->m_moneyGraphics.emplace_back(&coin->transform());
    }
    return animator;
}

}  // namespace

MinigameHud MinigameHud::Build(const MinigameHudSettings& settings) {
    SceneAudio::Build(SceneAudio::kMinigameMusic);
    BuildNotices();
    BuildConfetti();
    MinigameHud hud;
    GameObject* canvas = UI::CreateCanvas("Money Canvas");
    Transform& root = canvas->transform();
    hud.canvas = &root;
    // Null until the Counter calls below fill them, so the animators have to be made after the
    // counters.
    Transform* coinIcon = nullptr;
    Transform* gemIcon = nullptr;
    Transform* cupIcon = nullptr;
    // The counters stand 235 apart; with pills 210 wide that leaves gaps of 25, so a wider pill
    // means moving all three.
    Text* coinTotal = Counter(kCoinCounterName, root, 125.0f, "coin", coinIcon);
    Text* gemTotal = Counter(kGemCounterName, root, 360.0f, "gem", gemIcon);
    Text* cupTotal = Counter(kCupCounterName, root, 595.0f, "cup", cupIcon);

    // The jump amount has a holder of its own, so text and panel can be shown or hidden together
    // without touching the coin total.
    GameObject* jumpHolder = UI::CreateObject("Jump Coins Panel", &root);
    dynamic_cast<RectTransform&>(jumpHolder->transform()).Place({0.5f, 0.5f}, {0.0f, 260.0f}, {320.0f, 90.0f});
    Text* jumpCoins = Label(kJumpCoinsName, jumpHolder->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 90.0f}, 64.0f,
                            Look::ColorOf("gold"));
    jumpCoins->SetShadow(Look::ColorOf("ui.textShadow"), {3.0f, -4.0f});
    // Lines up under the coin pill, with the same x and width. The centres are 60 apart and the
    // half heights are 38 and 20, which leaves a gap of 2.
    Text* multiplier = Label("Coin Multiplier", root, {0.0f, 1.0f}, {125.0f, -130.0f}, {210.0f, 40.0f}, 28.0f,
                             Look::ColorOf("ui.text"));
    multiplier->SetShadow(Look::ColorOf("ui.textShadow"));

    GameObject* coinObject = GameObject::Create("Coin Wallet");
    MoneyUIView* coinView = View(*coinObject, coinTotal);
    // Only the coin view is given the jump amount and multiplier; the gem and cup views are left
    // with just their totals.
    coinView->m_jumpCoinTxt = jumpCoins;
    coinView->m_multiplierTxt = multiplier;
    coinView->m_jumpCoinObject = jumpHolder;
    // The same objects the coin view uses, handed out rather than copied, so a change made through
    // the struct shows in that view too.
    hud.potentialView = coinView;
    hud.potentialLabel = jumpCoins;
    hud.potentialPanel = jumpHolder;
    hud.coins = coinObject->AddComponent<HeightMoneyController>();
    hud.coins->m_view = coinView;
    hud.coins->m_moneyMultiplier = 1;
    // Set by the scene's settings, so each minigame can choose its own rate.
    hud.coins->m_heightPerMoney = settings.heightPerCoin;

    GameObject* gemObject = GameObject::Create("Gem Wallet");
    hud.gems = gemObject->AddComponent<MoneyController>();
    hud.gems->m_view = View(*gemObject, gemTotal);
    GameObject* cupObject = GameObject::Create("Cup Wallet");
    hud.cups = cupObject->AddComponent<CupController>();
    hud.cups->m_view = View(*cupObject, cupTotal);
    hud.cups->m_moneyMultiplier = 1;

    // The sprite name matches the one given to the wallet's counter, so the flying graphics look
    // like the icon they head for.
    hud.coinAnimator = Animator("Coin Animator", hud.coins, coinIcon, root, "coin");
    hud.cupAnimator = Animator("Cup Animator", hud.cups, cupIcon, root, "cup");
    hud.gemAnimator = Animator("Gem Animator", hud.gems, gemIcon, root, "gem");

    // Holds plain references to wallets that live on their own objects, so all three must exist by
    // now.
    auto* saver = GameObject::Create("Money Saver")->AddComponent<MoneySaveControl>();
    saver->m_coinMoney = hud.coins;
    saver->m_gemMoney = hud.gems;
    saver->m_cupMoney = hud.cups;
    return hud;
}
