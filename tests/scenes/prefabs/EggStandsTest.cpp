/*
 * Walks the player onto the egg stands of the climb-and-jump scene and checks what the egg popup,
 * the hatcher and the tutorial line do in answer. Open loads the scene and looks up the stand
 * manager, the popup and the popup's hatcher, and the tests then share these pointers. A test
 * moves the motor onto a stand, presses the popup's buttons or calls the popup directly, and runs
 * frames until the reveal has reached the state it wants to read. Stored pet amounts and the
 * stored tutorial flag are read beside the visible objects, so saving and showing are checked
 * together.
 */
#include "scenes/prefabs/EggStands.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Eggs/EggsManager.h"
#include "game/Eggs/GuideLine.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/Eggs/PetChanceItem.h"
#include "game/Pet/PetBag.h"
#include "game/States/ClimbFall.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

class EggStandsTest : public MinigameSceneFixture {
protected:
    void SetUp() override {
        MinigameSceneFixture::SetUp();
        Open();
    }

    // Also called in the middle of a test to visit the scene again, which replaces the pointers
    // taken from the previous load. ASSERT macros leave only the function they stand in, so a
    // fatal failure inside OpenScene has to be asked for here before the lookups go on.
    void Open() {
        OpenScene(ClimbAndJump::kSceneName);
        if (HasFatalFailure()) {
            return;
        }
        manager = FindObjectOfType<EggsManager>();
        popup = FindObjectOfType<HatchEggPopup>(true);
        ASSERT_TRUE(manager && popup);
        // The stand index given to WalkInto is not range-checked there; this count makes 0 and 1
        // the valid ones.
        ASSERT_EQ(manager->m_eggs.size(), 2u);
        hatcher = popup->m_hatcher.get();
        ASSERT_NE(hatcher, nullptr);
        Step();
    }

    // Puts the player on stand i's trigger, or well away from every stand.
    void WalkInto(int i) {
        motor->SetPosition(manager->m_eggs[static_cast<size_t>(i)]->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
        Frames(5);
    }
    // Called between two visits, so that the next WalkInto enters the trigger afresh instead of
    // starting inside it.
    void WalkAway() {
        motor->SetPosition(ClimbAndJump::kPlayerStart);
        Frames(5);
    }
    // Both conditions are needed: some tests turn the object off with SetActive(false) instead of
    // Hide, and that must count as closed whatever isShow says.
    bool PopupOpen() const { return popup->gameObject().activeSelf() && popup->isShow; }
    bool DoneShown() const { return popup->m_doneHatch->gameObject().activeInHierarchy(); }
    // The stored amount of pet id at level 0.
    static int Amount(int id) { return IdleGameBase_PrefData::GetPetAmount(id, 0); }

    EggsManager* manager = nullptr;
    HatchEggPopup* popup = nullptr;
    EggHatcher* hatcher = nullptr;
};

TEST_F(EggStandsTest, WalkingIntoAStandOpensThePopupForItsEgg) {
    EXPECT_FALSE(PopupOpen());
    // Each stand shows its price before anyone walks in.
    EXPECT_EQ(manager->m_eggs[0]->m_text->text(), "150");
    EXPECT_EQ(manager->m_eggs[1]->m_text->text(), "1.5K");
    WalkInto(1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(hatcher->currentIndex(), 1);
    EXPECT_EQ(hatcher->price(), manager->currentMapEggData()->m_eggs[1].m_price);
    EXPECT_EQ(popup->m_priceText->text(), "1.5K");
    // The second egg's pets begin at id 5; the first egg's are 0 to 4, which the hatch test relies
    // on for its bounds.
    EXPECT_EQ(hatcher->CellPetId(0), 5);
    // The cells are filled on the very first opening.
    const std::vector<std::string> chances{"40%", "30%", "15%", "10%", "5%"};
    for (size_t k = 0; k < chances.size(); ++k) {
        const PetChanceItem& cell = *popup->m_petChanceItem.at(k);
        EXPECT_EQ(cell.m_petChance->text(), chances[k]);
        // No pet has been hatched in this test, so each of the five cells keeps its question mark
        // and hides the picture.
        EXPECT_TRUE(cell.m_questionMark->activeSelf());
        EXPECT_FALSE(cell.m_image->activeSelf());
    }

    popup->Hide();
    Frames(60);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    WalkAway();
    WalkInto(0);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(hatcher->currentIndex(), 0);
}

// The egg is heard and felt as it cracks, and the pet as it shows: once each per hatch.
TEST_F(EggStandsTest, AHatchPlaysTheEggClipThenRevealsThePetAlreadyInTheBag) {
    coins->m_totalMoney = 1000;
    WalkInto(0);
    popup->m_hatchButton->Press();
    // The first stand's price of 150 leaves 1000 - 150 = 850.
    EXPECT_EQ(coins->m_totalMoney, 850);
    const int id = popup->hatchedId();
    // The id later indexes the catalogue, so a value outside the first egg's five pets has to end
    // the test here.
    ASSERT_GE(id, 0);
    ASSERT_LT(id, 5);
    // The pet is stored as soon as the button is pressed, before any frame of the clip has run.
    EXPECT_EQ(Amount(id), 1);
    EXPECT_TRUE(popup->inReveal());
    EXPECT_FALSE(popup->m_hatchPopupContainer->activeSelf());
    // The pet shows only once the clip sends its end.
    EXPECT_FALSE(popup->m_petObject->activeSelf());
    EXPECT_TRUE(popup->m_eggPanel->activeSelf());
    ASSERT_TRUE(RunUntil([this] { return popup->m_petObject->activeSelf(); }, 2.0));
    const PetItem& pet = VezezIvuDido_DataController::Instance->m_petData->m_petItems[static_cast<size_t>(id)];
    // A top-rarity pet changes the sound and wraps the name in the rainbow tag. The draw is not
    // fixed, so both outcomes are covered: of the two sounds, exactly one plays.
    const bool top = pet.m_rarityIndex == HatchEggPopup::kTopRarity;
    EXPECT_EQ(Played("egg_crack"), 1);
    EXPECT_EQ(device->vibrations(), std::vector<int64_t>{50});
    EXPECT_EQ(Played("pet_unlocked"), top ? 0 : 1);
    EXPECT_EQ(Played("divine"), top ? 1 : 0);
    EXPECT_EQ(popup->m_nameText->text(), top ? "<rainb>" + pet.m_itemName + "</rainb>" : pet.m_itemName);
    EXPECT_FALSE(DoneShown());
    ASSERT_TRUE(RunUntil([this] { return DoneShown(); }, 1.0));

    popup->m_doneHatch->Press();
    ASSERT_TRUE(RunUntil([this] { return !popup->inReveal(); }, 1.0));
    EXPECT_TRUE(popup->m_hatchPopupContainer->activeSelf());
    EXPECT_TRUE(PopupOpen());

    // Quick hatch skips the clip.
    popup->ToggleQuickHatch();
    popup->Hatch();
    // No frame runs between Hatch and this check, so the pet has to appear within the call itself.
    EXPECT_TRUE(popup->m_petObject->activeSelf());
    EXPECT_FALSE(popup->m_eggPanel->activeSelf());
}

TEST_F(EggStandsTest, HidingDuringTheExitSlideLeavesAWorkingDoneButton) {
    coins->m_totalMoney = 1000;
    WalkInto(0);
    popup->ToggleQuickHatch();
    popup->Hatch();
    ASSERT_TRUE(RunUntil([this] { return DoneShown(); }, 1.0));
    popup->m_doneHatch->Press();
    Frames(3);
    // Makes sure that three frames end inside the exit slide; otherwise turning the object off
    // would not interrupt anything.
    ASSERT_TRUE(popup->playingAnim());
    popup->gameObject().SetActive(false);
    Frames(30);

    WalkAway();
    WalkInto(0);
    EXPECT_TRUE(PopupOpen());
    // A slide cut off by the deactivation must not leave its flags set, or the next reveal could
    // not be closed with the button.
    EXPECT_FALSE(popup->playingAnim());
    EXPECT_FALSE(popup->inReveal());
    popup->Hatch();
    ASSERT_TRUE(RunUntil([this] { return DoneShown(); }, 1.0));
    popup->m_doneHatch->Press();
    EXPECT_TRUE(RunUntil([this] { return !popup->inReveal(); }, 1.0));
}

TEST_F(EggStandsTest, AReceivedPetClosesThePopupWithItsReveal) {
    // A pet outside the catalogue opens nothing.
    popup->ReceivePet(400);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(Logged("no pet 400"));

    popup->ReceivePet(3);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Amount(3), 1);
    EXPECT_FALSE(popup->fromHatch());
    ASSERT_TRUE(RunUntil([this] { return DoneShown(); }, 1.0));
    popup->m_doneHatch->Press();
    // After a received pet the button closes the whole popup, whereas after a hatch it goes back
    // to the egg's page.
    EXPECT_TRUE(RunUntil([this] { return !popup->gameObject().activeSelf(); }, 1.0));
}

TEST_F(EggStandsTest, TheGuideLineShowsOnceARunEndsWithEnoughCoinsAndEndsAtTheFirstStand) {
    auto* fall = controller->GetComponent<ClimbFall>();
    auto* tutorial = FindObjectOfType<EggTutorialObject>();
    ASSERT_TRUE(fall && tutorial);
    GuideLine* line = tutorial->m_guideLine.get();
    EXPECT_FALSE(line->gameObject().activeSelf());

    // Entering the first stand before the line shows only opens the popup.
    WalkInto(0);
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(FindObjectOfType<EggTutorialObject>());
    popup->gameObject().SetActive(false);
    WalkAway();

    // Each row is the state flag, the coins and whether the line shows. 199 coins is one short and
    // 200 is enough, while 500 does nothing when the state is being entered. The showing row comes
    // last because the rest of the test needs the line visible.
    const std::vector<std::tuple<bool, double, bool>> cases{
        {false, 199, false}, {true, 500, false}, {false, 200, true}};
    for (const auto& [entered, money, shown] : cases) {
        coins->m_totalMoney = money;
        fall->OnStateChanged().Invoke(entered);
        EXPECT_EQ(line->gameObject().activeSelf(), shown) << money << " " << entered;
    }
    Step();
    // The line follows the player as it moves.
    motor->SetPosition(Vector3(1.0f, 0.0f, -1.0f));
    Frames(3);
    const Vector3 player = controller->transform().position();
    EXPECT_FLOAT_EQ(line->points()[0].x, player.x);
    EXPECT_FLOAT_EQ(line->points()[0].y, player.y + GuideLine::kStartLift);
    EXPECT_FLOAT_EQ(line->points()[1].y, manager->m_eggs[0]->transform().position().y + GuideLine::kEndLift);

    // The second stand opens its popup too but must leave the line alone; only the first stand
    // ends the tutorial.
    WalkInto(1);
    EXPECT_TRUE(line->gameObject().activeSelf());
    popup->gameObject().SetActive(false);
    WalkAway();
    WalkInto(0);
    EXPECT_TRUE(PopupOpen());
    Step();
    EXPECT_FALSE(FindObjectOfType<EggTutorialObject>());
    EXPECT_TRUE(VezezIvuDido_DataController::EggTutorialDone());

    // The next visit of the minigame starts done.
    Open();
    Step();
    EXPECT_FALSE(FindObjectOfType<EggTutorialObject>());
}

}  // namespace
