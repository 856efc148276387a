/*
 * Writes small files into a temporary folder and checks what PictureFile::Read reports for them.
 * There are three outcomes to tell apart: decoded pixels with their size, a file that is not
 * there, and a refusal whose error names the file and the reason. An absent file sets a flag and
 * leaves the error empty, while a refusal does the reverse; neither carries pixels.
 */
#include "engine/window/PictureFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so files made by one test are not in the folder
// object of the next.
class PictureFileTest : public ::testing::Test {
protected:
    // A PNG of the given size, filled with one colour.
    std::filesystem::path Png(int width, int height) {
        const std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
        const std::filesystem::path file = folder.File(std::to_string(width) + "x" + std::to_string(height) + ".png");
        // The last argument is the length of a row in bytes. EXPECT is used since ASSERT cannot be
        // used in a function that returns a value.
        EXPECT_NE(stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4), 0);
        return file;
    }
    // A small PNG whose header claims another size: what a hostile or broken file can do.
    std::filesystem::path Claiming(int width, int height) {
        // Starting from a real PNG keeps the signature and chunk layout valid, so the claimed size
        // is what sets this file apart.
        std::ifstream in(Png(2, 2), std::ios::binary);
        std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
        // The header chunk's width and height follow the 8-byte signature and the chunk's length and type.
        for (int i = 0; i < 4; ++i) {
            // PNG stores numbers with the highest byte first: 16000 is 0x3E80, so the four bytes
            // become 00 00 3E 80. The chunk's checksum stays as it was written for 2 x 2.
            bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
        }
        const std::filesystem::path file = folder.File("claiming.png");
        // The unnamed stream is closed at the end of this statement, so the bytes are written out
        // before the path is handed back.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    std::filesystem::path Text(const std::string& name, const std::string& text) {
        std::ofstream(folder.File(name), std::ios::binary) << text;
        return folder.File(name);
    }

    TempFolder folder;
};

TEST_F(PictureFileTest, APictureWithinTheLimitIsDecodedToRgba) {
    const PictureFile::Decoded picture = PictureFile::Read(Png(16, 8));
    ASSERT_TRUE(picture.pixels) << picture.error;
    EXPECT_EQ(picture.width, 16);
    EXPECT_EQ(picture.height, 8);
    EXPECT_EQ(picture.pixels.get()[0], 200);
    EXPECT_TRUE(picture.error.empty());

    const PictureFile::Decoded missing = PictureFile::Read(folder.File("none.png"));
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.pixels);
    EXPECT_TRUE(missing.error.empty());  // the caller draws its fallback without a word
}

TEST_F(PictureFileTest, APictureBeyondTheDrawableSizeOrUnreadableIsRefusedBeforeDecodingNamingTheFile) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        int largestSide;
        std::string says;
    };
    // Building the table also creates the files. The folder's row uses the comma operator: it
    // makes the directory first and then yields its path.
    const Case cases[] = {
        {"a header claiming 16000 x 16000", Claiming(16000, 16000), PictureFile::kLargestSide,
         "is 16000 x 16000 pixels; at most 4096 per side can be drawn"},
        {"one side too long", Png(4097, 1), PictureFile::kLargestSide, "is 4097 x 1 pixels"},
        {"the other side too long", Png(1, 4097), PictureFile::kLargestSide, "is 1 x 4097 pixels"},
        {"beyond the display's textures", Png(300, 20), 256, "at most 256 per side"},
        {"not a picture", Text("words.png", "not a picture at all"), PictureFile::kLargestSide,
         "not a picture that can be read"},
        {"a folder", (std::filesystem::create_directory(folder.File("dir.png")), folder.File("dir.png")),
         PictureFile::kLargestSide, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit is passed per call: 300 x 20 is well under kLargestSide, yet must be refused
        // when the caller allows 256.
        const PictureFile::Decoded picture = PictureFile::Read(c.file, c.largestSide);
        EXPECT_FALSE(picture.pixels);
        EXPECT_FALSE(picture.missing);
        EXPECT_NE(picture.error.find(c.file.string()), std::string::npos) << picture.error;
        EXPECT_NE(picture.error.find(c.says), std::string::npos) << picture.error;
    }
    // The limit itself is still accepted: 4096 decodes where 4097 above was refused.
    EXPECT_TRUE(PictureFile::Read(Png(4096, 1)).pixels);
}

}  // namespace
