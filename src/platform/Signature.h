#pragma once

#include "platform/Bytes.h"
#include "platform/Result.h"

#include <array>

// A signed file is its payload, then an Ed25519 signature (64 bytes), then the mark "QMSIGN01". The signature covers
// the name under which the file is published as well as the payload, so one file cannot pass for another.

namespace qm {

using PublicKey = std::array<std::uint8_t, 32>;

/// The seed that both halves of a key pair come from.
struct SecretKey {
    std::array<std::uint8_t, 32> seed{};
};

SecretKey generateSecretKey();
PublicKey publicKeyOf(const SecretKey& key);

/// Nothing unless `hex` is exactly 64 hexadecimal digits.
std::optional<std::array<std::uint8_t, 32>> keyOfHex(std::string_view hex);

/// The signed file that publishes `payload` as `name`.
Bytes sign(const SecretKey& key, std::string_view name, ByteView payload);

/// The payload, as a view into `file`, if the owner of `key` signed it as `name`. Without a key every file is refused.
Result<ByteView> verify(const std::optional<PublicKey>& key, std::string_view name, ByteView file);

} // namespace qm
