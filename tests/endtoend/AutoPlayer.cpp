/*
 * Drives the game's input from one seeded generator. Each Frame first counts down to the next
 * scene switch, then rolls for a jump, then either continues the current action or has Choose pick
 * a new one. Actions share one pointer position and a pressed flag, and Choose releases whatever
 * is still held before starting another. Since every random draw comes from the same generator,
 * adding or reordering draws changes what a given seed plays.
 */
#include "tests/endtoend/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
// The index here is the bit number in m_keys, so the order matters to Choose.
constexpr KeyCode kMoveKeys[] = {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D};
}

AutoPlayer::AutoPlayer(uint32_t seed, std::vector<std::string> scenes, double secondsPerSwitch)
    : m_random(seed), m_scenes(std::move(scenes)), m_secondsPerSwitch(secondsPerSwitch) {
    m_untilSwitch = Uniform(0.5f, 1.5f) * m_secondsPerSwitch;
}

float AutoPlayer::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }

void AutoPlayer::Frame(double seconds) {
    m_untilSwitch -= seconds;
    // With no scenes the timer just keeps falling and play stays in the current scene.
    if (m_untilSwitch <= 0.0 && !m_scenes.empty()) {
        ReleaseAll();
        m_action = Action::Idle;
        const auto pick = std::uniform_int_distribution<size_t>(0, m_scenes.size() - 1)(m_random);
        SceneManager::LoadScene(m_scenes[pick]);
        ++m_switches;
        m_untilSwitch = Uniform(0.5f, 1.5f) * m_secondsPerSwitch;
        return;
    }
    // A jump now and then whatever else goes on.
    Input::SetKey(KeyCode::Space, Uniform(0.0f, 1.0f) < 0.02f);
    // Starts at zero, so the first frame that does not switch scenes picks an action.
    m_actionLeft -= seconds;
    if (m_actionLeft <= 0.0) {
        Choose();
        return;
    }
    if (m_action == Action::Drag) {
        // Clamping keeps the pointer on screen: at width 800, x 790 moving 400 a second for 0.05 s
        // would reach 810 and stops at 799.
        m_x = std::clamp(m_x + m_dx * static_cast<float>(seconds), 0.0f, static_cast<float>(Screen::width() - 1));
        m_y = std::clamp(m_y + m_dy * static_cast<float>(seconds), 0.0f, static_cast<float>(Screen::height() - 1));
        Input::SetPointer(0, {m_x, m_y}, true);
    } else if (m_action == Action::Tap && m_pointerDown) {
        // Released the frame after the press, over the same point: a click.
        Input::SetPointer(0, {m_x, m_y}, false);
        m_pointerDown = false;
    }
}

void AutoPlayer::Choose() {
    ReleaseAll();
    const float roll = Uniform(0.0f, 1.0f);
    m_actionLeft = Uniform(0.2f, 1.5f);
    // When no tap can be started, the same roll is also below 0.65, so the turn becomes a drag.
    if (roll < 0.35f && StartTap()) {
        m_action = Action::Tap;
        m_actionLeft = Uniform(0.1f, 0.6f);
        return;
    }
    if (roll < 0.65f) {
        // A drag from the lower half, where the joystick sits.
        m_action = Action::Drag;
        m_x = Uniform(0.0f, static_cast<float>(Screen::width()));
        m_y = Uniform(0.0f, static_cast<float>(Screen::height()) * 0.5f);
        m_dx = Uniform(-400.0f, 400.0f);
        m_dy = Uniform(-400.0f, 400.0f);
        Input::SetPointer(0, {m_x, m_y}, true);
        m_pointerDown = true;
        return;
    }
    if (roll < 0.9f) {
        m_action = Action::Keys;
        // Zero is left out so at least one key is held; 5 is binary 0101, which holds W and A.
        m_keys = std::uniform_int_distribution<int>(1, 15)(m_random);
        for (int i = 0; i < 4; ++i) {
            Input::SetKey(kMoveKeys[i], (m_keys & (1 << i)) != 0);
        }
        return;
    }
    m_action = Action::Idle;
}

bool AutoPlayer::StartTap() {
    std::vector<Button*> buttons;
    for (Button* button : FindObjectsOfType<Button>()) {
        if (button->IsInteractable() && button->gameObject().activeInHierarchy()) {
            buttons.push_back(button);
        }
    }
    if (buttons.empty()) {
        return false;
    }
    Button* const button = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(m_random)];
    const auto* rect = dynamic_cast<const RectTransform*>(&button->transform());
    if (rect == nullptr) {
        // With no rectangle to aim at, the button is pressed directly; m_pointerDown stays false,
        // so Frame has no release to send.
        button->Press();
        ++m_taps;
        return true;
    }
    // A point of the screen inside the button: whatever covers it there takes the tap, as for a player.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const float x = Uniform(0.0f, static_cast<float>(Screen::width()));
        const float y = Uniform(0.0f, static_cast<float>(Screen::height()));
        if (rect->ContainsScreenPoint({x, y})) {
            m_x = x;
            m_y = y;
            Input::SetPointer(0, {m_x, m_y}, true);
            m_pointerDown = true;
            ++m_taps;
            return true;
        }
    }
    return false;
}

void AutoPlayer::ReleaseAll() {
    // The release goes to the last pointer position, and only if a press is outstanding.
    if (m_pointerDown) {
        Input::SetPointer(0, {m_x, m_y}, false);
        m_pointerDown = false;
    }
    for (const KeyCode key : kMoveKeys) {
        Input::SetKey(key, false);
    }
    m_keys = 0;
}
