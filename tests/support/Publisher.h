#pragma once

#include "platform/Signature.h"

namespace qm::test {

/// Someone with a fresh signing key.
class Publisher {
public:
    PublicKey key() const { return publicKeyOf(secret_); }
    std::string keyHex() const { return hexOf(key()); }

    /// The signed file that publishes `payload` as `name`.
    std::string sign(std::string_view name, std::string_view payload, SignedVersion version = 1) const {
        return std::string(textOf(qm::sign(secret_, name, version, bytesOf(payload))));
    }

private:
    SecretKey secret_ = generateSecretKey();
};

} // namespace qm::test
