// The race bar: an icon per bot from the first frame, icon heights, the player's figure in "{0}m", and the skin
// applier's race icons in the icons' pictures.

#include "game/UI/ProgressBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "game/Data/SkinShopData.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// World height that matches the top of the bar. With a bar 400 units tall, one unit of height
// moves an icon by 400 / 100 = 4 units.
constexpr float kTop = 100.0f;
constexpr float kBarHeight = 400.0f;
// The x of 127 is kept by the icons throughout, while y is replaced by the scaled height. The -20
// is therefore seen only before the first frame.
const Vector2 kPlayerStart{127.0f, -20.0f};

// Builds two images, an outer one and a child named "Skin". The race picture belongs in the child,
// and the tests check that name to prove the bar did not pick the outer image.
GameObject* Icon(const char* name, Transform& parent) {
    GameObject* icon = UI::CreateObject(name, &parent);
    icon->AddComponent<Image>();
    UI::CreateObject("Skin", &icon->transform())->AddComponent<Image>();
    return icon;
}

class ProgressBarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Covers the rest of SetUp, so the bar's fields are filled before the scope closes. The
        // icons then exist without a frame having run, which the first test relies on.
        const World::BuildScope scope;
        player = GameObject::Create("Player");
        player->AddComponent<ScriptedCharacterMotor>();
        for (int i = 0; i < 3; ++i) {
            GameObject* bot = GameObject::Create("Bot " + std::to_string(i));
            bots.push_back(bot->AddComponent<VezezIvuDidoAI>());
            // Inactive bots count too.
            bot->SetActive(i != 2);
        }
        // Found by the bar even while its object is inactive (it never starts here, so it dresses no one).
        GameObject* applier = GameObject::Create("Skin Applier");
        applier->SetActive(false);
        setter = applier->AddComponent<PlayerDataSetter>();
        GameObject* canvas = UI::CreateCanvas("Canvas");
        GameObject* area = UI::CreateObject("Icons", &canvas->transform());
        dynamic_cast<RectTransform&>(area->transform()).Place({0.0f, 0.0f}, {200.0f, 400.0f}, {254.0f, kBarHeight});
        GameObject* playerIcon = Icon("Player Icon", area->transform());
        dynamic_cast<RectTransform&>(playerIcon->transform()).SetAnchoredPosition(kPlayerStart);
        GameObject* label = UI::CreateObject("Height", &canvas->transform());
        text = label->AddComponent<Text>();
        // A text the bar would not write itself, so a test can tell an untouched label from one
        // set to "0m".
        text->SetText("start");
        bar = area->AddComponent<ProgressBar>();
        bar->m_playerIcon = playerIcon->GetComponent<Image>();
        bar->m_playerHeight = text;
        bar->m_iconParent = &dynamic_cast<RectTransform&>(area->transform());
        bar->m_trussHeight = kTop;
        // The bar calls this to make an icon for a bot, and gets the same outer and child images
        // as the player's icon has.
        bar->m_iconTemplate = [](Transform* parent) { return Icon("Bot Icon", *parent); };
    }

    // The cast is to a reference, so an icon without a RectTransform throws instead of giving a
    // wrong position.
    Vector2 At(const Ref<Image>& icon) const {
        return dynamic_cast<RectTransform&>(icon->transform()).anchoredPosition();
    }

    GameObject* player = nullptr;
    std::vector<SimpleAIScript*> bots;
    Text* text = nullptr;
    ProgressBar* bar = nullptr;
    PlayerDataSetter* setter = nullptr;
};

TEST_F(ProgressBarTest, MakesAnIconPerBotAtThePlayersStartUnderThePlayerIcon) {
    // Both counts must be right before the loop, which uses one index for both lists. Three icons
    // also show that the inactive bot was counted.
    ASSERT_EQ(bar->m_icons.size(), 3u);
    ASSERT_EQ(bar->m_raceImages.size(), 3u);
    for (size_t i = 0; i < bar->m_icons.size(); ++i) {
        EXPECT_EQ(At(bar->m_icons[i]), kPlayerStart);
        EXPECT_EQ(bar->m_raceImages[i]->gameObject().name(), "Skin");
    }
    const Transform& area = *bar->m_iconParent;
    // The last child is drawn over its siblings, so the player's icon stays visible where it
    // overlaps a bot's.
    EXPECT_EQ(area.GetChild(area.childCount() - 1), &bar->m_playerIcon->transform());
    EXPECT_EQ(bar->m_playerRaceImage->gameObject().name(), "Skin");
    EXPECT_FLOAT_EQ(bar->m_imageHeight, kBarHeight);
}

TEST_F(ProgressBarTest, IconsRiseWithTheirOwnHeightsFromTheFirstFrame) {
    // Expected y is height / 100 * 400: 25 gives 100, 50 gives 200 and the player's 10 gives 40.
    // The start value of -20 is not added.
    bots[0]->Teleport({0.0f, 25.0f, 0.0f});
    bots[1]->Teleport({0.0f, 150.0f, 0.0f});
    bots[2]->Teleport({0.0f, 50.0f, 0.0f});
    player->transform().SetPosition({0.0f, 10.0f, 0.0f});
    Step();
    EXPECT_EQ(At(bar->m_icons[0]), Vector2(127.0f, 100.0f));
    // Above the top of the bar, unclamped.
    EXPECT_EQ(At(bar->m_icons[1]), Vector2(127.0f, 600.0f));
    // This bot is inactive, yet its icon follows its height like the others.
    EXPECT_EQ(At(bar->m_icons[2]), Vector2(127.0f, 200.0f));
    EXPECT_EQ(At(bar->m_playerIcon), Vector2(127.0f, 40.0f));
}

// Each height is turned into a whole figure and compared with the last one shown, and the label is
// written only if they differ.
TEST_F(ProgressBarTest, TheLabelShowsTheScaledFigureOnlyWhenItChanges) {
    struct Case {
        float height;
        std::string label;
    };
    // At 0 the figure equals the starting cache, so the scene's own text stays.
    const Case cases[] = {{0.0f, "start"}, {50.0f, "6000m"}, {0.5f, "60m"},
                          {0.504f, "60m"}, {-5.0f, "0m"},    {150.0f, "18000m"}};
    // The figure is height times 120 without its fraction: 50 gives 6000, and 0.504 gives 60.48,
    // shown as 60. A height below zero shows 0, while 150 is not capped at the top of the bar. The
    // order counts, because the cached figure carries over from one case to the next.
    for (const Case& c : cases) {
        player->transform().SetPosition({0.0f, c.height, 0.0f});
        Step();
        EXPECT_EQ(text->text(), c.label) << "height " << c.height;
    }
    // The height has not changed since the last case, so a bar that rewrote its label every frame
    // would replace this text with "18000m".
    text->SetText("kept");
    Step();
    EXPECT_EQ(text->text(), "kept");
}

TEST_F(ProgressBarTest, TheSkinAppliersRaceIconsFillThePlayerAndBotPictures) {
    SkinShopData skin;
    skin.m_raceIcon = "race_icon_3";
    setter->AssignPlayerModel(skin);
    EXPECT_EQ(bar->m_playerRaceImage->sprite().name, "race_icon_3");
    // Full white leaves the sprite's own colours untinted.
    EXPECT_EQ(bar->m_playerRaceImage->color(), Color(1.0f, 1.0f, 1.0f, 1.0f));

    // Bot 1's icon only; indices without an icon and a skin without a race icon change nothing.
    for (const int index : {1, -1, 3}) {
        setter->m_onBotRaceIcon.Invoke(index, "race_icon_5");
    }
    setter->m_onBotRaceIcon.Invoke(0, "");
    // Bot 0 stays empty because the icon name it was sent is empty, and bot 2 because it was sent
    // none.
    const std::vector<std::string> expected{"", "race_icon_5", ""};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bar->m_raceImages[i]->sprite().name, expected[i]) << "bot " << i;
    }
    EXPECT_EQ(bar->m_playerRaceImage->sprite().name, "race_icon_3");
}

}  // namespace
