/*
 * Translates SDL events into calls on the static Input class. Handle sorts events by type, using
 * KeyFromSdl for keys, ToScreen for positions and FingerIndex for touches. SetSizes must follow
 * each change of window size, since ToScreen scales by the sizes stored there. The finger map is
 * the only state kept between events: an entry lives from finger down to finger up.
 */
#include "engine/window/DesktopInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <set>

KeyCode DesktopInput::KeyFromSdl(int32_t sdlKey) {
    // SDL's letter codes are consecutive, and KeyCode must keep its letters in the same order:
    // SDLK_c is 2 past SDLK_a, so it gives A + 2.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    switch (sdlKey) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

void DesktopInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // ToScreen divides by the window size, so a size of zero is raised to 1.
    m_windowWidth = static_cast<float>(std::max(windowWidth, 1));
    m_windowHeight = static_cast<float>(std::max(windowHeight, 1));
    m_pixelWidth = static_cast<float>(std::max(pixelWidth, 1));
    m_pixelHeight = static_cast<float>(std::max(pixelHeight, 1));
}

// In a 450 x 800 window with 900 x 1600 pixels, the point (100, 200) scales to (200, 400) and
// flips to (200, 1200).
Vector2 DesktopInput::ToScreen(float x, float y) const {
    const float px = x * m_pixelWidth / m_windowWidth;
    const float py = y * m_pixelHeight / m_windowHeight;
    return {px, m_pixelHeight - py};
}

int DesktopInput::FingerIndex(int64_t finger, bool allocate) {
    if (const auto found = m_fingers.find(finger); found != m_fingers.end()) {
        return found->second;
    }
    if (!allocate) {
        return -1;
    }
    // Takes the lowest number not in use: with 0 and 2 held, the next finger gets 1.
    std::set<int> used;
    for (const auto& [id, index] : m_fingers) {
        used.insert(index);
    }
    int index = 0;
    while (used.contains(index)) {
        ++index;
    }
    m_fingers.emplace(finger, index);
    return index;
}

namespace {
// SDL numbers the middle button before the right one; here right is 1 and middle is 2, counted
// from KeyCode::Mouse0.
int MouseKeyOffset(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}
}  // namespace

bool DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = KeyFromSdl(event.key.keysym.sym);
        // Auto-repeat is dropped, so a held key is fed as one press, yet the event still counts as
        // handled.
        if (key != KeyCode::None && event.key.repeat == 0) {
            Input::SetKey(key, event.type == SDL_KEYDOWN);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; the finger events below carry them.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Input::SetMousePosition(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const int offset = MouseKeyOffset(event.button.button);
        if (offset >= 0) {
            Input::SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + offset), down);
        }
        if (offset == 0) {
            // The left button is the mouse pointer's press: clicks and drags in the UI.
            Input::SetPointer(Input::kMousePointerId,
                              ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), down);
        }
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are 0..1 of the window.
        const Vector2 at = ToScreen(event.tfinger.x * m_windowWidth, event.tfinger.y * m_windowHeight);
        // Only a finger going down may claim a new number.
        const int index = FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (index < 0) {
            return true;  // motion or release of a finger we never saw go down
        }
        const bool down = event.type != SDL_FINGERUP;
        Input::SetPointer(index, at, down);
        // The release is fed under the finger's number before that number is freed for the next
        // touch.
        if (!down) {
            m_fingers.erase(event.tfinger.fingerId);
        }
        return true;
    }
    default: return false;
    }
}
