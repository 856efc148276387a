/*
 * Loads a picture in stages from cheap to costly: the bounded file read, the size in the header,
 * then the pixels. A stage that fails returns at once with null pixels, and a missing file sets
 * only its flag, so a caller can tell it from a damaged one.
 */
#include "engine/window/PictureFile.h"

#include "engine/data/RegularFile.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <algorithm>

namespace {
// Sprites are small pictures; the limit also keeps the size within stb_image's int.
constexpr size_t kMaximumPictureBytes = 64u << 20;
}  // namespace

// The pixels come from stb_image's allocator, so they go back through its own free function, not
// delete.
void PictureFile::PixelsFree::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

PictureFile::Decoded PictureFile::Read(const std::filesystem::path& path, int largestSide) {
    Decoded decoded;
    const RegularFileText file = RegularFile::Read(path, kMaximumPictureBytes);
    if (!file.text) {
        decoded.missing = file.missing;
        if (!file.missing) {
            decoded.error = fmt::format("Picture {} {}", path.string(), file.error);
        }
        return decoded;
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.text->data());
    const int size = static_cast<int>(file.text->size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, size, &width, &height, &channels)) {
        decoded.error =
            fmt::format("Picture {}: not a picture that can be read ({})", path.string(), stbi_failure_reason());
        return decoded;
    }
    // A side equal to the limit passes: 4096 x 4096 decodes to 64 MiB.
    if (width > largestSide || height > largestSide) {
        decoded.error = fmt::format("Picture {} is {} x {} pixels; at most {} per side can be drawn", path.string(),
                                    width, height, largestSide);
        return decoded;
    }
    // The final 4 asks for RGBA whatever the file stores; channels still receives the file's own
    // count.
    decoded.pixels.reset(stbi_load_from_memory(bytes, size, &width, &height, &channels, 4));
    if (!decoded.pixels) {
        decoded.error = fmt::format("Picture {}: cannot be decoded ({})", path.string(), stbi_failure_reason());
        return decoded;
    }
    // Set only after decoding, so a failed read keeps 0 x 0.
    decoded.width = width;
    decoded.height = height;
    return decoded;
}
