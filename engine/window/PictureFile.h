#pragma once
// Reads a picture file (PNG and the other formats stb_image knows) into 8-bit RGBA. The size is taken from the
// header first: a small file can claim a picture of gigabytes, so a picture larger than the caller can draw is
// refused before anything is decoded.

#include <filesystem>
#include <memory>
#include <string>

class PictureFile {
public:
    // The largest side the game draws; the display's own limit may be lower.
    static constexpr int kLargestSide = 4096;

    struct PixelsFree {
        void operator()(unsigned char* pixels) const;
    };
    struct Decoded {
        int width = 0;
        int height = 0;
        std::unique_ptr<unsigned char, PixelsFree> pixels;  // width * height * 4 bytes; null when not read
        bool missing = false;                               // no file at the path
        std::string error;                                  // why it was not read, naming the file; empty if missing
    };

    static Decoded Read(const std::filesystem::path& path, int largestSide = kLargestSide);
};
