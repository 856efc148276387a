/*
 * Feeds pointer input to the event system and checks which objects hear of it, in what order and
 * with what drag deltas. Events are injected by pointer id, then delivered either by a frame step
 * or by a direct call to Process. Recorders placed on test boxes turn what they receive into
 * strings in one journal per test, so the order between different objects can be compared as well
 * as the events of each one. Other tests ask directly which object is topmost at a point, or count
 * a button's clicks.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

namespace {

// Writes every pointer event it gets into a shared journal, with the drag deltas.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& journal) : m_journal(journal) {}

    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override {
        Note("drag", e);
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

    // Filled by OnDrag alone, in order of arrival. It belongs to one recorder, whereas the journal
    // is shared, so it can be indexed without sorting out other objects.
    std::vector<Vector2> deltas;

private:
    // Joins object name, event and pointer id, so a press of pointer 0 on "Front" becomes
    // "Front:down#0" and a mouse event ends in "#-1". Expected lists must match this format
    // exactly, and two boxes with the same name could not be told apart.
    void Note(const std::string& what, const PointerEventData& e) {
        m_journal.push_back(gameObject().name() + ":" + what + "#" + std::to_string(e.pointerId));
    }
    // Held by reference so that several recorders append to one sequence. The vector must outlive
    // every recorder that can still receive an event.
    std::vector<std::string>& m_journal;
};

}  // namespace

class EventSystemTest : public UiFixture {
protected:
    // Every recorder made here gets the fixture's own journal, which is what makes the order
    // between objects testable.
    Recorder* Record(GameObject* object) { return object->AddComponent<Recorder>(journal); }
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TheTopmostTargetTakesThePressInReverseDrawOrder) {
    // "Back" covers x from 160 to 560 and "Front" only 310 to 410. Both are on the fixture's
    // canvas, where the later sibling is drawn on top.
    GameObject* back = Box("Back", Vector2(360, 640), Vector2(400, 400));
    GameObject* front = Box("Front", Vector2(360, 640), Vector2(100, 100));
    Record(back);
    Record(front);
    GameObject* overlay = UI::CreateCanvas("Overlay", 10);
    // Made after "Back" and "Front" in a canvas drawn on top; a later low-order canvas stays below.
    GameObject* top = Box("Top", Vector2(200, 640), Vector2(50, 50), &overlay->transform());
    // Box anchors a child of any other parent to that parent's centre. Placing it again with
    // anchor zero makes the position count from the lower-left corner, so it matches the screen
    // points tapped below.
    Rect(top).Place(Vector2(0.0f), Vector2(200, 640), Vector2(50, 50));
    Record(top);
    // Created last but with order -5, so sort order has to win over creation order. "Hidden" lies
    // right under the first tap and must not show up in the journal.
    GameObject* under = UI::CreateCanvas("Under", -5);
    GameObject* hidden = Box("Hidden", Vector2(360, 640), Vector2(50, 50), &under->transform());
    Rect(hidden).Place(Vector2(0.0f), Vector2(360, 640), Vector2(50, 50));
    Record(hidden);

    // The first point lies in "Front", "Back" and "Hidden", the second in "Top" and "Back", the
    // third in "Back" alone. A separate pointer id for each tap shows in the journal which tap an
    // entry came from.
    Tap(0, Vector2(360, 640));
    Tap(1, Vector2(200, 640));
    Tap(2, Vector2(500, 640));
    // Each tap closes with an exit, because a lifted finger no longer hovers over anything.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Front:enter#0", "Front:down#0", "Front:up#0", "Front:click#0", "Front:exit#0",
                                        "Top:enter#1", "Top:down#1", "Top:up#1", "Top:click#1", "Top:exit#1",
                                        "Back:enter#2", "Back:down#2", "Back:up#2", "Back:click#2", "Back:exit#2"}));
}

TEST_F(EventSystemTest, RaycastsPassThroughNonTargetsAndGroupsThatDoNotBlock) {
    GameObject* back = Box("Back", Vector2(360, 640), Vector2(400, 400));
    GameObject* panel = Box("Panel", Vector2(360, 640), Vector2(300, 300));
    // Centred on its parent, so the point tested below lies inside all three boxes and only the
    // rules on targets and groups decide the result.
    GameObject* inner = Box("Inner", Vector2(0, 0), Vector2(100, 100), &panel->transform());
    EventSystem& events = EventSystem::Get();
    const Vector2 centre(360, 640);
    EXPECT_EQ(events.RaycastTopmost(centre), inner);

    // An image that is no target is skipped, and the search goes on to what is drawn beneath it,
    // here its own parent.
    inner->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(events.RaycastTopmost(centre), panel);

    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    // The group covers its own object as well as its children, so the panel drops out too and the
    // back box is hit.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(events.RaycastTopmost(centre), back);
    // A disabled group counts as absent. The inner image is still no target at this point, which
    // is why the panel is found and not the inner box.
    group->SetEnabled(false);
    EXPECT_EQ(events.RaycastTopmost(centre), panel);
    group->SetEnabled(true);

    // An inner group cannot undo its parent's, unless it ignores the parents' groups.
    inner->GetComponent<Image>()->SetRaycastTarget(true);
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    EXPECT_EQ(events.RaycastTopmost(centre), back);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(events.RaycastTopmost(centre), inner);

    // Deactivating the panel takes its child out as well, although the inner group ignores its
    // parents' groups.
    panel->SetActive(false);
    EXPECT_EQ(events.RaycastTopmost(centre), back);
    // With its canvas disabled even the back box cannot be hit, and the result is null, so callers
    // must be ready for no target.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(events.RaycastTopmost(centre), nullptr);
}

TEST_F(EventSystemTest, NonInteractableGroupsStopButtonsButStillCatchThePointer) {
    GameObject* back = Box("Back", Vector2(360, 640), Vector2(400, 400));
    Record(back);
    GameObject* object = Box("Button", Vector2(360, 640), Vector2(100, 100));
    int clicks = 0;
    // The counter is captured by reference and must stay alive as long as the listener can be
    // called.
    object->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    CanvasGroup* group = object->AddComponent<CanvasGroup>();

    // A tap while the group is still interactable proves that the button works, so the unchanged
    // count after the second tap can only come from the group.
    Tap(0, Vector2(360, 640));
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(false);
    Tap(0, Vector2(360, 640));
    EXPECT_EQ(clicks, 1);
    // The button still caught the pointer: nothing reached the panel behind it.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndCarryTheirDeltas) {
    GameObject* area = Box("Area", Vector2(360, 640), Vector2(720, 1280));
    Recorder* recorder = Record(area);
    // The drag threshold counts from this press point, while each delta counts from the pointer's
    // previous position.
    EventSystem::InjectPointerDown(3, Vector2(100, 100));
    Step();
    // Moves by (4, 3), a distance of 5.
    EventSystem::InjectPointerMove(3, Vector2(104, 103));  // within 10 px: no drag yet
    Step();
    // Now 20 px from the press, so the drag begins and its first delta follows in the same frame.
    // That delta is (120, 100) - (104, 103) = (16, -3): the small move before it is not added in.
    EventSystem::InjectPointerMove(3, Vector2(120, 100));
    Step();
    EventSystem::InjectPointerMove(3, Vector2(120, 100));  // no motion: no drag event
    Step();
    EventSystem::InjectPointerMove(3, Vector2(110, 130));
    EventSystem::InjectPointerMove(3, Vector2(100, 135));  // two moves in one frame: both delivered
    Step();
    EventSystem::InjectPointerUp(3, Vector2(100, 135));
    Step();

    // The click still arrives after a drag, since the same object took both the press and the drag
    // and the pointer is released over it. The end of the drag comes after up and click, and the
    // exit comes last.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Area:enter#3", "Area:down#3", "Area:begin#3", "Area:drag#3", "Area:drag#3",
                                        "Area:drag#3", "Area:up#3", "Area:click#3", "Area:end#3", "Area:exit#3"}));
    // Stops the test here on a wrong count, since the lines below would otherwise index past the
    // end.
    ASSERT_EQ(recorder->deltas.size(), 3u);
    EXPECT_EQ(recorder->deltas[0], Vector2(16, -3));
    EXPECT_EQ(recorder->deltas[1], Vector2(-10, 30));
    EXPECT_EQ(recorder->deltas[2], Vector2(-10, 5));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheChildsClick) {
    GameObject* list = Box("List", Vector2(360, 640), Vector2(400, 400));
    Record(list);
    // Placed at the centre of the list, so its middle is at (360, 640) on the screen.
    GameObject* item = Box("Item", Vector2(0, 0), Vector2(100, 100), &list->transform());
    int clicks = 0;
    Button* button = item->AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });

    // Recorder handles drags too, so the list takes the drag and the button loses its press.
    EventSystem::InjectPointerDown(0, Vector2(360, 640));
    EventSystem::InjectPointerMove(0, Vector2(360, 700));
    EventSystem::InjectPointerUp(0, Vector2(360, 700));
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPointerDown());

    // Released outside the button: no click either.
    EventSystem::InjectPointerDown(0, Vector2(360, 640));
    // This point is outside the button but still inside the list, which spans 160 to 560 across
    // and 440 to 840 up.
    EventSystem::InjectPointerUp(0, Vector2(200, 500));
    EventSystem::Process();
    EXPECT_EQ(clicks, 0);
    // A plain tap afterwards shows that neither the lost press nor the outside release leaves the
    // button stuck.
    Tap(0, Vector2(360, 640));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SeveralTouchesAreTrackedApart) {
    GameObject* left = Box("Left", Vector2(180, 640), Vector2(300, 300));
    GameObject* right = Box("Right", Vector2(540, 640), Vector2(300, 300));
    Record(left);
    Record(right);
    EventSystem::InjectPointerDown(0, Vector2(180, 640));
    EventSystem::InjectPointerDown(1, Vector2(540, 640));
    Step();
    // Only pointer 1 moves. It goes 60 px up and stays inside "Right", which reaches up to 790, so
    // its later release still counts as a click.
    EventSystem::InjectPointerMove(1, Vector2(540, 700));
    Step();
    EventSystem::InjectPointerUp(0, Vector2(180, 640));
    Step();
    EventSystem::InjectPointerUp(1, Vector2(540, 700));
    Step();
    // "Left" gets no drag entries, so the drag state of one finger does not leak into the other,
    // and lifting finger 0 leaves the drag of finger 1 running.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Left:enter#0", "Left:down#0", "Right:enter#1", "Right:down#1", "Right:begin#1",
                                        "Right:drag#1", "Left:up#0", "Left:click#0", "Left:exit#0", "Right:up#1",
                                        "Right:click#1", "Right:end#1", "Right:exit#1"}));
}

TEST_F(EventSystemTest, TheMouseHoversWithoutPressing) {
    GameObject* box = Box("Box", Vector2(360, 640), Vector2(100, 100));
    Record(box);
    // Starts outside the box, whose left edge is at 310, so that the next move has to cause an
    // enter. No press is ever injected for this pointer.
    EventSystem::InjectPointerMove(-1, Vector2(10, 10));
    Step();
    EventSystem::InjectPointerMove(-1, Vector2(360, 640));
    Step();
    EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject(-1));
    EventSystem::InjectPointerMove(-1, Vector2(10, 10));
    Step();
    // Hovering alone gives enter and exit, with no down, up, click or drag.
    EXPECT_EQ(journal, (std::vector<std::string>{"Box:enter#-1", "Box:exit#-1"}));
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectStopsFurtherDelivery) {
    GameObject* box = Box("Box", Vector2(360, 640), Vector2(100, 100));
    Record(box);
    // The recorder sits on the same object as the button, so it shows what is still delivered once
    // this listener has run.
    box->AddComponent<Button>()->onClick.AddListener([box] { Destroy(box); });
    Tap(0, Vector2(360, 640));
    Step();
    Tap(0, Vector2(360, 640));
    // The usual exit after the click is absent, and the second tap at the same point adds nothing,
    // as the box is gone by then.
    EXPECT_EQ(journal, (std::vector<std::string>{"Box:enter#0", "Box:down#0", "Box:up#0", "Box:click#0"}));
}

TEST_F(EventSystemTest, ACanvasStartsTheEventSystemSoFedPointersReachIt) {
    // A fresh engine where nothing asked for the event system yet: the window only feeds Input.
    m_engine.reset();
    m_engine = std::make_unique<Engine>();
    // The fixture's pointer referred to a canvas of the old engine, so it must be replaced before
    // Box uses it.
    canvas = UI::CreateCanvas("Canvas");
    GameObject* box = Box("Box", Vector2(360, 640), Vector2(100, 100), &canvas->transform());
    Rect(box).Place(Vector2(0.0f), Vector2(360, 640), Vector2(100, 100));
    Record(box);
    // Goes in through Input and not through the inject calls of the event system. The pointer
    // stays held, so the journal ends at the press.
    Input::SetPointer(0, Vector2(360, 640), true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Box:enter#0", "Box:down#0"}));
}

TEST_F(EventSystemTest, ProcessDeliversAtOnceAndTheFrameDoesNotDeliverTheSameEventsAgain) {
    GameObject* box = Box("Box", Vector2(360, 640), Vector2(100, 100));
    Record(box);
    // A key change queued next to the pointer press shows what Process leaves alone.
    Input::SetKey(KeyCode::Space, true);
    EventSystem::InjectPointerDown(0, Vector2(360, 640));
    EventSystem::Process();
    EXPECT_EQ(journal, (std::vector<std::string>{"Box:enter#0", "Box:down#0"}));
    // Process has delivered the press but not the key, which waits for the next frame.
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Step();
    // The key still counts as newly pressed in its frame, so the earlier Process call did not use
    // up that edge.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EventSystem::InjectPointerUp(0, Vector2(360, 640));
    EventSystem::Process();
    Step();
    // Each entry occurs once, although a frame ran after both Process calls.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Box:enter#0", "Box:down#0", "Box:up#0", "Box:click#0", "Box:exit#0"}));
}
