/*
 * Tests how sources turn play calls into voices of the audio system, by reading what a recording
 * backend was told. The fixture gives one source on an object named Speaker, a 0.1 s clip and a 2
 * s clip. Time moves on only through the frame calls, so whether a sound has ended depends on the
 * frames stepped since it began. The last test replaces the backend while sounds are under way.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {
class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    // The pointer is followed without a check, so this needs an audio system that runs with a
    // recording backend.
    RecordingAudioBackend& recorder() { return *AudioSystem::Get().recording(); }

    AudioSource* source = nullptr;
    const AudioClip* shortClip = AudioClip::Create("blip", 0.1f);
    const AudioClip* longClip = AudioClip::Create("music", 2.0f);
};
}  // namespace

TEST_F(AudioSourceTest, PlayRecordsClipVolumeAndStopsAtTheEnd) {
    source->SetClip(shortClip);
    source->SetVolume(0.5f);
    source->Play();
    ASSERT_NE(recorder().Last(), nullptr);
    EXPECT_EQ(recorder().Last()->clip, "blip");
    EXPECT_EQ(recorder().Last()->source, "Speaker");
    EXPECT_FLOAT_EQ(recorder().Last()->volume, 0.5f);
    EXPECT_FALSE(recorder().Last()->oneShot);
    EXPECT_TRUE(source->isPlaying());
    // Ten frames have to add up to more than the clip's 0.1 s, after which the voice ends by
    // itself without a call to Stop.
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder().sounding().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceAndScaleTheVolume) {
    source->SetVolume(0.8f);
    source->PlayOneShot(longClip, 0.5f);
    source->PlayOneShot(longClip, 1.0f);
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 2);
    EXPECT_TRUE(recorder().Last()->oneShot);
    // The scale of the call multiplies the source's volume: 0.8 * 0.5 = 0.4 for the first
    // one-shot.
    EXPECT_FLOAT_EQ(recorder().played().front().volume, 0.4f);
    source->SetClip(shortClip);
    source->Play();  // the main clip does not cut the one-shots
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 3);
    // Stop ends the main clip and both one-shots, so the count goes from 3 to 0.
    source->Stop();
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheMainClipOnly) {
    source->SetClip(longClip);
    source->Play();
    source->Play();
    // The second Play replaces the main voice instead of adding one: two starts are recorded, one
    // voice remains.
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 1);
    EXPECT_EQ(recorder().totalPlayed(), 2u);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndMuteSilencesWithoutStopping) {
    source->SetClip(shortClip);
    source->SetLoop(true);
    source->Play();
    source->SetMute(true);
    Frames(60);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(recorder().sounding().size(), 1u);
    // A muted voice stays among the sounding ones with volume 0. Lifting the mute brings back the
    // full volume on the same voice, with no new Play.
    EXPECT_FLOAT_EQ(recorder().sounding().begin()->second, 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(recorder().sounding().begin()->second, 1.0f);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_EQ(recorder().totalPlayed(), 0u);
    source->SetClip(shortClip);
    source->gameObject().SetActive(false);
    source->Play();
    EXPECT_EQ(recorder().totalPlayed(), 0u);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
    source->SetClip(longClip);
    source->SetLoop(true);
    source->Play();
    source->gameObject().SetActive(false);
    // Deactivating silences the source at once, with no frame in between, whereas the destroyed
    // object further down is checked after a step.
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 0);
    source->gameObject().SetActive(true);
    source->Play();
    Destroy(&source->gameObject());
    Step();
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 0);
    EXPECT_TRUE(recorder().sounding().empty());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsTimeForEveryVoice) {
    source->SetClip(shortClip);
    source->Play();
    AudioListener::SetPause(true);
    EXPECT_TRUE(recorder().paused());
    // These frames would outlast the short clip several times over, so it can still be playing
    // only because its time stands still during the pause.
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    AudioListener::SetPause(false);
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClamped) {
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, ANewBackendStartsTheLoopsAndTheSoundsThatJustBegan) {
    source->SetClip(longClip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(longClip);  // begins long before the device comes up
    Frames(30);
    source->PlayOneShot(shortClip);  // begins a frame before
    // At the swap there are three voices: the loop, a one-shot 31 frames old and the blip, one
    // frame old.
    Frames(1);

    auto device = std::make_unique<RecordingAudioBackend>();
    // The reference stays good after the move, since only the pointer changes hands and the
    // backend object stays where it is.
    const RecordingAudioBackend& heard = *device;
    AudioSystem::Get().SetBackend(std::move(device));
    // The old one-shot is not started on the new backend, as it would be heard from its beginning
    // long after its time.
    ASSERT_EQ(heard.played().size(), 2u);
    EXPECT_TRUE(heard.played()[0].loop);
    EXPECT_EQ(heard.played()[1].clip, "blip");
    // The blip has run out by now, so the one voice still sounding is the loop.
    Frames(10);
    EXPECT_EQ(heard.sounding().size(), 1u) << "the late one-shot still ends after its own length";
}
