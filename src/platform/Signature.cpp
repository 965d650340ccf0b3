#include "platform/Signature.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace qm {
namespace {

constexpr std::string_view kMark = "QMSIGN01";

void startSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("the signature library did not start");
    }
}

/// What is signed. The digest has a fixed length, so no other name and payload give the same bytes.
Bytes statement(std::string_view name, ByteView payload) {
    Bytes text = bytesOf(std::string(kMark).append(name));
    text.resize(text.size() + crypto_generichash_BYTES_MAX);
    crypto_generichash(text.data() + text.size() - crypto_generichash_BYTES_MAX, crypto_generichash_BYTES_MAX,
                       payload.data(), payload.size(), nullptr, 0);
    return text;
}

struct KeyPair {
    explicit KeyPair(const SecretKey& key) {
        startSodium();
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
    if (!bytes || bytes->size() != key.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*bytes, key.begin());
    return key;
}

Bytes sign(const SecretKey& key, std::string_view name, ByteView payload) {
    const KeyPair pair(key);
    const Bytes text = statement(name, payload);
    Bytes file(payload.size() + crypto_sign_BYTES + kMark.size());
    std::ranges::copy(payload, file.begin());
    crypto_sign_detached(&file[payload.size()], nullptr, text.data(), text.size(), pair.secret.data());
    std::ranges::copy(kMark, &file[payload.size() + crypto_sign_BYTES]);
    return file;
}

Result<ByteView> verify(const std::optional<PublicKey>& key, std::string_view name, ByteView file) {
    const std::string subject(name);
    if (!key) {
        return Failure{subject + " is refused: the settings hold no publisher_key"};
    }
    if (file.size() < crypto_sign_BYTES + kMark.size() || !textOf(file).ends_with(kMark)) {
        return Failure{subject + " is refused: it is not signed"};
    }
    startSodium();
    const ByteView payload = file.first(file.size() - crypto_sign_BYTES - kMark.size());
    const Bytes text = statement(name, payload);
    if (crypto_sign_verify_detached(&file[payload.size()], text.data(), text.size(), key->data()) != 0) {
        return Failure{subject + " is refused: its signature is not the publisher's for that name"};
    }
    return payload;
}

} // namespace qm
