/*
 * Lays out boxes in vertical groups, grids and a scroll view, and compares their world rectangles
 * with positions worked out by hand. Layout settings are plain fields, so the tests set them, add
 * the children and then call RebuildLayouts before reading any result. Panels hang from the
 * top-left corner of the screen, so rows run downwards from y = 1280.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

class LayoutTest : public UiFixture {
protected:
    GameObject* Panel(const Vector2& size) {
        GameObject* panel = UI::CreateObject("Panel", &canvas->transform());
        Rect(panel).SetPivot(Vector2(0, 1));
        Rect(panel).Place(Vector2(0, 1), Vector2(0, 0), size);  // top-left corner of the screen
        return panel;
    }
    // Children are made in index order, which is also the order the layouts place them in. The
    // position given to Box is only a start value that the layout replaces.
    std::vector<GameObject*> Items(GameObject* parent, int count, const Vector2& size) {
        std::vector<GameObject*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(Box("Item" + std::to_string(i), Vector2(0, 0), size, &parent->transform()));
        }
        return items;
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksItsActiveChildren) {
    GameObject* panel = Panel(Vector2(300, 600));
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    // The first two values are the sides and the third is the top: 100 + 10 + 10 gives the
    // preferred width of 120, and the first item starts at 1280 - 20 = 1260.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    auto items = Items(panel, 3, Vector2(100, 50));
    // A hidden child takes neither height nor spacing, so the third item starts at 1260 - 50 - 5 =
    // 1205. The preferred height is 20 + 50 + 5 + 50 = 125.
    items[1]->SetActive(false);
    UI::RebuildLayouts();
    EXPECT_EQ(Rect(items[0]).WorldBounds(), UIRect::MinMax(Vector2(100, 1210), Vector2(200, 1260)));
    EXPECT_EQ(Rect(items[2]).WorldBounds(), UIRect::MinMax(Vector2(100, 1155), Vector2(200, 1205)));
    EXPECT_EQ(group->PreferredSize(), Vector2(120, 125));
}

TEST_F(LayoutTest, AGridFillsRowsAndCanGrowToFitItsItems) {
    GameObject* panel = Panel(Vector2(330, 10));
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(100, 80);
    grid->spacing = Vector2(10, 10);
    grid->fitHeight = true;
    auto items = Items(panel, 7, Vector2(1, 1));
    UI::RebuildLayouts();
    // Three cells and two gaps need 320 of the 330 px. Seven items then fill three rows, and the
    // panel grows from 10 to 3 * 80 + 2 * 10 = 260.
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_FLOAT_EQ(Rect(panel).size().y, 260.0f);
    // Item 4 is in the second row and second column: left edge 100 + 10, top edge 1280 - 90.
    EXPECT_EQ(Rect(items[4]).WorldBounds(), UIRect::MinMax(Vector2(110, 1110), Vector2(210, 1190)));
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    UI::RebuildLayouts();
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(LayoutTest, AScrollViewDragsItsContentWithinRangeAndClipsIt) {
    GameObject* view = Panel(Vector2(300, 400));
    auto* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<Image>();
    GameObject* content = UI::CreateObject("Content", &view->transform());
    Rect(content).SetPivot(Vector2(0, 1));
    Rect(content).SetAnchors(Vector2(0, 1), Vector2(1, 1));
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    // Ten items of 100 make the content 1000 high. The view shows 400 of it, which leaves a scroll
    // range of 600.
    column->fitHeight = true;
    auto items = Items(content, 10, Vector2(300, 100));
    scroll->SetContent(&Rect(content));
    UI::RebuildLayouts();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Items below the viewport are clipped, and cannot be hit there.
    const Vector2 belowView(150, 1280 - 450);
    EXPECT_EQ(items[4]->GetComponent<Image>()->ClipRect(), UIRect::MinMax(Vector2(0, 880), Vector2(300, 1280)));
    EXPECT_NE(EventSystem::Get().RaycastTopmost(belowView), items[4]);

    EventSystem::InjectPointerDown(0, Vector2(150, 900));
    // Dragging up by 300 covers half of the range. Item 3 is then the first visible one.
    EventSystem::InjectPointerMove(0, Vector2(150, 1200));
    EventSystem::InjectPointerUp(0, Vector2(150, 1200));
    Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(EventSystem::Get().RaycastTopmost(Vector2(150, 1280 - 50)), items[3]);

    EventSystem::InjectPointerDown(0, Vector2(150, 900));
    // Far more than the remaining 300, so the position has to stop at the end of the content.
    EventSystem::InjectPointerMove(0, Vector2(150, 2000));
    EventSystem::InjectPointerUp(0, Vector2(150, 2000));
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(Rect(items[0]).WorldBounds().yMax(), 1280.0f, 1e-3f);
}
