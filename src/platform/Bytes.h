#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The same memory read as text; it lives only as long as `bytes`.
inline std::string_view textOf(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two lower-case digits a byte.
std::string hexOf(ByteView bytes);

/// Nothing unless all of `hex` is pairs of hexadecimal digits.
std::optional<Bytes> bytesOfHex(std::string_view hex);

} // namespace qm
