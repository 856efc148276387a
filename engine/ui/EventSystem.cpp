/*
 * Turns pointer samples into UI events. Samples come from the input phase hook or from Process,
 * and both go through DeliverAll, which rebuilds layouts and hands each sample to Deliver. Deliver
 * raycasts, compares the sample's down state with the stored track and runs Press, Release or Move
 * along with UpdateHover. The track kept per pointer id carries the press, drag and hover targets
 * from one sample to the next. Handlers are found by walking up from the hit graphic and called
 * through Execute.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"

#include <algorithm>

namespace {

// The first live, enabled component implementing THandler, from the object up through its parents.
template <typename THandler>
GameObject* FindHandlerObject(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (Component* component : t->gameObject().components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<THandler*>(component)) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

// Calls every live, enabled THandler on the object; the handlers may destroy or deactivate things.
template <typename THandler, typename Call>
void Execute(GameObject* object, Call call) {
    // Callers may pass null, for example when nothing took the press or the drag; that sends
    // nothing.
    if (!object || !object->IsAlive() || object->IsDestroyRequested()) {
        return;
    }
    for (Component* component : object->components()) {
        // Checked again for each component, since the handler called before it may have disabled
        // this one.
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<THandler*>(component)) {
            call(*handler);
        }
    }
}

// The object first, then its parents up to the root; empty for null. UpdateHover relies on this
// order.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.push_back(&t->gameObject());
    }
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, const GameObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

EventSystem::EventSystem() {
    // The input state must be applied before the pointer events of the frame are delivered.
    InputSystem::Get();
    m_hook = Engine::Get().AddHook(EnginePhase::Input, [this] { OnInputPhase(); });
}

EventSystem::~EventSystem() {
    // The engine may already be gone at this point, and then there is no hook list to remove from.
    if (Engine* engine = Engine::Find()) {
        engine->RemoveHook(m_hook);
    }
}

EventSystem& EventSystem::Get() { return Engine::RunningService<EventSystem>(); }
EventSystem* EventSystem::Find() { return Engine::FindRunningService<EventSystem>(); }

void EventSystem::InjectPointerDown(int pointerId, const Vector2& screenPosition) {
    Engine::ServiceIfRunning<EventSystem>();
    Input::SetPointer(pointerId, screenPosition, true);
}

void EventSystem::InjectPointerMove(int pointerId, const Vector2& screenPosition) {
    Engine::ServiceIfRunning<EventSystem>();
    InputSystem* input = InputSystem::Find();
    if (!input) {
        return;
    }
    if (pointerId == Input::kMousePointerId) {
        // Only a position is passed, because the mouse can move with its button up or down.
        input->FeedMousePosition(screenPosition);
    } else {
        // A finger only moves while it touches.
        input->FeedPointer({pointerId, screenPosition, true});
    }
}

void EventSystem::InjectPointerUp(int pointerId, const Vector2& screenPosition) {
    Engine::ServiceIfRunning<EventSystem>();
    Input::SetPointer(pointerId, screenPosition, false);
}

void EventSystem::Process() {
    EventSystem* system = Engine::ServiceIfRunning<EventSystem>();
    if (!system) {
        return;
    }
    system->DeliverAll(InputSystem::Get().ApplyPendingPointers());
}

void EventSystem::OnInputPhase() { DeliverAll(Input::pointerSamplesThisFrame()); }

void EventSystem::DeliverAll(const std::vector<PointerSample>& fed) {
    // A copy: handlers may feed more input while they run.
    const std::vector<PointerSample> samples = fed;
    if (samples.empty()) {
        return;
    }
    // Raycasts below test the rects, so pending layout changes must be in place first. This runs
    // once per batch, not between samples.
    UI::RebuildLayouts();
    for (const PointerSample& sample : samples) {
        Deliver(sample);
    }
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<Graphic*> hits;
    std::vector<Graphic*> ordered = UI::GraphicsInDrawOrder(true);
    // What is drawn last lies on top, so walking the draw order backwards puts the topmost hit
    // first.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        if ((*it)->Raycast(screenPosition)) {
            hits.push_back(*it);
        }
    }
    return hits;
}

GameObject* EventSystem::RaycastTopmost(const Vector2& screenPosition) const {
    const std::vector<Graphic*> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A finger's entry is erased when it lifts, so an id that is not touching reads false.
    const auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.data.pointerEnter;
}

void EventSystem::Deliver(const PointerSample& sample) {
    const bool known = m_pointers.count(sample.pointerId) != 0;
    PointerTrack& track = m_pointers[sample.pointerId];
    PointerEventData& data = track.data;
    data.pointerId = sample.pointerId;
    // The first sample of a pointer has no earlier position to measure from, so it reports no
    // movement.
    data.delta = known ? sample.position - data.position : Vector2(0.0f);
    data.position = sample.position;
    data.button = PointerButton::Left;

    GameObject* target = RaycastTopmost(sample.position);
    data.pointerCurrentRaycast = target;
    // Touches hover only while they touch; the mouse hovers all the time.
    const bool hovers = sample.down || sample.pointerId == Input::kMousePointerId;
    // The stored pressed flag turns the down state into edges: up to down is a press, down to up a
    // release, and an unchanged state is a move. On a press the hover is updated first, so enter
    // events come before the pointer down.
    if (sample.down && !track.pressed) {
        UpdateHover(track, target);
        Press(track);
    } else if (!sample.down && track.pressed) {
        // The release events go out before the hover changes, so a lifted finger gets its up and
        // click first and its exit events after them.
        Release(track);
        UpdateHover(track, hovers ? target : nullptr);
    } else {
        Move(track);
        UpdateHover(track, hovers ? target : nullptr);
    }
    // This has to stay last, because track and data refer into the erased entry. The next touch
    // with this id starts afresh.
    if (!sample.down && sample.pointerId != Input::kMousePointerId) {
        m_pointers.erase(sample.pointerId);
    }
}

void EventSystem::UpdateHover(PointerTrack& track, GameObject* target) {
    PointerEventData& data = track.data;
    GameObject* previous = data.pointerEnter.get();
    if (previous == target) {
        return;
    }
    // Only the difference between the two parent chains gets events. Moving from child A to child
    // B of one panel exits A and enters B, while the panel itself hears nothing.
    const std::vector<GameObject*> oldChain = Chain(previous);
    const std::vector<GameObject*> newChain = Chain(target);
    for (GameObject* object : oldChain) {
        if (!Contains(newChain, object)) {
            Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    // Set between the two loops: exit handlers still see the old object in the event data, enter
    // handlers already see the new one.
    data.pointerEnter = target;
    // Enters run from the outermost parent inwards, the reverse of the exits.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!Contains(oldChain, *it)) {
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::Press(PointerTrack& track) {
    PointerEventData& data = track.data;
    track.pressed = true;
    track.dragStarted = false;
    data.pressPosition = data.position;
    data.delta = Vector2(0.0f);
    data.eligibleForClick = true;
    data.dragging = false;
    data.used = false;

    GameObject* target = data.pointerCurrentRaycast.get();
    // The hit graphic is often just a part of a control, such as its label, so the press goes to
    // the nearest object upwards that handles it.
    GameObject* pressed = FindHandlerObject<IPointerDownHandler>(target);
    if (!pressed) {
        // Nothing takes the press: a click handler above still gets the click.
        pressed = FindHandlerObject<IPointerClickHandler>(target);
    }
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.pointerPress.get() && now - data.clickTime < 0.3f) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });

    // Looked up apart from the press, so a button inside a scrolling area can take the press while
    // the area takes the drag.
    data.pointerDrag = FindHandlerObject<IDragHandler>(target);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::StartDragIfDue(PointerTrack& track) {
    PointerEventData& data = track.data;
    if (track.dragStarted || !data.pointerDrag) {
        return;
    }
    // Measured from the press position, not from the last sample, so slow movement adds up. With a
    // threshold of 10, going from (100, 100) to (106, 108) is a distance of exactly 10 and starts
    // the drag.
    if (Vec2::Magnitude(data.position - data.pressPosition) < m_dragThreshold) {
        return;
    }
    track.dragStarted = true;
    data.dragging = true;
    Execute<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A press taken by something else than the drag ends here, without a click.
    if (data.pointerPress && data.pointerPress.get() != data.pointerDrag.get()) {
        // Clearing pointerPress afterwards keeps Release from sending a second pointer up. When
        // one object takes both press and drag, this is skipped and a click remains possible.
        Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
    }
}

void EventSystem::Move(PointerTrack& track) {
    if (!track.pressed) {
        return;
    }
    StartDragIfDue(track);
    PointerEventData& data = track.data;
    // The sample that starts the drag also sends OnDrag right after OnBeginDrag if the pointer
    // moved; a resting pointer sends none.
    if (track.dragStarted && data.delta != Vector2(0.0f)) {
        Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerTrack& track) {
    PointerEventData& data = track.data;
    // The release sample may carry a new position, so it is handled as a move first. It can still
    // start a drag, which may cancel the click below.
    Move(track);
    Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.get());
    // The click needs the same object at both ends: the one that took the press must also be the
    // click handler found under the release point.
    if (data.eligibleForClick && data.pointerPress && clickTarget == data.pointerPress.get()) {
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (track.dragStarted) {
        Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared only after the handlers have run, since they read the drag and press state from the
    // event data.
    track.pressed = false;
    track.dragStarted = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
}
