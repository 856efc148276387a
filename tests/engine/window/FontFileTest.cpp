/*
 * Feeds damaged copies of a real font to TextAtlas::Bake and checks that each is refused with an
 * error naming the file and the trouble. The helpers read and write big-endian numbers and find
 * tables through the font's directory, so a case can spoil one field and leave the rest intact.
 * Each variant is written to a temporary file, because Bake takes a path. A last test fills the
 * outlines with noise, where either outcome is accepted as long as the loaded flag and the error
 * text agree.
 */
#include "engine/window/TextAtlas.h"

#include "engine/data/AssetPaths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ShippedFont() {
    std::ifstream in(AssetPaths::File("fonts/DejaVuSans.ttf"), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// TrueType stores the high byte first: the bytes 1 and 2 give 258. The caller keeps the offset
// inside the buffer.
uint32_t U16(const Bytes& b, size_t at) { return (uint32_t{b[at]} << 8) | b[at + 1]; }
uint32_t U32(const Bytes& b, size_t at) { return (U16(b, at) << 16) | U16(b, at + 2); }
void Put16(Bytes& b, size_t at, uint32_t value) {
    b[at] = static_cast<unsigned char>(value >> 8);
    b[at + 1] = static_cast<unsigned char>(value);
}
void Put32(Bytes& b, size_t at, uint32_t value) {
    Put16(b, at, value >> 16);
    Put16(b, at + 2, value);
}
// Where a table of the font starts and how long it is.
std::pair<size_t, size_t> Table(const Bytes& font, const std::string& tag) {
    // The table count is at byte 4. Entries of 16 bytes begin at byte 12, each holding the tag, a
    // checksum, the offset at 8 and the length at 12.
    for (uint32_t i = 0; i < U16(font, 4); ++i) {
        const size_t entry = 12 + 16 * i;
        if (std::string(reinterpret_cast<const char*>(&font[entry]), 4) == tag) {
            return {U32(font, entry + 8), U32(font, entry + 12)};
        }
    }
    // Records a failure without stopping, so the function still has to return something.
    ADD_FAILURE() << "no table " << tag;
    return {0, 0};
}
Bytes Random(size_t size, uint32_t seed, Bytes start = {}) {
    std::mt19937 random(seed);
    Bytes bytes = std::move(start);
    // The given start is kept and only the remainder is filled. The same seed gives the same bytes
    // on every run, so a failing case can be repeated.
    while (bytes.size() < size) {
        bytes.push_back(static_cast<unsigned char>(random()));
    }
    return bytes;
}

class FontFileTest : public ::testing::Test {
protected:
    TextAtlas Bake(const Bytes& bytes) {
        const std::filesystem::path file = folder.File("font.ttf");
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before Bake opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return TextAtlas::Bake(file);
    }

    TempFolder folder;
    const Bytes font = ShippedFont();
};

TEST_F(FontFileTest, ACutOrDamagedFontIsRefusedNamingTheFileAndWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<Bytes(Bytes)> make;
        const char* says;
    };
    // Makes a function that keeps the first size bytes; the font must be at least that long.
    const auto cut = [](size_t size) { return [size](Bytes b) { return Bytes(b.begin(), b.begin() + size); }; };
    const Case cases[] = {
        {"four bytes", cut(4), "too short to be a font"},
        {"the header only", cut(12), "table directory runs past"},
        {"the directory only", cut(400), "runs past the end of the file"},
        {"the first thousand bytes", cut(1000), "runs past the end of the file"},
        {"half", [](Bytes b) { return Bytes(b.begin(), b.begin() + static_cast<long>(b.size() / 2)); },
         "runs past the end of the file"},
        {"all but the last byte", [](Bytes b) { return Bytes(b.begin(), b.end() - 1); },
         "runs past the end of the file"},
        {"random bytes", [](Bytes) { return Random(4096, 7); }, "not a TrueType font"},
        {"random bytes behind a font tag",
         [](Bytes) {
             // The first four bytes are the TrueType version and the next two announce 40 tables.
             // That directory needs 12 + 640 bytes and fits in 4096, so it is the random entries
             // inside it that point outside.
             return Random(4096, 8, {0, 1, 0, 0, 0, 40});
         },
         "runs past"},
        {"a collection pointing past its end",
         [](Bytes) { return Bytes{'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0x7f, 0xff, 0xff, 0xf0}; },
         "starts beyond the end"},
        {"no glyph outlines",
         [](Bytes b) {
             for (uint32_t i = 0; i < U16(b, 4); ++i) {
                 // Changes only the first letter of the tag, so the outlines are still in the file
                 // but can't be found by name.
                 if (b[12 + 16 * i] == 'g' && b[13 + 16 * i] == 'l') {
                     b[12 + 16 * i] = 'x';
                 }
             }
             return b;
         },
         "has no 'glyf' table"},
        {"no horizontal metrics count",
         [](Bytes b) {
             // The count of horizontal metrics is the last field of the table, 34 bytes in.
             Put16(b, Table(b, "hhea").first + 34, 0);
             return b;
         },
         "horizontal metrics count is invalid"},
        {"glyph locations past the glyph table",
         [](Bytes b) {
             const auto [loca, length] = Table(b, "loca");
             // The first location is left as it was. The condition keeps each four-byte write
             // inside the table.
             for (size_t at = loca + 4; at + 4 <= loca + length; at += 4) {
                 Put32(b, at, 0x7ffffff0);
             }
             return b;
         },
         "outline lies outside the glyph table"},
        {"character maps past their table",
         [](Bytes b) {
             const size_t cmap = Table(b, "cmap").first;
             for (uint32_t i = 0; i < U16(b, cmap + 2); ++i) {
                 // The table starts with a four-byte header, its count at byte 2. Records of 8
                 // bytes follow, with the offset of their map in the last four.
                 Put32(b, cmap + 4 + 8 * i + 4, 0x00fffff0);
             }
             return b;
         },
         "character map runs past its table"},
        {"no height",
         [](Bytes b) {
             const size_t hhea = Table(b, "hhea").first;
             // Ascent is at byte 4 and descent at byte 6. With both zero the line has no height.
             Put16(b, hhea + 4, 0);
             Put16(b, hhea + 6, 0);
             return b;
         },
         "ascent is not above its descent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function takes its bytes by value, so each case spoils a fresh copy and the shared
        // font stays whole.
        const TextAtlas atlas = Bake(c.make(font));
        EXPECT_FALSE(atlas.loaded());
        EXPECT_NE(atlas.error().find(folder.File("font.ttf").string()), std::string::npos) << atlas.error();
        EXPECT_NE(atlas.error().find(c.says), std::string::npos) << atlas.error();
    }
}

TEST_F(FontFileTest, ScrambledOutlinesEitherBakeOrAreRefusedButNeverReadOutsideTheFile) {
    const auto [glyf, length] = Table(font, "glyf");
    for (const uint32_t seed : {1u, 2u, 3u}) {
        Bytes damaged = font;
        const Bytes noise = Random(length, seed);
        // The noise is exactly as long as the table, so the directory and the other tables stay
        // intact and the glyph locations now lead into random outlines.
        std::copy(noise.begin(), noise.end(), damaged.begin() + static_cast<long>(glyf));
        const TextAtlas atlas = Bake(damaged);
        // A loaded atlas must have no error, and a refused one must give a reason.
        EXPECT_EQ(atlas.loaded(), atlas.error().empty()) << seed << ": " << atlas.error();
    }
}

}  // namespace
