/*
 * Passes each call on to the running engine's AudioSystem, which holds the pause and volume; no
 * state lives here.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

bool AudioListener::pause() { return AudioSystem::Get().paused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Get().SetPaused(paused); }
float AudioListener::volume() { return AudioSystem::Get().volume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Get().SetVolume(volume); }
