/*
 * Lays out UI objects on a 720 x 1280 canvas and compares the rectangles with values worked out by
 * hand. Tests build a panel at the top-left corner, add a layout group and items, and call
 * UI::RebuildLayouts before reading positions, since the groups place their children there. World
 * y grows upwards, so stacking down from the top means subtracting from 1280. Pointer input is
 * injected first and takes effect in Step. The nested tests build the same tree with groups added
 * in different orders and expect the same result.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <algorithm>
#include <functional>

class LayoutTest : public UiFixture {
protected:
    GameObject* Panel(const Vector2& size) {
        GameObject* panel = UI::CreateObject("Panel", &canvas->transform());
        Rect(panel).SetPivot(Vector2(0, 1));
        Rect(panel).Place(Vector2(0, 1), Vector2(0, 0), size);  // top-left corner of the screen
        return panel;
    }
    std::vector<GameObject*> Items(GameObject* parent, int count, const Vector2& size) {
        std::vector<GameObject*> items;
        for (int i = 0; i < count; ++i) {
            // Items start at the same spot, so any spread seen later comes from the group.
            items.push_back(Box("Item" + std::to_string(i), Vector2(0, 0), size, &parent->transform()));
        }
        return items;
    }
};

TEST_F(LayoutTest, AVerticalGroupStacksItsActiveChildren) {
    GameObject* panel = Panel(Vector2(300, 600));
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childAlignment = TextAnchor::UpperCenter;
    auto items = Items(panel, 3, Vector2(100, 50));
    items[1]->SetActive(false);
    UI::RebuildLayouts();
    // The padding leaves x 10 to 290, so an item 100 wide is centred at 150. The top is 1280 - 20
    // = 1260. The inactive item takes neither height nor spacing, so the next item starts at 1210
    // - 5 = 1205.
    EXPECT_EQ(Rect(items[0]).WorldBounds(), UIRect::MinMax(Vector2(100, 1210), Vector2(200, 1260)));
    EXPECT_EQ(Rect(items[2]).WorldBounds(), UIRect::MinMax(Vector2(100, 1155), Vector2(200, 1205)));
    // Width is 100 + 10 + 10. Height is 20 at the top, two items of 50 and one gap of 5.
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
    // Three cells and two gaps take 320 of the 330; a fourth column would need 430.
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->RowCount(), 3);
    // Seven items in threes need three rows: 3 * 80 + 2 * 10 = 260, in place of the 10 the panel
    // was made with.
    EXPECT_FLOAT_EQ(Rect(panel).size().y, 260.0f);
    // Item 4 is in the second row and column: x starts at 100 + 10, and the top is 1280 - 90 =
    // 1190. The panel's pivot is at its top, so growing does not move the first row.
    EXPECT_EQ(Rect(items[4]).WorldBounds(), UIRect::MinMax(Vector2(110, 1110), Vector2(210, 1190)));
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    UI::RebuildLayouts();
    // A fixed count of two overrides what fits the width: seven items fill three rows and start a
    // fourth.
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(LayoutTest, AScrollViewDragsItsContentWithinRangeAndClipsIt) {
    GameObject* view = Panel(Vector2(300, 400));
    auto* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<Image>();
    GameObject* content = UI::CreateObject("Content", &view->transform());
    Rect(content).SetPivot(Vector2(0, 1));
    // The content stretches across the view's width and hangs from its top edge, so its own height
    // can grow downwards.
    Rect(content).SetAnchors(Vector2(0, 1), Vector2(1, 1));
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->fitHeight = true;
    auto items = Items(content, 10, Vector2(300, 100));
    scroll->SetContent(&Rect(content));
    UI::RebuildLayouts();
    // Position 1 is the top of the content and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Items below the viewport are clipped, and cannot be hit there.
    const Vector2 belowView(150, 1280 - 450);
    // Item 4 lies 400 to 500 below the top, just past the viewport's 400, so the test point 450
    // down would hit it if it were not clipped.
    EXPECT_EQ(items[4]->GetComponent<Image>()->ClipRect(), UIRect::MinMax(Vector2(0, 880), Vector2(300, 1280)));
    EXPECT_NE(EventSystem::Get().RaycastTopmost(belowView), items[4]);

    EventSystem::InjectPointerDown(0, Vector2(150, 900));
    EventSystem::InjectPointerMove(0, Vector2(150, 1200));
    EventSystem::InjectPointerUp(0, Vector2(150, 1200));
    Step();
    // Ten items of 100 in a view of 400 leave 600 to scroll. Dragging up by 300 covers half of
    // that.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    // After scrolling 300, a point 50 below the top is 350 into the content, within item 3.
    EXPECT_EQ(EventSystem::Get().RaycastTopmost(Vector2(150, 1280 - 50)), items[3]);

    EventSystem::InjectPointerDown(0, Vector2(150, 900));
    EventSystem::InjectPointerMove(0, Vector2(150, 2000));
    EventSystem::InjectPointerUp(0, Vector2(150, 2000));
    Step();
    // This drag of 1100 is far more than the 300 left, so it stops at the end.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(Rect(items[0]).WorldBounds().yMax(), 1280.0f, 1e-3f);
}

// Three groups in a column, each growing to fit what it holds, around one item; made top-down or bottom-up.
struct NestedColumns {
    GameObject* outer = nullptr;
    GameObject* middle = nullptr;
    GameObject* inner = nullptr;
    GameObject* item = nullptr;
};

class NestedLayoutTest : public LayoutTest {
protected:
    NestedColumns Build(const Vector2& at, bool groupsBottomUp) {
        NestedColumns n;
        n.outer = Panel(Vector2(300, 10));
        Rect(n.outer).SetAnchoredPosition(at);
        n.middle = Box("Middle", Vector2(0, 0), Vector2(300, 10), &n.outer->transform());
        n.inner = Box("Inner", Vector2(0, 0), Vector2(300, 10), &n.middle->transform());
        n.item = Box("Item", Vector2(0, 0), Vector2(200, 150), &n.inner->transform());
        // The objects are always made from the outside in; only the order in which they get their
        // groups is reversed.
        std::vector<GameObject*> order = {n.outer, n.middle, n.inner};
        if (groupsBottomUp) {
            std::reverse(order.begin(), order.end());
        }
        for (GameObject* object : order) {
            auto* column = object->AddComponent<VerticalLayoutGroup>();
            column->padding = {5, 5, 5, 5};
            column->fitHeight = true;
        }
        return n;
    }

    static std::vector<Vector2> Sizes(const NestedColumns& n) {
        // The item's position is relative to its parent, so columns standing in different places
        // can be compared.
        return {Rect(n.outer).size(), Rect(n.middle).size(), Rect(n.inner).size(), Rect(n.item).anchoredPosition()};
    }
};

TEST_F(NestedLayoutTest, RectsDoNotDependOnTheOrderTheGroupsWereAddedOrMovedIn) {
    const NestedColumns topDown = Build(Vector2(0, 0), false);
    const NestedColumns bottomUp = Build(Vector2(400, 0), true);
    UI::RebuildLayouts();
    EXPECT_EQ(Sizes(topDown), Sizes(bottomUp));
    // A second rebuild must change nothing, which shows the first one had already settled.
    UI::RebuildLayouts();
    EXPECT_EQ(Sizes(topDown), Sizes(bottomUp));
    // The item's 150 gains 5 above and below at each level: 160, 170, then 180.
    EXPECT_FLOAT_EQ(Rect(topDown.outer).size().y, 180.0f);

    // Moved up a level, a group lays out before the ones now below it.
    const NestedColumns moved = Build(Vector2(0, -400), false);
    // The inner group leaves the middle one before the middle one goes under it; the other way
    // round would make a loop of parents. The chain ends as outer, inner, middle, item.
    Rect(moved.inner).SetParent(&moved.outer->transform(), false);
    Rect(moved.middle).SetParent(&moved.inner->transform(), false);
    const NestedColumns madeSo = Build(Vector2(400, -400), true);
    Rect(madeSo.inner).SetParent(&madeSo.outer->transform(), false);
    Rect(madeSo.middle).SetParent(&madeSo.inner->transform(), false);
    Rect(madeSo.item).SetParent(&madeSo.middle->transform(), false);
    Rect(moved.item).SetParent(&moved.middle->transform(), false);
    UI::RebuildLayouts();
    EXPECT_EQ(Sizes(moved), Sizes(madeSo));
    UI::RebuildLayouts();
    EXPECT_EQ(Sizes(moved), Sizes(madeSo));
    EXPECT_FLOAT_EQ(Rect(moved.outer).size().y, 180.0f);
}

TEST_F(LayoutTest, AGroupSwitchedOffOrDestroyedLeavesItsChildrenWhereTheyAreUntilItIsBack) {
    struct Case {
        const char* name;
        std::function<void(GameObject* panel, VerticalLayoutGroup* group)> off;
        std::function<void(GameObject* panel, VerticalLayoutGroup* group)> on;  // none: it does not come back
    };
    const std::vector<Case> cases = {
        {"disabled", [](GameObject*, VerticalLayoutGroup* g) { g->SetEnabled(false); },
         [](GameObject*, VerticalLayoutGroup* g) { g->SetEnabled(true); }},
        {"object inactive", [](GameObject* p, VerticalLayoutGroup*) { p->SetActive(false); },
         [](GameObject* p, VerticalLayoutGroup*) { p->SetActive(true); }},
        {"parent inactive",
         [](GameObject* p, VerticalLayoutGroup*) { p->transform().parent()->gameObject().SetActive(false); },
         [](GameObject* p, VerticalLayoutGroup*) { p->transform().parent()->gameObject().SetActive(true); }},
        {"destroyed", [](GameObject*, VerticalLayoutGroup* g) { Destroy(g); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A level between canvas and panel gives the case that switches off the parent something
        // to act on without touching the canvas.
        GameObject* holder = UI::CreateObject("Holder", &canvas->transform());
        Rect(holder).SetAnchors(Vector2(0, 0), Vector2(1, 1));
        Rect(holder).SetSizeDelta(Vector2(0, 0));
        GameObject* panel = UI::CreateObject("Panel", &holder->transform());
        Rect(panel).SetPivot(Vector2(0, 1));
        Rect(panel).Place(Vector2(0, 1), Vector2(0, 0), Vector2(300, 600));
        auto* group = panel->AddComponent<VerticalLayoutGroup>();
        auto items = Items(panel, 2, Vector2(100, 50));
        UI::RebuildLayouts();
        const Vector2 placed = Rect(items[1]).anchoredPosition();

        c.off(panel, group);
        Step();
        // A spot the group would not choose, so finding the item still there shows that the group
        // left it alone.
        Rect(items[1]).SetAnchoredPosition(Vector2(7, -9));
        UI::RebuildLayouts();
        EXPECT_EQ(Rect(items[1]).anchoredPosition(), Vector2(7, -9));
        // The destroyed case has an empty function here, and calling an empty std::function
        // throws.
        if (c.on) {
            c.on(panel, group);
            UI::RebuildLayouts();
            EXPECT_EQ(Rect(items[1]).anchoredPosition(), placed);
        }
        Destroy(holder);
        Step();
    }
}
