#include "engine/window/AudioDeviceLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/window/MixerAudioBackend.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace {

class AudioDeviceLoaderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SDL's silent driver: a device opens on any machine, with or without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        EngineFixture::TearDown();
    }

    // Polls as a window's frames do until the loader has settled; null when it never handed a device over.
    static std::unique_ptr<MixerAudioBackend> Settle(AudioDeviceLoader& loader) {
        // Starts the loader itself, so callers pass one that has not been started. The wait ends
        // after 2000 polls of 5 ms, about ten seconds, and a loader still busy then fails the test
        // instead of hanging it.
        loader.Start();
        for (int attempt = 0; attempt < 2000 && !loader.finished(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A failed load must also count as finished: the missing library test comes through here
        // and expects null from Take.
        EXPECT_TRUE(loader.finished());
        return loader.Take();
    }
};

TEST_F(AudioDeviceLoaderTest, OpensTheDeviceOnceAndPlaysThroughIt) {
    AudioDeviceLoader loader;
    EXPECT_EQ(loader.Take(), nullptr) << "nothing before Start";
    std::unique_ptr<MixerAudioBackend> device = Settle(loader);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(loader.Take(), nullptr) << "handed over once";
    EXPECT_FALSE(Logged("playing silently", LogLevel::Warning));

    AudioVoice voice{.id = 7, .clip = AudioClip::Load("button"), .loop = true};
    ASSERT_NE(voice.clip, nullptr);
    // The voice's id, 7, is what the later calls use to address it. The calls return nothing to
    // check, so the test looks for a decoding warning afterwards.
    device->Start(voice);
    device->SetVolume(7, 0.5f);
    device->SetPaused(true);
    device->SetPaused(false);
    device->Stop(7);
    EXPECT_FALSE(Logged("cannot be decoded", LogLevel::Warning));
}

// What the device wrote: SDL's disk driver mixes in real time into a file instead of a sound card.
TEST_F(AudioDeviceLoaderTest, AudibleVoicesAreHeardAndMutedOrPausedOnesNeverAre) {
    struct Case {
        const char* name;
        bool muted;
        bool paused;
        bool heard;
    };
    const Case cases[] = {
        {"audible", false, false, true}, {"muted", true, false, false}, {"paused", false, true, false}};
    const TempFolder folder;
    const std::filesystem::path file = folder.File("mixed.raw");
    // Replaces the silent driver chosen in SetUp; the last argument, 1, allows the overwrite.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AudioDeviceLoader loader;
        std::unique_ptr<MixerAudioBackend> device = Settle(loader);
        ASSERT_NE(device, nullptr);
        // Pausing comes before Start, because mixing runs in real time and a voice started first
        // could reach the file before the pause.
        device->SetPaused(test.paused);
        device->Start({.id = 1, .clip = AudioClip::Load("button"), .muted = test.muted, .loop = true});
        // Six 1024-frame buffers of 16-bit stereo: about a quarter second of sound.
        constexpr std::uintmax_t kWritten = 6 * 1024 * 4;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::error_code error;
            // On failure file_size returns the largest uintmax_t, which passes the size test, so
            // the error has to be checked as well.
            if (std::filesystem::file_size(file, error) >= kWritten && !error) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The device is destroyed before the file is read, and before the next case writes to the
        // same path.
        device.reset();
        std::ifstream in(file, std::ios::binary);
        const std::string mixed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty file would also contain no sound, so the muted and paused cases prove something
        // only once enough was written.
        ASSERT_GE(mixed.size(), kWritten);
        const bool heard = std::any_of(mixed.begin(), mixed.end(), [](char byte) { return byte != 0; });
        EXPECT_EQ(heard, test.heard);
    }
    // TearDown clears the driver variable but not this one.
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(AudioDeviceLoaderTest, AMissingLibraryIsLoggedOnceAndLeavesSoundSilent) {
    AudioDeviceLoader loader("libskytruss-no-such-mixer.so.0");
    EXPECT_EQ(Settle(loader), nullptr);
    EXPECT_TRUE(Logged("The sound library cannot be loaded, playing silently", LogLevel::Warning));
    EXPECT_TRUE(Logged("libskytruss-no-such-mixer.so.0", LogLevel::Warning));
    EXPECT_EQ(loader.Take(), nullptr);
    // The second Take must not log the failure again.
    EXPECT_EQ(Debug::Count("The sound library cannot be loaded"), 1);
}

TEST_F(AudioDeviceLoaderTest, EndingWhileLoadingOrBeforeTakingCleansUp) {
    { AudioDeviceLoader neverStarted; }
    {
        AudioDeviceLoader endsAtOnce;
        endsAtOnce.Start();
    }
    {
        AudioDeviceLoader neverTaken;
        neverTaken.Start();
        // Waits without taking, so the loader is destroyed while it still holds its finished
        // result.
        while (!neverTaken.finished()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    EXPECT_FALSE(Logged("playing silently", LogLevel::Warning)) << "a run that ended has nothing to report";
}

}  // namespace
