#pragma once

#include "platform/Bytes.h"
#include "platform/Result.h"

#include <array>

// A signed file is its payload, then its version (4 bytes, most significant first), then an Ed25519 signature (64
// bytes), then the mark "QMSIGN02". The signature covers the name under which the file is published and its version as
// well as the payload, so one file cannot pass for another, nor an old one for a newer one. A file of the first kind,
// marked "QMSIGN01", has no version and counts as version 0.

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

/// Which of the files published under one name is the newer: a publisher raises it with each new file.
using SignedVersion = std::int32_t;

/// What a signature vouches for.
struct Signed {
    ByteView payload; ///< A view into the signed file.
    SignedVersion version = 0;
};

/// The signed file that publishes `payload` as `name`, at a version of 0 or more.
Bytes sign(const SecretKey& key, std::string_view name, SignedVersion version, ByteView payload);

/// The payload and its version, if the owner of `key` signed the file as `name` at a version no lower than `oldest`.
/// Without a key every file is refused.
Result<Signed> verify(const std::optional<PublicKey>& key, std::string_view name, ByteView file,
                      SignedVersion oldest = 0);

} // namespace qm
