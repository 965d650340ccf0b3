/*
 * Converts between bytes and hexadecimal text through libsodium.
 */
#include "platform/Bytes.h"

#include <sodium.h>

namespace qm {

std::string hexOf(ByteView bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The call also writes a closing zero, which falls on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

std::optional<Bytes> bytesOfHex(std::string_view hex) {
    // The spare byte keeps the buffer from being empty; "0aff" gets three bytes and is cut to two
    // below.
    Bytes bytes(hex.size() / 2 + 1);
    std::size_t length = 0;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

} // namespace qm
