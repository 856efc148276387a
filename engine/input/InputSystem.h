#pragma once
// The engine's input state: applies the fed keys and pointers once per frame and smooths the axes.

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerSample.h"
#include "engine/input/Touch.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class InputSystem : public EngineService {
public:
    // Unity-like key axes: units per second towards the pressed direction and back to rest.
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;
    // Pixels of pointer motion to one unit of "Mouse X" / "Mouse Y".
    static constexpr float kPointerAxisScale = 0.1f;

    InputSystem();
    ~InputSystem() override;

    // The running engine's input state (made on first use).
    static InputSystem& Get();
    // Null when nothing made it in the running engine (or there is none): no input was fed.
    static InputSystem* Find();

    // Applies everything fed since the last call; runs at the start of each input phase.
    void ApplyFeed();
    // Applies only the pointers fed so far, now (keys wait for the next frame); returns them.
    std::vector<PointerSample> ApplyPendingPointers();

    void FeedKey(KeyCode key, bool down);
    void FeedPointer(const PointerSample& sample);
    void FeedMousePosition(const Vector2& position);

    bool GetKey(KeyCode key) const { return m_keys[Index(key)]; }
    // A press and release fed between two input phases reads as both down and up in the next frame,
    // so a quick tap during a slow frame still counts; the key is not held then.
    bool GetKeyDown(KeyCode key) const { return m_wentDown[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return m_wentUp[Index(key)]; }
    bool anyKey() const;

    float GetAxis(std::string_view axisName) const;
    float GetAxisRaw(std::string_view axisName) const;

    Vector2 mousePosition() const { return m_mousePosition; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    Touch GetTouch(int index) const;
    const std::vector<PointerSample>& samplesThisFrame() const { return m_samplesThisFrame; }

private:
    struct Feed {
        bool isKey = false;
        bool isMoveOnly = false;
        KeyCode key = KeyCode::None;
        bool down = false;
        PointerSample pointer;
    };
    struct PointerState {
        Vector2 position{0.0f};
        Vector2 frameStart{0.0f};
        bool down = false;
        bool began = false;
        bool ended = false;
    };

    // The finger that also drives the mouse, as on a phone.
    static constexpr int kFirstFingerId = 0;

    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    void SetKeyState(KeyCode key, bool down);
    void ApplyPointer(const PointerSample& sample, bool moveOnly);
    bool PointerDown(int pointerId) const;
    void RebuildTouches();
    void UpdateAxes(float deltaTime);
    float RawKeyAxis(KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) const;
    Vector2 PointerMotion() const;

    static constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kKeyCount> m_keys{};
    // Changes since the start of this frame's input phase.
    std::array<bool, kKeyCount> m_wentDown{};
    std::array<bool, kKeyCount> m_wentUp{};
    std::vector<Feed> m_pending;
    std::map<int, PointerState> m_pointers;
    std::vector<Touch> m_touches;
    std::vector<PointerSample> m_samplesThisFrame;
    Vector2 m_mousePosition{0.0f};
    float m_horizontal = 0.0f;
    float m_vertical = 0.0f;
    // Axes already reported as not set up: a game asking every frame logs once, not every frame.
    mutable std::set<std::string, std::less<>> m_unknownAxes;
    ListenerToken m_hook = 0;
};
