/*
 * Steps an engine for tests and gives each one a new engine, with the log cleared before
 * construction so that messages from building it are kept.
 */
#include "tests/support/EngineFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"

bool StepUntil(Engine& engine, const std::function<bool()>& condition, double seconds, double dt) {
    // The condition is tested after each step, so one that already holds still costs a frame.
    for (double t = 0.0; t < seconds; t += dt) {
        engine.Step(dt);
        if (condition()) {
            return true;
        }
    }
    return false;
}

int EngineFixture::Played(const char* clip) {
    const AudioSystem* audio = AudioSystem::Find();
    return audio && audio->recording() ? audio->recording()->CountOf(clip) : 0;
}

void EngineFixture::SetUp() {
    Debug::SetEcho(false);
    Debug::SetLogEnabled(true);
    Debug::ClearHistory();
    m_engine = std::make_unique<Engine>();
}

void EngineFixture::TearDown() {
    m_engine.reset();
    Debug::SetEcho(true);
}
