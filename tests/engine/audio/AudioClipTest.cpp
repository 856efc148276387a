/*
 * Tests the loading of sound clips by name from WAV files. The fixture points the asset root at a
 * temporary folder, into which the tests write small files built byte by byte, good ones and
 * broken ones. The last test goes without the fixture and loads the clips that the game itself
 * uses.
 */
#include "engine/audio/AudioClip.h"
#include "engine/data/AssetPaths.h"
#include "tests/support/EngineFixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {
class AudioClipTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("skytruss-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "audio");
        AssetPaths::SetRoot(root);
    }
    void TearDown() override {
        // The root is reset before the folder goes, so that no later test looks for its files in a
        // removed folder.
        AssetPaths::SetRoot({});
        std::filesystem::remove_all(root);
        EngineFixture::TearDown();
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the test loads it.
        std::ofstream(root / "audio" / name, std::ios::binary) << bytes;
    }
    // WAV numbers are stored lowest byte first: 1000, or 0x3e8, becomes the bytes e8 03 00 00.
    static std::string U32(uint32_t v) {
        return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
                static_cast<char>((v >> 24) & 0xff)};
    }
    static std::string Wav(uint32_t rate, uint32_t dataBytes) {
        // The first and last values pack two 16-bit fields each, low half first: PCM with one
        // channel, then 2 bytes per sample frame with 16 bits per sample.
        std::string format = U32(0x00010001) + U32(rate) + U32(rate * 2) + U32(0x00100002);
        // The 36 is what follows the size field besides the samples: 4 for "WAVE", 8 + 16 for the
        // format chunk and 8 for the data chunk's header.
        return "RIFF" + U32(36 + dataBytes) + "WAVE" + "fmt " + U32(16) + format + "data" + U32(dataBytes) +
               std::string(dataBytes, '\0');
    }
    std::filesystem::path root;
};
}  // namespace

TEST_F(AudioClipTest, LoadsAWavFileOnceWithItsLength) {
    // A thousand bytes are 500 samples of two bytes, which last 0.5 s at 1000 samples per second.
    WriteFile("fall_impact.wav", Wav(1000, 1000));
    const AudioClip* clip = AudioClip::Load("fall impact");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "fall impact");
    EXPECT_EQ(clip->frequency(), 1000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(AudioClip::Load("fall impact"), clip);
}

TEST_F(AudioClipTest, MissingBadOrUnsafeClipsLoadAsNullWithAnError) {
    WriteFile("broken.wav", "RIFF1234WAVEjunk");
    std::filesystem::create_directories(root / "audio" / "folder.wav");
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader that didn't
    // look at the file type first would hang here.
    ASSERT_EQ(::mkfifo((root / "audio" / "fifo.wav").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* fragment;
    } cases[] = {
        {"not there", "cannot open"}, {"broken", "no format chunk"}, {"../secret", "not a valid clip name"},
        {"folder", "is a folder"},    {"fifo", "is a FIFO"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AudioClip::Load(c.name), nullptr) << c.name;
        EXPECT_TRUE(Logged(c.fragment)) << c.name;
    }
}

TEST_F(AudioClipTest, FileNamesAreLowerCaseWithUnderscores) {
    EXPECT_EQ(AudioClip::FileNameFor("Pet Unlocked"), "pet_unlocked.wav");
}

TEST(AuthoredClips, EveryClipTheGameNamesLoads) {
    Engine engine;
    for (const char* name :
         {"button", "footsteps", "wind", "fall impact", "popup", "coin collect", "egg crack", "divine", "pet unlocked",
          "jump", "congrats", "lucky spin", "notify", "menu music", "minigame music"}) {
        const AudioClip* clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.0f) << name;
        EXPECT_EQ(clip->frequency(), 22050) << name;
    }
}
