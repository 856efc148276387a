/*
 * Reads a WAV file's format and length without loading its sound data. After the RIFF/WAVE mark it
 * walks the chunks in file order, takes the format from "fmt ", skips unknown ones and finishes at
 * "data". The format must come first, because the frame count is worked out from it. Each failure
 * returns nullopt with the reason in error.
 */
#include "engine/audio/WavHeader.h"

#include "engine/data/RegularFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {
// The game's clips are short; a file beyond this is not one of them.
constexpr size_t kMaximumClipBytes = 64u << 20;

// WAV numbers are little-endian, and putting them together by bytes works on any host: 44 AC 00 00
// in hex gives 44100.
uint32_t ReadU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::optional<WavHeader> WavHeader::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The error_code overload reports trouble as false instead of throwing.
    if (!std::filesystem::exists(path, ec)) {
        error = "cannot open the file";
        return std::nullopt;
    }
    // A folder, a device or a FIFO in a clip's place would hang or flood the reader below.
    if (auto problem = RegularFile::Check(path, kMaximumClipBytes)) {
        error = std::move(*problem);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    // Bytes 4 to 7 hold the RIFF size, which is not checked.
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavHeader header;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    // Each chunk opens with a 4 byte id and a 4 byte size that leaves out this header.
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const uint32_t size = ReadU32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
                error = "truncated format chunk";
                return std::nullopt;
            }
            // Format tag 1 is plain PCM.
            if (ReadU16(format.data()) != 1) {
                error = "not PCM";
                return std::nullopt;
            }
            header.channels = ReadU16(format.data() + 2);
            header.frequency = static_cast<int>(ReadU32(format.data() + 4));
            header.bitsPerSample = ReadU16(format.data() + 14);
            // Requiring all three to be positive also keeps frameBytes below from being zero.
            haveFormat = header.channels > 0 && header.frequency > 0 && header.bitsPerSample > 0;
            // Skips the rest of a longer format chunk and the pad byte after an odd size: size 18
            // skips 2 bytes.
            in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) {
                error = "data before a valid format chunk";
                return std::nullopt;
            }
            // Bits are rounded up to whole bytes per sample: 16 bit stereo takes 4 bytes a frame,
            // so 176400 bytes of data make 44100 frames.
            const uint32_t frameBytes = static_cast<uint32_t>(header.channels) * ((header.bitsPerSample + 7) / 8);
            // Rests on the size the chunk declares; the data itself is not read.
            header.frames = static_cast<int>(size / frameBytes);
            return header;
        } else {
            // Chunks start at even offsets, so one of size 5 is passed by skipping 6 bytes.
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}
