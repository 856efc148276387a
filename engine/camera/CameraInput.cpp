/*
 * Holds one reader slot for the process: GetInputAxis asks the installed reader while its owner
 * holds, and the engine's Input otherwise.
 */
#include "engine/camera/CameraInput.h"

#include "engine/core/ProcessStatics.h"
#include "engine/input/Input.h"

namespace {
const bool kSlotReset = ProcessStatics::Register(&CameraInput::UninstallAll);
}  // namespace

CameraInput::Slot& CameraInput::slot() {
    static Slot current;
    return current;
}

CameraInput::Token CameraInput::Install(AxisReader reader, const Object* owner) {
    Slot& current = slot();
    current.reader = std::move(reader);
    current.owner = OwnerTie(owner);
    // Tokens keep counting up even after UninstallAll, so an old token cannot remove a newer
    // reader.
    current.token = ++s_lastToken;
    return current.token;
}

void CameraInput::Uninstall(Token token) {
    if (slot().token == token) {
        UninstallAll();
    }
}

void CameraInput::UninstallAll() { slot() = Slot{}; }

bool CameraInput::IsInstalled() {
    const Slot& current = slot();
    return current.reader && current.owner.Holds();
}

float CameraInput::GetInputAxis(std::string_view axisName) {
    if (IsInstalled()) {
        return slot().reader(axisName);
    }
    return Input::GetAxis(axisName);
}
