/*
 * Builds a small but complete game state before each test and offers helpers that place zones,
 * popups and a player in it. SetUp generates three catalogues as JSON text, parses them into a
 * service that is still inactive, wakes it, and then adds the wallets, the ad adapter and the
 * notice slots. A test then makes its zones and popups, calls MakePlayer and triggers entries
 * through WalkTo, which moves the player and runs one step. Refused purchases of both wallets end
 * up in one shared counter.
 */
#pragma once
// A minigame's game state with small skin, wing and pet catalogues, the ad layer, the wallets, the notices and
// a player that can walk into trigger zones, for the world zones' tests.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "engine/ui/UI.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/MoneyCalculation/CoinPurchaseAddon.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/PurchasableZone/BasePurchasableZone.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NoticeSlots.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <string>
#include <utility>

class ZoneFixture : public GameFixture {
protected:
    // Each catalogue holds indices 0 to 19, so item ids used in tests have to stay below 20.
    static constexpr int kItems = 20;
    // Skins: 1 free for 3 ads, 2 free for 1 ad, 3 priced 500 coins, the rest free for 2 ads.
    static constexpr int kThreeAdSkin = 1;
    static constexpr int kPricedSkin = 3;
    static constexpr double kSkinPrice = 500;
    // Wings: every wing costs kWingGems.
    static constexpr int kWingGems = 10;
    // Pets: pet i has rarity i % 5, needs 3 ads or kPetGems gems.
    static constexpr int kPetGems = 7;

    void SetUp() override {
        GameFixture::SetUp();
        GameObject::Create("Game")->AddComponent<GameManager>()->miniGameIndex = 0;
        GameObject* state = GameObject::Create("State");
        // Kept inactive while the catalogues are assigned, so the service comes to life with all
        // three in place; activating it earlier would let it start without them.
        state->SetActive(false);
        service = state->AddComponent<VezezIvuDido_DataController>();
        service->m_skinData = SO_ShopData::Parse(Skins(), "skins");
        service->m_wingShopData = SO_WingShopData::Parse(Wings(), "wings");
        service->m_petData = SO_PetItemDataV2::Parse(Pets(), "pets");
        state->SetActive(true);

        coins = GameObject::Create("Coins")->AddComponent<MoneyController>();
        gems = GameObject::Create("Gems")->AddComponent<MoneyController>();
        // Both wallets count into the same field, so a test that spends from both cannot tell from
        // refusals alone which one said no.
        coins->OnPurchaseFailure.AddListener([this] { ++refusals; });
        gems->OnPurchaseFailure.AddListener([this] { ++refusals; });
        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
        BuildNotify();
    }

    static std::string Skins() {
        std::string json = R"({"m_shopItemData": [)";
        for (int i = 0; i < kItems; ++i) {
            // Skin 1 gets 3 ads, skins 2 and 3 get 1, and the others get 2. Skin 3 therefore
            // carries an ad amount as well as its price.
            const int ads = i == kThreeAdSkin ? 3 : (i == 2 || i == kPricedSkin) ? 1 : 2;
            const double price = i == kPricedSkin ? kSkinPrice : 0;
            // The comma is written before every entry but the first, which leaves no trailing
            // comma in the array. The std::string wrapper is needed because two plain character
            // pointers cannot be added.
            json += (i ? "," : "") + std::string(R"({"icon": "skin_)") + std::to_string(i) + R"(", "name": "S)" +
                    std::to_string(i) + R"(", "price": )" + std::to_string(price) + R"(, "adAmount": )" +
                    std::to_string(ads) + "}";
        }
        return json + "]}";
    }
    static std::string Wings() {
        std::string json = R"({"m_wingShopItemData": [)";
        for (int i = 0; i < kItems; ++i) {
            // The coin price of 100 differs from the gem price of 10, so a popup that shows or
            // charges the wrong one is noticed.
            json += (i ? "," : "") + std::string(R"({"name": "W)") + std::to_string(i) +
                    R"(", "price": 100, "adAmount": 1, "climbSpeed": 0.1, "wingsData": "w", "gemPrice": )" +
                    std::to_string(kWingGems) + "}";
        }
        return json + "]}";
    }
    static std::string Pets() {
        std::string json = R"({"m_petItems": [)";
        for (int i = 0; i < kItems; ++i) {
            // Pet 7, for example, gets rarity 2 and id 107. Ids start at 100, so code that
            // confuses a pet's id with its place in the list finds nothing here.
            json += (i ? "," : "") + std::string(R"({"name": "P)") + std::to_string(i) +
                    R"(", "adAmount": 3, "baseMultiplier": 1, "rarity": )" + std::to_string(i % 5) + R"(, "id": )" +
                    std::to_string(100 + i) + R"(, "gemPrice": )" + std::to_string(kPetGems) + "}";
        }
        return json + "]}";
    }

    // Needs the coin wallet, so SetUp calls it last. The add-on is inactive until its wallet is
    // set, for the same reason as the service.
    void BuildNotify() {
        notify = &BuildNoticeSlots();
        GameObject* addon = GameObject::Create("Purchases");
        addon->SetActive(false);
        addon->AddComponent<CoinPurchaseAddon>()->m_coin = coins;
        addon->SetActive(true);
    }
    bool Noticed(const std::string& text) const {
        for (const Ref<Text>& label : notify->txtNotifies) {
            // Only an exact text on a label that is itself switched on counts; a leftover text on
            // a hidden slot does not. Empty slots are skipped.
            if (label && label->gameObject().activeSelf() && label->text() == text) {
                return true;
            }
        }
        return false;
    }

    // A zone object with a box trigger, at x.
    template <class Zone>
    static Zone* MakeZone(const std::string& name, float x, Transform* parent = nullptr) {
        // The box reaches 1 unit to each side of x, so zones 10 apart are never entered together.
        // The zone component is added last, when its trigger already exists.
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition({x, 1.0f, 0.0f});
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize({2.0f, 2.0f, 2.0f});
        box->SetIsTrigger(true);
        return object->AddComponent<Zone>();
    }

    // The player: tagged, with a motor and a collider, far from every zone.
    GameObject* MakePlayer(const char* tag = BasePurchasableZone::kPlayerTag, bool motor = true) {
        // A wrong tag or a missing motor gives a body that still collides but should not be taken
        // for the player. It starts at z -50, so the first walk into a zone is a real entry.
        GameObject* player = GameObject::Create("Player");
        player->SetTag(tag);
        player->transform().SetPosition({0.0f, 1.0f, -50.0f});
        player->AddComponent<SphereCollider>()->SetRadius(0.5f);
        if (motor) {
            player->AddComponent<ScriptedCharacterMotor>();
        }
        return player;
    }
    void WalkTo(GameObject& player, const Vector3& at) {
        // The position is set directly, so zones lying between the two places are not crossed. The
        // step is what lets physics notice the entry or exit; without it no zone would react.
        player.transform().SetPosition(at);
        Step(0.02f);
    }

    // A popup hidden under its own object, for its labels and buttons.
    template <class Popup>
    static Popup* MakePopup(const std::string& name) {
        // Hidden before the popup component is added, so the caller can fill in labels and buttons
        // before the popup is first shown.
        GameObject* root = UI::CreateObject(name);
        root->SetActive(false);
        return root->AddComponent<Popup>();
    }
    static Text* Label(Component& popup, const std::string& name) {
        return UI::CreateObject(name, &popup.transform())->AddComponent<Text>();
    }
    static ButtonEffectLogic* Button(Component& popup, const std::string& name) {
        return UI::CreateObject(name, &popup.transform())->AddComponent<ButtonEffectLogic>();
    }
    static TextAnimator* Animator(Text& label) { return label.gameObject().AddComponent<TextAnimator>(); }

    VezezIvuDido_DataController* service = nullptr;
    MoneyController* coins = nullptr;
    MoneyController* gems = nullptr;
    ScriptedAdsAdapter* ads = nullptr;
    UINotify* notify = nullptr;
    int refusals = 0;
};
