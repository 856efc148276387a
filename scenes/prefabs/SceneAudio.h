#pragma once
// The scene's audio manager: a music source, the effect and loop sources, and every clip of the game, so each
// sound a feature asks for is heard in whichever scene it runs.

class AudioManager;

namespace SceneAudio {
inline constexpr const char* kMenuMusic = "menu_music";
inline constexpr const char* kMinigameMusic = "minigame_music";

// The audio manager, playing `music` from the start.
AudioManager& Build(const char* music);
}  // namespace SceneAudio
