#pragma once
// Turns SDL keyboard, mouse and touch events into the engine's input feed (screen pixels, origin bottom-left).

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <map>

union SDL_Event;

class DesktopInput {
public:
    // The engine key for an SDL key code, or KeyCode::None for keys the game does not know.
    static KeyCode KeyFromSdl(int32_t sdlKey);

    // Window size in SDL's event units (points) and in drawable pixels, for the coordinate conversion.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Feeds the event to the input system (and through it the UI); false when it is not an input event.
    bool Handle(const SDL_Event& event);

    // Window points from the top-left to screen pixels from the bottom-left.
    Vector2 ToScreen(float x, float y) const;

private:
    int FingerIndex(int64_t finger, bool allocate);

    float m_windowWidth = 1.0f;
    float m_windowHeight = 1.0f;
    float m_pixelWidth = 1.0f;
    float m_pixelHeight = 1.0f;
    // SDL finger ids are arbitrary; the engine sees small ones, the lowest free first.
    std::map<int64_t, int> m_fingers;
};
