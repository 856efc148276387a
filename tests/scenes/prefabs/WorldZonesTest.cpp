/*
 * Walks the player onto the purchase pads of each minigame map and checks the popups they open.
 * One test visits the pads of all three scenes through a shared helper that opens, inspects and
 * closes a popup. The other stays on one skin pad and presses its ad button until the skin
 * unlocks, comparing the popup, the shop button and the saved state after each ad.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "game/PurchasableZone/UnlockSkinPopup.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/UIKit.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/scenes/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class WorldZonesTest : public MinigameSceneFixture {
protected:
    // Walks in, finds the popup up with every label filled in, and closes it.
    template <class Popup>
    void WalkInto(BaseAdZone& zone, const std::function<void(Popup&)>& check = nullptr) {
        auto* popup = FindObjectOfType<Popup>(true);
        ASSERT_NE(popup, nullptr);
        // The popup has to start closed, or the wait below would succeed without the zone having
        // done anything.
        EXPECT_FALSE(popup->isShow);
        // Places the player just above the pad's origin; the zone then has half a second to react.
        motor->SetPosition(zone.transform().position() + Vector3(0.0f, 0.1f, 0.0f));
        EXPECT_TRUE(RunUntil([popup] { return popup->isShow; }, 0.5)) << zone.gameObject().name();
        EXPECT_TRUE(popup->transform().IsChildOf(UIKit::GameCanvas()));
        Frames(30);
        EXPECT_EQ(BlankLabels(popup->gameObject()), std::vector<std::string>{}) << zone.gameObject().name();
        // The extra check runs while the popup is still open, after the frames above have let its
        // labels fill in.
        if (check) {
            check(*popup);
        }
        popup->Hide();
        // Moves the player well away and lets a second pass, so the next walk starts off this pad.
        motor->SetPosition(Vector3(0.0f, 0.1f, -30.0f));
        Step(1.0);
    }
};

// Fly-to-space has no climb for wings to speed up: its map shows no wing zone.
TEST_F(WorldZonesTest, EachMinigameMapShowsASkinAWingAndAPetZoneThatOpenTheirPopups) {
    for (const char* scene : {ClimbAndJump::kSceneName, Slide::kSceneName, FlyToSpace::kSceneName}) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        // The std::string makes this compare the text; two plain char pointers would be compared
        // by address.
        const bool wings = std::string(scene) != FlyToSpace::kSceneName;
        auto* skin = FindObjectOfType<SkinPurchasableZone>();
        auto* wing = FindObjectOfType<WingPurchasableZone>();
        auto* pet = FindObjectOfType<PetPurchasableZone>();
        ASSERT_TRUE(skin && pet);
        // Requires the wing zone where it is expected as well as its absence elsewhere, so the
        // null check further down can't hide a missing zone.
        ASSERT_EQ(wing != nullptr, wings);
        // The scene's own game-state service, given the catalogues the zones read.
        EXPECT_EQ(FindObjectsOfType<VezezIvuDido_DataController>(true).size(), 1u);
        // The casts give both elements one type, which a braced list in a range-for needs.
        for (BaseAdZone* zone : {static_cast<BaseAdZone*>(skin), static_cast<BaseAdZone*>(pet)}) {
            EXPECT_TRUE(zone->m_meshFilter && zone->m_meshFilter->mesh());
            EXPECT_GE(zone->m_currentRing, 0);
        }
        WalkInto<UnlockSkinPopup>(*skin);
        if (wing != nullptr) {
            WalkInto<UnlockWingPopup>(*wing);
        }
        // The ads button counts the ads watched towards the zone's pet.
        WalkInto<UnlockPetPopup>(*pet, [pet](UnlockPetPopup& popup) {
            // The label must sit under the ads button. The null test comes first because the
            // second half dereferences it, and a failure leaves only this lambda.
            ASSERT_TRUE(popup.m_petAdAmount &&
                        popup.m_petAdAmount->transform().IsChildOf(popup.m_buyWithAdsButton->transform()));
            EXPECT_TRUE(popup.m_petAdAmount->gameObject().activeInHierarchy());
            // With a total of 5 the label reads "GET 0/5", since no ad has been watched yet.
            EXPECT_EQ(popup.m_petAdAmount->text(), "GET 0/" + std::to_string(pet->m_totalAdAmount));
        });
    }
}

// The skin the fly-to-space map offers takes three ads; the zone's popup and the shop's button count the same ads,
// and the third unlocks the skin for good, hides the zone, celebrates and dresses the player.
TEST_F(WorldZonesTest, FlyToSpacesSkinZoneAndSkinShopCountTheSameAdsAndTheLastUnlocksTheSkin) {
    GameObject* app = GameObject::Create("Ads");
    auto* ads = app->AddComponent<ScriptedAdsAdapter>();
    ads->rewardedMode = ScriptedAdsAdapter::RewardedMode::CompleteAtOnce;
    // The adapter is created before the scene opens, so it has to outlive the scene load to serve
    // the popup's requests.
    DontDestroyOnLoad(app);
    OpenScene(FlyToSpace::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    auto* zone = FindObjectOfType<SkinPurchasableZone>();
    auto* popup = FindObjectOfType<UnlockSkinPopup>(true);
    auto* shop = FindObjectOfType<SkinShopListDisplayPopup>(true);
    auto* state = VezezIvuDido_DataController::Instance.get();
    ASSERT_TRUE(zone && popup && shop && state);
    const int skin = zone->ItemId();
    // Item ids index the shop's buttons directly. The cast also catches a negative id, which turns
    // into a huge number and fails here before the lookup.
    ASSERT_LT(static_cast<size_t>(skin), shop->m_buttons.size());
    const PurchasableItemButton& button = *shop->m_buttons[static_cast<size_t>(skin)];
    // Starting locked is what gives the unlock check at the end its meaning.
    EXPECT_FALSE(state->IsSkinUnlocked(skin));

    motor->SetPosition(zone->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
    ASSERT_TRUE(RunUntil([popup] { return popup->isShow; }, 0.5));
    const int needed = button.m_maxAmount;
    // With fewer than two ads the loop below would not run, and partial progress would go
    // untested.
    ASSERT_GE(needed, 2);
    EXPECT_EQ(popup->m_adAmount->text(), "GET 0/" + std::to_string(needed));
    // Stops one ad short. With three needed it covers "GET 1/3" and "GET 2/3", the skin staying
    // locked at both, and leaves the third press for after the loop.
    for (int watched = 1; watched < needed; ++watched) {
        popup->m_buyButton->onClick.Invoke();
        Frames(2);
        EXPECT_EQ(popup->m_adAmount->text(), "GET " + std::to_string(watched) + "/" + std::to_string(needed));
        EXPECT_EQ(button.m_currentAmount, watched) << "the shop counts the zone's ads";
        EXPECT_FALSE(state->IsSkinUnlocked(skin));
    }
    popup->m_buyButton->onClick.Invoke();
    Frames(2);
    // One request per press: an ad asked for twice, or a press that asked for none, would change
    // this total.
    EXPECT_EQ(ads->rewardedRequests.size(), static_cast<size_t>(needed));
    EXPECT_TRUE(state->IsSkinUnlocked(skin));
    EXPECT_FALSE(zone->gameObject().activeInHierarchy()) << "an owned skin leaves its pad";
    EXPECT_TRUE(ParticleManager::Instance && ParticleManager::Instance->m_confetti->isPlaying());
    EXPECT_EQ(VezezIvuDido_DataController::UserCurrentSkin(), skin) << "the shop puts the new skin on";
}

}  // namespace
