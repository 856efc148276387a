/*
 * Queues fed keys and pointers, then turns them into per-frame state when the engine's input phase
 * calls ApplyFeed. That call first drops last frame's edges and samples, then replays the queue in
 * order, and last derives touches and smoothed axes from the result. ApplyPendingPointers can run
 * between phases to bring pointers up to date early, adding to the current frame instead of
 * starting a new one. Mouse and fingers share one map keyed by pointer id, with the mouse at a
 * negative id.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

InputSystem::InputSystem() {
    m_hook = Engine::Get().AddHook(EnginePhase::Input, [this] { ApplyFeed(); });
}

InputSystem::~InputSystem() {
    // The hook captures this, so it must go before the object does. The engine may already be
    // gone, and then there is nothing to remove it from.
    if (Engine* engine = Engine::Find()) {
        engine->RemoveHook(m_hook);
    }
}

InputSystem& InputSystem::Get() { return Engine::RunningService<InputSystem>(); }
InputSystem* InputSystem::Find() { return Engine::FindRunningService<InputSystem>(); }

void InputSystem::FeedKey(KeyCode key, bool down) {
    // None is no real key, and Count would index one past the end of the key arrays.
    if (key == KeyCode::None || key == KeyCode::Count) {
        return;
    }
    Feed feed;
    feed.isKey = true;
    feed.key = key;
    feed.down = down;
    m_pending.push_back(feed);
}

void InputSystem::FeedPointer(const PointerSample& sample) {
    Feed feed;
    feed.pointer = sample;
    m_pending.push_back(feed);
}

void InputSystem::FeedMousePosition(const Vector2& position) {
    Feed feed;
    // pointer.down stays false here, but ApplyPointer ignores it for a move and keeps the button
    // as it was.
    feed.isMoveOnly = true;
    feed.pointer.pointerId = Input::kMousePointerId;
    feed.pointer.position = position;
    m_pending.push_back(feed);
}

void InputSystem::ApplyFeed() {
    m_wentDown.fill(false);
    m_wentUp.fill(false);
    m_samplesThisFrame.clear();
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        PointerState& state = it->second;
        // A lifted finger stays for the one frame that reports it as Ended and is erased at the
        // next. The mouse is kept, as its position matters with no button held.
        if (state.ended && it->first >= 0) {
            it = m_pointers.erase(it);
            continue;
        }
        state.began = false;
        state.ended = false;
        // Motion in this frame is measured from where the pointer stood when the last one
        // finished, so this must run before the queue is replayed.
        state.frameStart = state.position;
        ++it;
    }
    std::vector<Feed> pending;
    pending.swap(m_pending);
    for (const Feed& feed : pending) {
        if (feed.isKey) {
            SetKeyState(feed.key, feed.down);
        } else {
            ApplyPointer(feed.pointer, feed.isMoveOnly);
        }
    }
    RebuildTouches();
    // Runs after the replay, so the axes already follow keys pressed in this frame.
    UpdateAxes(Time::unscaledDeltaTime());
}

std::vector<PointerSample> InputSystem::ApplyPendingPointers() {
    // Samples before this index were applied earlier in the frame and are not returned again.
    const size_t first = m_samplesThisFrame.size();
    std::vector<Feed> keys;
    std::vector<Feed> pending;
    pending.swap(m_pending);
    for (const Feed& feed : pending) {
        if (feed.isKey) {
            keys.push_back(feed);
        } else {
            ApplyPointer(feed.pointer, feed.isMoveOnly);
        }
    }
    // Keys go back in the order they were fed, so their down and up edges show in the next input
    // phase.
    m_pending = std::move(keys);
    RebuildTouches();
    return {m_samplesThisFrame.begin() + static_cast<std::ptrdiff_t>(first), m_samplesThisFrame.end()};
}

void InputSystem::ApplyPointer(const PointerSample& sample, bool moveOnly) {
    const auto [entry, isNew] = m_pointers.try_emplace(sample.pointerId);
    PointerState& state = entry->second;
    if (isNew) {
        // A pointer seen for the first time has no earlier position; starting at the sample keeps
        // its motion from being measured from the origin.
        state.frameStart = sample.position;
    }
    state.position = sample.position;
    PointerSample applied = sample;
    if (moveOnly) {
        // The recorded sample carries the real button state, not the feed's placeholder.
        applied.down = state.down;
    } else if (sample.down != state.down) {
        state.down = sample.down;
        (sample.down ? state.began : state.ended) = true;
    }
    // Like a phone, the first finger also moves the mouse position and presses its left button.
    if (sample.pointerId == Input::kMousePointerId || sample.pointerId == kFirstFingerId) {
        m_mousePosition = sample.position;
        // Either source holds the button: lifting the finger while the mouse is still pressed
        // leaves Mouse0 down.
        SetKeyState(KeyCode::Mouse0, PointerDown(Input::kMousePointerId) || PointerDown(kFirstFingerId));
    }
    m_samplesThisFrame.push_back(applied);
}

void InputSystem::SetKeyState(KeyCode key, bool down) {
    const size_t index = Index(key);
    // Repeating the current state is no edge, so key repeat does not raise GetKeyDown again.
    if (m_keys[index] == down) {
        return;
    }
    m_keys[index] = down;
    (down ? m_wentDown : m_wentUp)[index] = true;
}

bool InputSystem::PointerDown(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.down;
}

// Lists fingers in ascending id order, so an index into m_touches is not a finger id. Ended is
// tested before Began, so a tap that starts and finishes within one frame shows as Ended with no
// motion.
void InputSystem::RebuildTouches() {
    m_touches.clear();
    for (const auto& [id, state] : m_pointers) {
        if (id < 0 || (!state.down && !state.ended)) {
            continue;
        }
        Touch touch;
        touch.fingerId = id;
        touch.position = state.position;
        touch.deltaPosition = state.began ? Vector2(0.0f) : state.position - state.frameStart;
        if (state.ended) {
            touch.phase = TouchPhase::Ended;
        } else if (state.began) {
            touch.phase = TouchPhase::Began;
        } else {
            touch.phase = touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        m_touches.push_back(touch);
    }
}

Touch InputSystem::GetTouch(int index) const {
    // Out of range gives a default Touch, which looks like finger 0 beginning, so callers should
    // bound the index by touchCount.
    if (index < 0 || index >= touchCount()) {
        return {};
    }
    return m_touches[static_cast<size_t>(index)];
}

bool InputSystem::anyKey() const {
    return std::any_of(m_keys.begin(), m_keys.end(), [](bool down) { return down; });
}

// Opposite keys cancel to 0, and holding both keys of one direction still counts as 1.
float InputSystem::RawKeyAxis(KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) const {
    const bool minus = GetKey(negative) || GetKey(altNegative);
    const bool plus = GetKey(positive) || GetKey(altPositive);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

namespace {
// Towards the pressed direction at the sensitivity, back to rest at the gravity; a reversal
// starts from zero, as keyboard axes do.
float SmoothAxis(float current, float target, float deltaTime) {
    if (target != 0.0f) {
        if (current != 0.0f && std::signbit(current) != std::signbit(target)) {
            current = 0.0f;
        }
        const float step = InputSystem::kAxisSensitivity * deltaTime;
        // With a deltaTime of 0.1 the step is 0.3: 0 goes to 0.3, 0.9 is capped at 1, and -0.8
        // with target 1 restarts at 0 and reaches 0.3.
        return std::clamp(current + std::copysign(step, target), -1.0f, 1.0f);
    }
    const float step = InputSystem::kAxisGravity * deltaTime;
    // Snaps to 0 once within a step, as subtracting would overshoot and swing around rest: with
    // step 0.3, 0.5 falls to 0.2 and then to 0.
    return std::abs(current) <= step ? 0.0f : current - std::copysign(step, current);
}
}  // namespace

void InputSystem::UpdateAxes(float deltaTime) {
    m_horizontal = SmoothAxis(m_horizontal, GetAxisRaw("Horizontal"), deltaTime);
    m_vertical = SmoothAxis(m_vertical, GetAxisRaw("Vertical"), deltaTime);
}

Vector2 InputSystem::PointerMotion() const {
    auto it = m_pointers.find(Input::kMousePointerId);
    // Once the mouse has been fed its entry stays, so the first finger drives these axes only when
    // there has been no mouse.
    if (it == m_pointers.end()) {
        it = m_pointers.find(kFirstFingerId);
    }
    if (it == m_pointers.end() || it->second.began) {
        return Vector2(0.0f);
    }
    // A move of 25 pixels since the frame start reads as 2.5.
    return (it->second.position - it->second.frameStart) * kPointerAxisScale;
}

float InputSystem::GetAxisRaw(std::string_view axisName) const {
    if (axisName == "Horizontal") {
        return RawKeyAxis(KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow);
    }
    if (axisName == "Vertical") {
        return RawKeyAxis(KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow);
    }
    if (axisName == "Mouse X") {
        return PointerMotion().x;
    }
    if (axisName == "Mouse Y") {
        return PointerMotion().y;
    }
    // emplace reports true only for a name not yet in the set, which limits the log to one entry
    // per name.
    if (m_unknownAxes.emplace(axisName).second) {
        Debug::LogError("Input axis \"" + std::string(axisName) + "\" is not set up; it reads 0");
    }
    return 0.0f;
}

float InputSystem::GetAxis(std::string_view axisName) const {
    if (axisName == "Horizontal") {
        return m_horizontal;
    }
    if (axisName == "Vertical") {
        return m_vertical;
    }
    // Pointer axes are not smoothed, and unknown names get their error there.
    return GetAxisRaw(axisName);
}
