/*
 * Builds small canvas trees and checks which graphics are drawn, in what order and with what final
 * colour. Canvas order is decided first and tree order within a canvas second, and hit testing has
 * to agree with the result. Items are compared by the game object behind each graphic.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using DrawListTest = UiFixture;

TEST_F(DrawListTest, GraphicsComeBackToFrontWithTheirGroupsAlpha) {
    // Made before the other boxes but given order 5, so its graphics must still come last.
    GameObject* popupCanvas = UI::CreateCanvas("Popups", 5);
    GameObject* popup = Box("Popup", Vector2(0, 0), Vector2(400, 400), &popupCanvas->transform());
    popup->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* title = UI::CreateObject("Title", &popup->transform());
    title->AddComponent<Text>()->SetColor(Color(1, 1, 0, 0.8f));
    GameObject* background = Box("Background", Vector2(360, 640), Vector2(720, 1280));
    GameObject* faded = Box("Faded", Vector2(360, 640), Vector2(10, 10));
    // Fully transparent and inactive graphics are both dropped, which leaves three items out of
    // five.
    faded->GetComponent<Image>()->SetAlpha(0.0f);
    GameObject* inactive = Box("Inactive", Vector2(360, 640), Vector2(10, 10));
    inactive->SetActive(false);

    const auto items = UI::CollectDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(&items[0].graphic->gameObject(), background);
    EXPECT_EQ(&items[1].graphic->gameObject(), popup);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    EXPECT_EQ(&items[2].graphic->gameObject(), title);
    // The group on the parent multiplies in: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(items[2].color.a, 0.4f);
    EXPECT_EQ(items[2].canvas, popupCanvas->GetComponent<Canvas>());
    EXPECT_FALSE(items[2].clip.has_value());
}

TEST_F(DrawListTest, ANestedCanvasWithItsOwnOrderDrawsApart) {
    GameObject* back = Box("Back", Vector2(360, 640), Vector2(100, 100));
    GameObject* nested = UI::CreateObject("Nested", &canvas->transform());
    // With its own sorting the nested canvas leaves its parent's tree order, so order 3 puts it
    // above Front, a later sibling.
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    nested->GetComponent<Canvas>()->SetSortingOrder(3);
    GameObject* raised = Box("Raised", Vector2(0, 0), Vector2(50, 50), &nested->transform());
    GameObject* front = Box("Front", Vector2(360, 640), Vector2(100, 100));
    const auto items = UI::GraphicsInDrawOrder(false);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(&items[0]->gameObject(), back);
    EXPECT_EQ(&items[1]->gameObject(), front);
    EXPECT_EQ(&items[2]->gameObject(), raised);
    // The pointer must hit what is drawn on top, or a tap would reach a covered element.
    EXPECT_EQ(EventSystem::Get().RaycastTopmost(Vector2(360, 640)), raised);
}

TEST_F(DrawListTest, AGraphicOnAnObjectWithoutARectIsLeftOut) {
    GameObject* plain = GameObject::Create("Plain", &canvas->transform());
    plain->AddComponent<Image>();
    GameObject* child = Box("Child", Vector2(360, 640), Vector2(10, 10), &plain->transform());
    const auto items = UI::GraphicsInDrawOrder(false);
    ASSERT_EQ(items.size(), 1u);
    // Just the graphic without a rect is skipped; a proper child below it is still drawn.
    EXPECT_EQ(&items[0]->gameObject(), child);
    EXPECT_NO_THROW(EventSystem::Get().RaycastTopmost(Vector2(360, 640)));
}
