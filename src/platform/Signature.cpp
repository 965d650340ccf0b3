/*
 * Signs payloads and checks signed files with libsodium. `sign` and `verify` each build the same
 * `statement` from mark, version, name and payload, and the Ed25519 signature is over that, not
 * over the file's own bytes. The name is not stored in the file, so a verifier must supply the one
 * used for signing. `partsOf` takes a file apart from its end, undoing the layout that `sign`
 * writes.
 */
#include "platform/Signature.h"

#include <sodium.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace qm {
namespace {

constexpr std::string_view kMark = "QMSIGN02";
/// Files signed before there were versions.
constexpr std::string_view kUnversionedMark = "QMSIGN01";
// `partsOf` uses the length of `kMark` for both kinds of file.
static_assert(kMark.size() == kUnversionedMark.size());
constexpr std::size_t kVersionBytes = 4;

void startSodium() {
    // A repeated call returns 1, which is no failure, so every entry point may call this.
    if (sodium_init() < 0) {
        throw std::runtime_error("the signature library did not start");
    }
}

/// Most significant first.
std::array<std::uint8_t, kVersionBytes> bytesOfVersion(SignedVersion version) {
    std::array<std::uint8_t, kVersionBytes> bytes{};
    for (std::size_t at = 0; at < kVersionBytes; ++at) {
        // The shifts run 24, 16, 8, 0, so version 258 becomes 0, 0, 1, 2.
        bytes[at] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(version) >> (8 * (kVersionBytes - 1 - at)));
    }
    return bytes;
}

/// What is signed. The mark and the version come first and the digest last, each of a fixed length, so no other
/// mark, version, name and payload give the same bytes.
Bytes statement(std::string_view mark, std::optional<SignedVersion> version, std::string_view name, ByteView payload) {
    Bytes text = bytesOf(mark);
    if (version) {
        const auto bytes = bytesOfVersion(*version);
        text.insert(text.end(), bytes.begin(), bytes.end());
    }
    text.insert(text.end(), name.begin(), name.end());
    // Makes room for the digest, which is then written in place. Signing a digest keeps the
    // statement short however long the payload is.
    text.resize(text.size() + crypto_generichash_BYTES_MAX);
    crypto_generichash(text.data() + text.size() - crypto_generichash_BYTES_MAX, crypto_generichash_BYTES_MAX,
                       payload.data(), payload.size(), nullptr, 0);
    return text;
}

/// The parts of a signed file, if it is one.
struct Parts {
    ByteView payload;
    std::optional<SignedVersion> version; ///< Nothing in a file of the first kind.
    ByteView signature;
    std::string_view mark;
};

// Looks at the layout alone; nothing in the parts is vouched for until `verify` has checked the
// signature.
std::optional<Parts> partsOf(ByteView file) {
    const std::string_view text = textOf(file);
    const bool versioned = text.ends_with(kMark);
    if (!versioned && !text.ends_with(kUnversionedMark)) {
        return std::nullopt;
    }
    // 64 + 8 + 4 = 76 bytes with a version, 72 without.
    const std::size_t tail = crypto_sign_BYTES + kMark.size() + (versioned ? kVersionBytes : 0);
    // `first` and `last` need at least that many bytes. A file of exactly `tail` bytes passes,
    // with an empty payload.
    if (file.size() < tail) {
        return std::nullopt;
    }
    Parts parts{.payload = file.first(file.size() - tail),
                .signature = file.last(crypto_sign_BYTES + kMark.size()).first(crypto_sign_BYTES),
                .mark = versioned ? kMark : kUnversionedMark};
    if (versioned) {
        std::uint32_t version = 0;
        for (const std::uint8_t byte : file.subspan(parts.payload.size(), kVersionBytes)) {
            version = version << 8 | byte;
        }
        // A larger number would turn negative in the cast below and slip under the rule that
        // versions are 0 or more.
        if (version > static_cast<std::uint32_t>(std::numeric_limits<SignedVersion>::max())) {
            return std::nullopt;
        }
        parts.version = static_cast<SignedVersion>(version);
    }
    return parts;
}

struct KeyPair {
    explicit KeyPair(const SecretKey& key) {
        startSodium();
        // The same seed gives the same pair each time, so the seed is all that a `SecretKey` has
        // to hold.
        crypto_sign_seed_keypair(open.data(), secret.data(), key.seed.data());
    }

    PublicKey open;
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret;
};

} // namespace

SecretKey generateSecretKey() {
    startSodium();
    SecretKey key;
    randombytes_buf(key.seed.data(), key.seed.size());
    return key;
}

PublicKey publicKeyOf(const SecretKey& key) {
    return KeyPair(key).open;
}

std::optional<std::array<std::uint8_t, 32>> keyOfHex(std::string_view hex) {
    std::array<std::uint8_t, 32> key;
    const std::optional<Bytes> bytes = bytesOfHex(hex);
    // The length check also keeps the copy below within the array.
    if (!bytes || bytes->size() != key.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*bytes, key.begin());
    return key;
}

Bytes sign(const SecretKey& key, std::string_view name, SignedVersion version, ByteView payload) {
    // `partsOf` would reject the file, since a negative version reads back as one above the
    // maximum.
    if (version < 0) {
        throw std::invalid_argument("a version is 0 or more");
    }
    const KeyPair pair(key);
    const Bytes text = statement(kMark, version, name, payload);
    const auto versionBytes = bytesOfVersion(version);
    Bytes file(payload.begin(), payload.end());
    file.insert(file.end(), versionBytes.begin(), versionBytes.end());
    file.resize(file.size() + crypto_sign_BYTES);
    // The length is not asked for, as a detached Ed25519 signature is always 64 bytes.
    crypto_sign_detached(&file[file.size() - crypto_sign_BYTES], nullptr, text.data(), text.size(), pair.secret.data());
    file.insert(file.end(), kMark.begin(), kMark.end());
    return file;
}

Result<Signed> verify(const std::optional<PublicKey>& key, std::string_view name, ByteView file, SignedVersion oldest) {
    const std::string subject(name);
    if (!key) {
        return Failure{subject + " is refused: the settings hold no publisher_key"};
    }
    const std::optional<Parts> parts = partsOf(file);
    if (!parts) {
        return Failure{subject + " is refused: it is not signed"};
    }
    startSodium();
    // The mark found in the file goes in as well, so a file whose mark was swapped for the other
    // fails the check.
    const Bytes text = statement(parts->mark, parts->version, name, parts->payload);
    if (crypto_sign_verify_detached(parts->signature.data(), text.data(), text.size(), key->data()) != 0) {
        return Failure{subject + " is refused: its signature is not the publisher's for that name"};
    }
    const SignedVersion version = parts->version.value_or(0);
    // Compared only once the signature has vouched for the version. With `oldest` at 5, version 5
    // passes again and 4 is refused; an unversioned file passes only while `oldest` is 0.
    if (version < oldest) {
        return Failure{subject + " is refused: it is version " + std::to_string(version) + ", and version " +
                       std::to_string(oldest) + " was taken before"};
    }
    // The payload still points into `file`, whose bytes must outlive the result.
    return Signed{.payload = parts->payload, .version = version};
}

} // namespace qm
