/*
 * Exercises the audio manager against a recording backend, so tests can count what was played and
 * on which source. Build wires a manager to its own set of sources and clips, and the tests then
 * drive music, one-shots and loops through it. Loops occupy a source until they are stopped, while
 * one-shots take turns over the effect sources. Mute comes from the saved settings and is read
 * when the manager starts or when UpdateMute is called, so settings are changed before one of
 * those.
 */
#include "utilities/Manager/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/utilities/UtilitiesFixture.h"

#include <gtest/gtest.h>

namespace {

class AudioManagerTest : public UtilitiesFixture {
protected:
    // Builds a manager with a music source, `effects` effect sources and two loop sources.
    AudioManager& Build(int effects = 2, bool withMusic = true) {
        GameObject* root = GameObject::Create("Audio");
        // Sources live on their own objects next to the manager's, so a test can destroy one
        // source and keep the manager.
        auto source = [&](const std::string& name) {
            return GameObject::Create(name, &root->transform())->AddComponent<AudioSource>();
        };
        GameObject* holder = GameObject::Create("Manager", &root->transform());
        // The holder stays inactive while the fields are filled in. Activating it at the end wakes
        // the manager with its sources and clips already in place.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<AudioManager>();
        if (withMusic) {
            manager->musicSource = source("music");
        }
        for (int i = 0; i < effects; ++i) {
            manager->soundSources.emplace_back(source("fx" + std::to_string(i)));
        }
        for (int i = 0; i < 2; ++i) {
            AudioSource* loop = source("loop" + std::to_string(i));
            loop->SetLoop(true);
            manager->loopSources.emplace_back(loop);
        }
        manager->m_footStepSound = footsteps;
        manager->m_windSound = wind;
        manager->buttonSound = click;
        holder->SetActive(true);
        return *manager;
    }
    RecordingAudioBackend& recorder() { return *AudioSystem::Get().recording(); }

    const AudioClip* footsteps = AudioClip::Create("footsteps", 1.0f);
    const AudioClip* wind = AudioClip::Create("wind", 1.0f);
    const AudioClip* click = AudioClip::Create("button", 0.1f);
};

TEST_F(AudioManagerTest, MuteFollowsTheSettings) {
    struct Case {
        bool music;
        bool sfx;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        DataController::SetSetting_Music(c.music);
        DataController::SetSetting_SFX(c.sfx);
        // Settings are written before the manager is built, since this test checks what it picks
        // up at start without calling UpdateMute.
        AudioManager& manager = Build();
        Step();  // mute applies before the first frame
        EXPECT_EQ(manager.musicSource->mute(), !c.music);
        for (const auto& source : manager.soundSources) {
            EXPECT_EQ(source->mute(), !c.sfx);
        }
        for (const auto& source : manager.loopSources) {
            EXPECT_EQ(source->mute(), !c.sfx);
        }
    }
}

TEST_F(AudioManagerTest, SwitchingEffectsOnUnmutesARunningLoop) {
    DataController::SetSetting_SFX(false);
    AudioManager& manager = Build();
    Step();
    // A loop started with effects off still takes a source and plays, only muted. That is why
    // switching effects on needs no restart, just a refresh of the mute flags.
    manager.SetFootStepSound(true);
    ASSERT_TRUE(manager.IsLooping(footsteps));
    EXPECT_TRUE(manager.loopSources[0]->mute());
    EXPECT_TRUE(manager.loopSources[0]->isPlaying());
    DataController::SetSetting_SFX(true);
    manager.UpdateMute();
    EXPECT_FALSE(manager.loopSources[0]->mute());
}

TEST_F(AudioManagerTest, OneShotsRotateOverTheEffectSources) {
    AudioManager& manager = Build(2);
    Step();
    for (int i = 0; i < 3; ++i) {
        manager.PlayButtonSound();
    }
    ASSERT_EQ(recorder().CountOf("button"), 3);
    std::vector<std::string> sources;
    for (const PlayedSound& sound : recorder().played()) {
        if (sound.clip == "button") {
            sources.push_back(sound.source);
            EXPECT_TRUE(sound.oneShot);
        }
    }
    // Three shots over two sources go first, second, first again, so entries 0 and 2 match and 1
    // differs.
    EXPECT_EQ(sources[0], sources[2]);
    EXPECT_NE(sources[0], sources[1]);
}

TEST_F(AudioManagerTest, LoopsStartOnceAndStopSafely) {
    AudioManager& manager = Build();
    Step();
    manager.StopLoop(wind);  // not looping: nothing
    EXPECT_EQ(manager.FreeLoopSources(), 2u);

    manager.PlayLoop(footsteps, 1.0f);
    // The repeat must not take the second source or start the clip again, which leaves exactly one
    // source for the wind below.
    manager.PlayLoop(footsteps, 1.0f);
    EXPECT_EQ(recorder().CountOf("footsteps"), 1);
    manager.SetWindSound(true);
    EXPECT_TRUE(manager.IsLooping(wind));
    EXPECT_EQ(manager.FreeLoopSources(), 0u);
    EXPECT_FLOAT_EQ(manager.loopSources[1]->volume(), 1.0f);  // the source clamps 2 to its maximum

    manager.PlayLoop(click, 1.0f);  // no source free: nothing changes
    EXPECT_FALSE(manager.IsLooping(click));

    // Stopping one loop frees its own source only; the wind keeps the other, so one of two is
    // free.
    manager.SetFootStepSound(false);
    EXPECT_FALSE(manager.IsLooping(footsteps));
    EXPECT_FALSE(manager.loopSources[0]->isPlaying());
    EXPECT_EQ(manager.FreeLoopSources(), 1u);
}

TEST_F(AudioManagerTest, ALoopWhoseSourceWasDestroyedCanLoopAgain) {
    AudioManager& manager = Build();
    Step();
    manager.PlayLoop(footsteps, 1.0f);
    // The manager still has the clip down as looping on a source that is about to vanish. StopLoop
    // has to clear that entry without touching the source, or the clip would count as looping and
    // could not start again.
    Destroy(&manager.loopSources[0]->gameObject());
    Step();
    manager.StopLoop(footsteps);
    EXPECT_FALSE(manager.IsLooping(footsteps));
    // Only the second loop source is left to carry the clip now.
    manager.PlayLoop(footsteps, 1.0f);
    EXPECT_TRUE(manager.IsLooping(footsteps));
}

TEST_F(AudioManagerTest, MissingSourcesAndClipsChangeNothing) {
    // No music source and no effect sources, but the two loop sources exist, so the null loop is
    // turned down because of its clip and not for want of a source.
    AudioManager& manager = Build(0, false);
    Step();
    manager.SetMusic(click);
    manager.PlayShot(click, 1.0f);
    manager.PlayShot(nullptr, 1.0f);
    manager.PlayLoop(nullptr, 1.0f);
    EXPECT_EQ(recorder().totalPlayed(), 0u);
}

TEST_F(AudioManagerTest, TheLatestManagerIsTheInstance) {
    Build();
    // Unlike a manager that guards its first instance, this one lets a later manager take over the
    // static reference.
    AudioManager& second = Build();
    EXPECT_EQ(AudioManager::Instance.get(), &second);
}

}  // namespace
