#pragma once
// The home scene the boot loader opens; for now only its root object.

namespace MainMenu {
inline constexpr const char* kSceneName = "MainMenu";

void Build();
}  // namespace MainMenu
