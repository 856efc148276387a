/*
 * Bakes the characters U+0020 to U+00FF of a TrueType font into one coverage bitmap, then answers
 * glyph and width lookups from the result. Bake reads the bytes, lets FontCheck::Structure check
 * the tables, calls stbtt_InitFont, lets FontCheck::Glyphs check the character map and outlines,
 * and only then rasterises. That order matters because the later steps follow offsets the earlier
 * ones have checked. A failure leaves the atlas with an error and no glyphs, so Find returns null
 * and Width zero. Decode turns UTF-8 into the code points Width looks up.
 */
#include "engine/window/TextAtlas.h"

#include "engine/core/Debug.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/data/RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

namespace {
constexpr size_t kMaximumFontBytes = 32u << 20;
constexpr int kFirstChar = 32;
// 224 characters; a glyph's index in the atlas is its code point minus kFirstChar.
constexpr int kCharCount = 256 - kFirstChar;  // ASCII and Latin-1
// Composite glyphs deeper than this are refused; stb_truetype follows them without a limit.
constexpr int kMaximumGlyphNesting = 8;

// stb_truetype trusts every offset and count in the file, so a truncated or damaged font makes it read far outside
// the buffer. Everything it will read for the baked characters is checked here first: the font offset, the table
// directory, the tables it needs, the character map, and each glyph's metrics and outline. Each check returns what
// is wrong, or nothing.
class FontCheck {
public:
    // Keeps a reference, so the bytes must outlive the check.
    explicit FontCheck(const std::vector<unsigned char>& data) : m_data(data) {}

    // Before stbtt_InitFont: where the font starts and the tables it looks up.
    std::optional<std::string> Structure(int& fontStart) {
        if (m_data.size() < 12) {
            return "too short to be a font";
        }
        // For a collection, stb_truetype also reads the first font's offset, which ends at byte
        // 16.
        if (Tag(0) == "ttcf" && m_data.size() < 16) {
            return "a font collection cut off in its header";
        }
        fontStart = stbtt_GetFontOffsetForIndex(m_data.data(), 0);
        if (fontStart < 0) {
            return "not a TrueType font or font collection";
        }
        const uint64_t start = static_cast<uint64_t>(fontStart);
        if (!Fits(start, 12)) {
            return "the font starts beyond the end of the file";
        }
        const uint64_t tables = U16(start + 4);
        // Directory entries take 16 bytes each after a 12-byte header, so 10 tables need 172 bytes
        // from the font's start.
        if (!Fits(start + 12, tables * 16)) {
            return "its table directory runs past the end of the file";
        }
        for (uint64_t i = 0; i < tables; ++i) {
            const uint64_t entry = start + 12 + i * 16;
            const std::string tag = Tag(entry);
            const uint64_t offset = U32(entry + 8);
            const uint64_t length = U32(entry + 12);
            if (!Fits(offset, length)) {
                return "table '" + tag + "' runs past the end of the file (cut off?)";
            }
            // The first of two entries with the same tag wins, as in stb_truetype's own lookup, so
            // the table checked is the one it will read.
            if (!m_tables.contains(tag)) {
                m_tables[tag] = {offset, length};
            }
        }
        // The tables the bake reads, with the smallest size holding the fields read from them.
        const std::pair<const char*, uint64_t> needed[] = {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4},
                                                           {"maxp", 6}, {"loca", 0},  {"glyf", 0}};
        // The sizes for loca and glyf are 0 because what they must hold depends on the glyph count
        // and the outlines, which Glyphs and Outline check later.
        for (const auto& [tag, size] : needed) {
            const auto found = m_tables.find(tag);
            if (found == m_tables.end()) {
                return std::string("has no '") + tag + "' table" +
                       (std::string_view(tag) == "glyf" ? " (only TrueType outlines are read)" : "");
            }
            if (found->second.length < size) {
                return std::string("its '") + tag + "' table is too short";
            }
        }
        const Table cmap = m_tables["cmap"];
        // The header is 4 bytes and each encoding record 8: three encodings need 28 bytes.
        // stbtt_InitFont walks these records.
        if (cmap.length < 4 + uint64_t{U16(cmap.offset + 2)} * 8) {
            return "its character map lists more encodings than it holds";
        }
        return std::nullopt;
    }

    // After stbtt_InitFont: the character map it chose, the glyphs of the baked characters and their metrics.
    std::optional<std::string> Glyphs(const stbtt_fontinfo& info, float scale, std::vector<int>& glyphs) {
        // Needs a successful Structure, which made sure these tables exist and are long enough for
        // the fields. Metrics and Outline use the three values stored here.
        m_glyphCount = U16(m_tables["maxp"].offset + 4);
        m_longMetrics = U16(m_tables["hhea"].offset + 34);
        m_longLoca = U16(m_tables["head"].offset + 50);
        if (m_longLoca > 1) {
            return "its glyph locations are in an unknown format";
        }
        // Zero must be refused here, since Metrics subtracts one from this unsigned count.
        if (m_longMetrics == 0 || m_longMetrics > m_glyphCount) {
            return "its horizontal metrics count is invalid";
        }
        // There is one location more than there are glyphs, because a glyph ends where the next
        // begins: 100 glyphs need 202 bytes in the short format or 404 in the long one.
        if (m_tables["loca"].length < (m_glyphCount + 1) * (m_longLoca ? 4u : 2u)) {
            return "its glyph location table is too short";
        }
        // The scale divides by ascent minus descent, so equal values give infinity and swapped
        // ones a negative scale. The negated comparison refuses NaN as well.
        if (!(scale > 0.0f) || !std::isfinite(scale)) {
            return "its ascent is not above its descent";
        }
        // Must come before the loop, where stbtt_FindGlyphIndex reads this map.
        if (auto problem = CharacterMap(static_cast<uint64_t>(info.index_map))) {
            return problem;
        }
        glyphs.clear();
        for (int c = kFirstChar; c < kFirstChar + kCharCount; ++c) {
            // A character the font lacks gives glyph 0, the missing-glyph shape, which is then
            // checked like the others.
            const int glyph = stbtt_FindGlyphIndex(&info, c);
            const std::string which = fmt::format("the glyph of U+{:04X}", c);
            if (glyph < 0 || static_cast<uint64_t>(glyph) >= m_glyphCount) {
                return which + " is not one of its " + std::to_string(m_glyphCount) + " glyphs";
            }
            if (auto problem = Metrics(static_cast<uint64_t>(glyph))) {
                return which + ": " + *problem;
            }
            if (auto problem = Outline(static_cast<uint64_t>(glyph), 0)) {
                return which + ": " + *problem;
            }
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // Reads the glyph's location and bounding box, so it has to follow Outline, which
            // checks both.
            stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
            // A quarter of the atlas is 256 pixels: a glyph 255 pixels wide passes, one of 256 is
            // refused.
            if (x1 - x0 >= TextAtlas::kAtlasSize / 4 || y1 - y0 >= TextAtlas::kAtlasSize / 4) {
                return which + fmt::format(" is {} x {} pixels, too large to bake", x1 - x0, y1 - y0);
            }
            glyphs.push_back(glyph);
        }
        return std::nullopt;
    }

private:
    struct Table {
        uint64_t offset = 0;
        uint64_t length = 0;
    };

    bool Fits(uint64_t offset, uint64_t length) const {
        // Subtracts rather than adds, so a huge length cannot wrap round. In a 100-byte file,
        // offset 90 with length 10 fits and length 11 does not.
        return offset <= m_data.size() && length <= m_data.size() - offset;
    }
    // Font numbers are big-endian: bytes 0x01 0x02 give 258. None of these readers checks bounds,
    // so the range must be checked before the call.
    uint32_t U16(uint64_t at) const { return (uint32_t{m_data[at]} << 8) | m_data[at + 1]; }
    uint32_t U32(uint64_t at) const { return (U16(at) << 16) | U16(at + 2); }
    std::string Tag(uint64_t at) const { return std::string(reinterpret_cast<const char*>(&m_data[at]), 4); }
    // Here `at` counts from the start of the file, not of the table. Structure keeps tables within
    // the file, so a range inside one is inside the data too.
    bool InTable(const Table& table, uint64_t at, uint64_t length) const {
        return at >= table.offset && at <= table.offset + table.length && length <= table.offset + table.length - at;
    }

    // The subtable stbtt_FindGlyphIndex will read, for the formats it reads.
    std::optional<std::string> CharacterMap(uint64_t at) const {
        const Table cmap = m_tables.at("cmap");
        const std::string bad = "its character map runs past its table";
        if (!InTable(cmap, at, 4)) {
            return bad;
        }
        switch (U16(at)) {
        case 0: return InTable(cmap, at, U16(at + 2)) ? std::nullopt : std::optional(bad);
        case 6:
            // The first test covers the header holding the count, the second the array it sizes,
            // so their order matters. With 224 entries the map needs 10 + 448 bytes.
            return InTable(cmap, at, 10) && InTable(cmap, at, 10 + uint64_t{U16(at + 8)} * 2) ? std::nullopt
                                                                                              : std::optional(bad);
        case 12:
        case 13:
            return InTable(cmap, at, 16) && InTable(cmap, at, 16 + uint64_t{U32(at + 12)} * 12) ? std::nullopt
                                                                                                : std::optional(bad);
        case 4: return Segments(cmap, at);
        default: return "its character map is in a format that is not read (" + std::to_string(U16(at)) + ")";
        }
    }

    // A segment map: its search fields must be the ones its segment count gives, which keeps the binary search
    // inside the arrays, and each glyph id it points to for a baked character must lie in the table.
    std::optional<std::string> Segments(const Table& cmap, uint64_t at) const {
        if (!InTable(cmap, at, 14)) {
            return "its character map runs past its table";
        }
        // The file stores twice the segment count.
        const uint64_t segments = U16(at + 6) / 2;
        // A 14-byte header, four arrays of 2 bytes per segment and 2 bytes of padding after the
        // first array make 16 + 8 per segment.
        if (segments == 0 || !InTable(cmap, at, 16 + segments * 8)) {
            return "its character map runs past its table";
        }
        uint64_t power = 1;
        uint64_t log = 0;
        // Finds the largest power of two not above the count. For 39 segments that is 32 with log
        // 5, so the fields must read 64, 5 and 78 - 64 = 14.
        while (power * 2 <= segments) {
            power *= 2;
            ++log;
        }
        if (U16(at + 8) != power * 2 || U16(at + 10) != log || U16(at + 12) != segments * 2 - power * 2) {
            return "its character map has inconsistent search fields";
        }
        const uint64_t ends = at + 14;
        const uint64_t starts = ends + segments * 2 + 2;
        const uint64_t rangeOffsets = at + 14 + segments * 6 + 2;
        for (uint64_t i = 0; i < segments; ++i) {
            // Only the part of the segment that falls in the baked range matters, as no other
            // character is looked up.
            const uint64_t first = std::max<uint64_t>(U16(starts + 2 * i), kFirstChar);
            const uint64_t last = std::min<uint64_t>(U16(ends + 2 * i), kFirstChar + kCharCount - 1);
            const uint64_t rangeOffset = U16(rangeOffsets + 2 * i);
            // With a zero range offset the glyph id comes from adding a delta, with no further
            // read; Glyphs checks the resulting id.
            if (rangeOffset == 0 || first > last) {
                continue;
            }
            // The range offset counts from its own position in the array, so that position is
            // added. A segment starting at 20 skips (32 - 20) * 2 = 24 bytes to reach the first
            // baked character.
            const uint64_t from = rangeOffsets + 2 * i + rangeOffset + (first - U16(starts + 2 * i)) * 2;
            if (!InTable(cmap, from, (last - first + 1) * 2)) {
                return "its character map points outside its table";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> Metrics(uint64_t glyph) const {
        const Table hmtx = m_tables.at("hmtx");
        // The first m_longMetrics glyphs have 4 bytes, advance and bearing; later ones have only a
        // 2-byte bearing and share the last advance. With 3 long entries, glyph 5 is at 12 + 4 =
        // 16. That sharing is why the last long entry is checked for every glyph.
        const uint64_t at = glyph < m_longMetrics ? 4 * glyph : 4 * m_longMetrics + 2 * (glyph - m_longMetrics);
        if (!InTable(hmtx, hmtx.offset + 4 * (m_longMetrics - 1), 4) || !InTable(hmtx, hmtx.offset + at, 2)) {
            return "its horizontal metrics lie beyond their table";
        }
        return std::nullopt;
    }

    // The glyph's outline as stbtt_GetGlyphShape reads it: a simple glyph's contour ends, instructions, flags and
    // coordinates, or a composite glyph's parts, all inside the glyph's own bytes.
    std::optional<std::string> Outline(uint64_t glyph, int depth) const {
        const Table loca = m_tables.at("loca");
        const Table glyf = m_tables.at("glyf");
        // The short format stores half the offset, so 150 means byte 300.
        const uint64_t begin = m_longLoca ? U32(loca.offset + glyph * 4) : uint64_t{U16(loca.offset + glyph * 2)} * 2;
        const uint64_t end =
            m_longLoca ? U32(loca.offset + glyph * 4 + 4) : uint64_t{U16(loca.offset + glyph * 2 + 2)} * 2;
        if (begin == end) {
            return std::nullopt;  // nothing drawn
        }
        // 10 bytes is the glyph header: the contour count and four box coordinates.
        if (begin > end || end > glyf.length || end - begin < 10) {
            return "its outline lies outside the glyph table";
        }
        const uint64_t at = glyf.offset + begin;
        const uint64_t size = end - begin;
        // Read as signed, because a negative count marks a composite glyph.
        const auto contours = static_cast<int16_t>(U16(at));
        if (contours >= 0) {
            return Simple(at, size, static_cast<uint64_t>(contours));
        }
        // This also ends the recursion when a glyph contains itself, directly or through its
        // parts.
        if (depth >= kMaximumGlyphNesting) {
            return "its composite parts nest too deep";
        }
        uint64_t read = 10;
        for (bool more = true; more;) {
            if (read + 4 > size) {
                return "its composite parts run past the glyph";
            }
            const uint32_t flags = U16(at + read);
            const uint64_t part = U16(at + read + 2);
            if ((flags & 2) == 0) {
                return "its composite parts are placed by points, which is not read";
            }
            // Steps over one part: flags and glyph id, two offsets as words or bytes, then a scale
            // of one, two or four values. Flags 1, 2 and 8 together give 4 + 4 + 2 = 10 bytes.
            read += 4 + ((flags & 1) ? 4 : 2) + ((flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0);
            if (read > size) {
                return "its composite parts run past the glyph";
            }
            // Has to precede the recursive call, which uses the id to index the location table.
            if (part >= m_glyphCount) {
                return "a composite part is not one of its glyphs";
            }
            if (auto problem = Outline(part, depth + 1)) {
                return problem;
            }
            // Flag 32 says another part follows.
            more = (flags & 32) != 0;
        }
        return std::nullopt;
    }

    std::optional<std::string> Simple(uint64_t at, uint64_t size, uint64_t contours) const {
        if (contours == 0) {
            return std::nullopt;
        }
        const std::string cut = "its outline runs past the glyph";
        // The header, one end index per contour and the instruction length.
        uint64_t read = 10 + contours * 2 + 2;
        if (read > size) {
            return cut;
        }
        uint64_t previousEnd = 0;
        for (uint64_t i = 0; i < contours; ++i) {
            const uint64_t contourEnd = U16(at + 10 + i * 2);
            // The ends must rise strictly because the last one gives the point count: ends 3 and 7
            // mean 8 points in two contours.
            if (i > 0 && contourEnd <= previousEnd) {
                return "its contours are out of order";
            }
            previousEnd = contourEnd;
        }
        const uint64_t points = previousEnd + 1;
        const uint64_t lastStart = contours > 1 ? uint64_t{U16(at + 10 + (contours - 2) * 2)} + 1 : 0;
        // A length reaching past the glyph is caught by the first test in the loop, which runs at
        // least once because there is at least one point.
        read += U16(at + 10 + contours * 2);  // instructions
        uint64_t coordinates = 0;
        bool lastStartOnCurve = true;
        for (uint64_t point = 0; point < points;) {
            if (read >= size) {
                return cut;
            }
            const uint32_t flags = m_data[at + read++];
            uint64_t repeat = 1;
            if (flags & 8) {
                if (read >= size) {
                    return cut;
                }
                // Flag 8 means the next byte says how many more points share these flags.
                repeat += m_data[at + read++];
            }
            // Each coordinate takes one byte if short, none if unchanged, otherwise two. Flags 2
            // and 16 alone give a 1-byte x and a 2-byte y; repeated for 3 points, that is 9 bytes.
            const uint64_t bytes = ((flags & 2) ? 1 : (flags & 16) ? 0 : 2) + ((flags & 4) ? 1 : (flags & 32) ? 0 : 2);
            // A run may claim more points than remain, and the surplus is not counted.
            const uint64_t counted = std::min(repeat, points - point);
            if (point <= lastStart && lastStart < point + counted) {
                lastStartOnCurve = (flags & 1) != 0;
            }
            coordinates += bytes * counted;
            point += counted;
        }
        // The coordinates follow all the flags, so their total can be tested only once every point
        // is counted.
        if (read + coordinates > size) {
            return cut;
        }
        // A last contour of one point off the curve makes stb_truetype read one point past the glyph's.
        if (lastStart == previousEnd && !lastStartOnCurve) {
            return "its last contour is a single point off the curve";
        }
        return std::nullopt;
    }

    const std::vector<unsigned char>& m_data;
    std::map<std::string, Table> m_tables;
    // These three stay zero until Glyphs fills them, so Metrics and Outline depend on it.
    uint64_t m_glyphCount = 0;
    uint64_t m_longMetrics = 0;
    uint32_t m_longLoca = 0;
};
}  // namespace

TextAtlas::TextAtlas(const std::filesystem::path& fontFile) : TextAtlas(Bake(fontFile)) {
    if (!m_error.empty()) {
        Debug::LogError(m_error);
    }
}

// The result fields are filled only after baking succeeds, so a failed atlas carries nothing but
// its error.
TextAtlas TextAtlas::Bake(const std::filesystem::path& fontFile) {
    TextAtlas atlas;
    const RegularFileText file = RegularFile::Read(fontFile, kMaximumFontBytes);
    if (!file.text) {
        atlas.m_error = fmt::format("Font {} {}", fontFile.string(), file.error);
        return atlas;
    }
    // Both `check` and `info` refer to this buffer, so it must stay alive and unmoved until the
    // baking is done.
    const std::vector<unsigned char> font(file.text->begin(), file.text->end());
    // Moves the atlas out, so its result must be returned at once.
    const auto fail = [&](const std::string& problem) {
        atlas.m_error = fmt::format("Font {}: {}", fontFile.string(), problem);
        return std::move(atlas);
    };
    FontCheck check{font};
    int fontStart = 0;
    if (const auto problem = check.Structure(fontStart)) {
        return fail(*problem);
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), fontStart)) {
        // With the tables there, what is left is the character map: none that maps Unicode.
        return fail("it has no Unicode character map");
    }
    // Pixels per font unit: with ascent 1900 and descent -500, 48 / 2400 = 0.02, and the ascent
    // stored below becomes 38 pixels.
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    std::vector<int> glyphs;
    if (const auto problem = check.Glyphs(info, scale, glyphs)) {
        return fail(*problem);
    }
    std::vector<unsigned char> bitmap(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    std::vector<stbtt_bakedchar> baked(kCharCount);
    // The result is positive only when all the characters fit; zero or a negative count means some
    // did not.
    if (stbtt_BakeFontBitmap(font.data(), fontStart, kBakedSize, bitmap.data(), kAtlasSize, kAtlasSize, kFirstChar,
                             kCharCount, baked.data()) <= 0) {
        return fail("its glyphs do not fit the atlas");
    }
    atlas.m_bitmap = std::move(bitmap);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas.m_ascent = static_cast<float>(ascent) * scale;
    constexpr float size = kAtlasSize;
    // Keeps the baked order, on which Find's indexing relies. Dividing by the atlas side turns
    // pixels into 0..1, so 512 becomes 0.5.
    for (const stbtt_bakedchar& c : baked) {
        atlas.m_glyphs.push_back({c.x0 / size, c.y0 / size, c.x1 / size, c.y1 / size, c.xoff, c.yoff,
                                  static_cast<float>(c.x1 - c.x0), static_cast<float>(c.y1 - c.y0), c.xadvance});
    }
    return atlas;
}

const TextAtlas::Glyph* TextAtlas::Find(char32_t codePoint) const {
    // Signed, so that codes below 32 become negative instead of wrapping; 'A' (65) gives index 33.
    const auto index = static_cast<int64_t>(codePoint) - kFirstChar;
    if (index < 0 || index >= static_cast<int64_t>(m_glyphs.size())) {
        return nullptr;
    }
    return &m_glyphs[static_cast<size_t>(index)];
}

float TextAtlas::Width(std::string_view text, float size) const {
    float width = 0.0f;
    for (const char32_t c : Decode(text)) {
        // Characters without a baked glyph add no width.
        if (const Glyph* glyph = Find(c)) {
            width += glyph->advance;
        }
    }
    // Advances are in baked pixels: 24 at size 16 gives 24 * 16 / 48 = 8.
    return width * size / kBakedSize;
}

std::vector<char32_t> TextAtlas::Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow: 0xC3 announces one. A stray
        // continuation byte gives -1.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // A truncated sequence at the end counts as malformed too.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1u : 0u)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For 0xC3 0xA9 that is 3, and (3 << 6) |
        // 0x29 = 233, U+00E9.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so the bytes after it are read
        // afresh: 0xE2 followed by "AB" gives U+FFFD, A, B.
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}
