#pragma once
// The camera rig's one app-wide axis reader: axis name to value, replaceable by a touch area.

#include "engine/core/Object.h"
#include "engine/core/OwnerTie.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class CameraInput {
public:
    using AxisReader = std::function<float(std::string_view axisName)>;
    using Token = uint64_t;

    // Replaces the current reader. With an owner, the reader stops answering once the owner is
    // destroyed, so a gone component is never called.
    static Token Install(AxisReader reader, const Object* owner = nullptr);
    // Removes the reader if the token is still the installed one (a newer reader stays).
    static void Uninstall(Token token);
    static void UninstallAll();
    static bool IsInstalled();

    // The installed reader's answer, or the engine's smoothed input axis of that name.
    static float GetInputAxis(std::string_view axisName);

private:
    struct Slot {
        AxisReader reader;
        OwnerTie owner;
        Token token = 0;
    };
    static Slot& slot();
    static inline Token s_lastToken = 0;
};
