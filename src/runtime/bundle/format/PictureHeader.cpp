/*
 * Finds a picture's type and size from its header, without decoding any pixels. A PNG has its size
 * at a fixed place, while a JPEG's segments are walked until the frame header turns up. Reads
 * beyond the end give 0, so a truncated file ends up with no valid size and is refused.
 */
#include "runtime/bundle/format/PictureHeader.h"

#include "runtime/bundle/BundleLimits.h"

#include <string_view>

namespace qm {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix is needed because of the zero bytes inside, at the first of which a plain
// conversion would stop.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view kJpegStart = "\xff\xd8";

/// Big-endian; 0 beyond the end.
std::size_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t number = 0;
    if (at + length <= bytes.size()) {
        for (const char byte : bytes.substr(at, length)) {
            // Without the cast a byte such as 0xff could be negative and fill the higher bits. The
            // bytes 01 00 give 256.
            number = number << 8 | static_cast<unsigned char>(byte);
        }
    }
    return number;
}

/// Where the header of a baseline frame starts, if only tables and notes come before it.
std::optional<std::size_t> findJpegFrame(std::string_view bytes) {
    constexpr std::size_t kBaselineFrame = 0xffc0;
    constexpr std::size_t kHuffmanTable = 0xffc4;
    constexpr std::size_t kQuantisationTable = 0xffdb;
    constexpr std::size_t kFirstNote = 0xffe0;
    // A segment's length counts its own two bytes but not the marker's, hence the 2: from 2, a
    // length of 16 leads to 20. Past the end the marker reads as 0, which ends the walk.
    for (std::size_t at = kJpegStart.size();; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::size_t marker = numberAt(bytes, at, 2);
        if (marker == kBaselineFrame) {
            return at;
        }
        // The mask accepts 0xffe0 to 0xffef. Other frame types, such as the progressive 0xffc2,
        // are refused here.
        if (marker != kHuffmanTable && marker != kQuantisationTable && (marker & 0xfff0) != kFirstNote) {
            return std::nullopt;
        }
    }
}

} // namespace

std::optional<PictureFile> identifyPicture(SharedBytes file, std::uint64_t id) {
    const std::string_view bytes = file;
    std::size_t width = 0;
    std::size_t height = 0;
    const bool isJpeg = bytes.starts_with(kJpegStart);
    if (bytes.starts_with(kPngStart)) {
        width = numberAt(bytes, kPngStart.size(), 4);
        height = numberAt(bytes, kPngStart.size() + 4, 4);
    } else if (const std::optional<std::size_t> frame = isJpeg ? findJpegFrame(bytes) : std::nullopt) {
        // Marker, length and one byte of precision take up the first five bytes of the frame
        // header.
        height = numberAt(bytes, *frame + 5, 2);
        width = numberAt(bytes, *frame + 7, 2);
    }
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPictureSide) {
        return std::nullopt;
    }
    return PictureFile{std::move(file), static_cast<int>(width), static_cast<int>(height), isJpeg, id};
}

} // namespace qm
