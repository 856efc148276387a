/*
 * Static front for the input state: each read or feed looks up the InputSystem of the running
 * engine and forwards to it. Without one, reads give zero, false or empty values and feeds are
 * dropped. Feeds are only queued there, so a read straight after SetKey still shows the old state.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace {
// Gives pointerSamplesThisFrame something that outlives the call to refer to when there is no
// input state.
const std::vector<PointerSample> kNoSamples;

// Reads and feeds make the input state on the running engine, as before a frame nothing may have made it yet.
InputSystem* Running() { return Engine::ServiceIfRunning<InputSystem>(); }

// Distance of a button from KeyCode::Mouse0, or -1 for a number outside 0 to 2.
int MouseKeyOffset(int button) { return button >= 0 && button <= 2 ? button : -1; }
}  // namespace

float Input::GetAxis(std::string_view axisName) {
    const InputSystem* input = Running();
    return input ? input->GetAxis(axisName) : 0.0f;
}

float Input::GetAxisRaw(std::string_view axisName) {
    const InputSystem* input = Running();
    return input ? input->GetAxisRaw(axisName) : 0.0f;
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* input = Running();
    return input && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* input = Running();
    return input && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* input = Running();
    return input && input->GetKeyUp(key);
}

bool Input::anyKey() {
    const InputSystem* input = Running();
    return input && input->anyKey();
}

bool Input::GetMouseButton(int button) {
    const int offset = MouseKeyOffset(button);
    // Button 2 becomes Mouse0 + 2, so the three mouse keys must stay consecutive in KeyCode. The
    // range test comes first, so another number reads as not pressed instead of naming an
    // unrelated key.
    return offset >= 0 && GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + offset));
}

bool Input::GetMouseButtonDown(int button) {
    const int offset = MouseKeyOffset(button);
    return offset >= 0 && GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + offset));
}

bool Input::GetMouseButtonUp(int button) {
    const int offset = MouseKeyOffset(button);
    return offset >= 0 && GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + offset));
}

Vector2 Input::mousePosition() {
    const InputSystem* input = Running();
    return input ? input->mousePosition() : Vector2(0.0f);
}

int Input::touchCount() {
    const InputSystem* input = Running();
    return input ? input->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* input = Running();
    return input ? input->GetTouch(index) : Touch{};
}

void Input::SetKey(KeyCode key, bool down) {
    if (InputSystem* input = Running()) {
        input->FeedKey(key, down);
    }
}

void Input::SetPointer(int pointerId, const Vector2& position, bool down) {
    if (InputSystem* input = Running()) {
        input->FeedPointer({pointerId, position, down});
    }
}

void Input::SetMousePosition(const Vector2& position) {
    if (InputSystem* input = Running()) {
        input->FeedMousePosition(position);
    }
}

// Refers to the live list: the next input phase clears it and ApplyPendingPointers appends to it,
// so copy the samples to keep them.
const std::vector<PointerSample>& Input::pointerSamplesThisFrame() {
    const InputSystem* input = Running();
    return input ? input->samplesThisFrame() : kNoSamples;
}
