#pragma once
// Plays the running game on its own from a seed: joystick drags, movement and jump keys, taps on
// visible buttons (which open and close popups and ask for rewarded ads) and switches between the
// menu and the minigames. Call Frame() once before each engine step.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class AutoPlayer {
public:
    // scenes: where a switch may go; secondsPerSwitch: the mean game time between switches.
    AutoPlayer(uint32_t seed, std::vector<std::string> scenes, double secondsPerSwitch = 30.0);

    // Feeds the input of the coming frame of the given length.
    void Frame(double seconds);

    int taps() const { return m_taps; }
    int switches() const { return m_switches; }

private:
    enum class Action { Idle, Drag, Keys, Tap };

    void Choose();
    void ReleaseAll();
    bool StartTap();
    float Uniform(float low, float high);

    std::mt19937 m_random;
    std::vector<std::string> m_scenes;
    double m_secondsPerSwitch;
    double m_untilSwitch = 0.0;
    double m_actionLeft = 0.0;
    Action m_action = Action::Idle;
    float m_x = 0.0f;  // the pointer of a drag or tap, in screen pixels
    float m_y = 0.0f;
    float m_dx = 0.0f;
    float m_dy = 0.0f;
    int m_keys = 0;  // bits: up, down, left, right
    bool m_pointerDown = false;
    int m_taps = 0;
    int m_switches = 0;
};
