/*
 * Hashes bytes with libsodium's generic hash, without a key, and spells the result as two hex
 * digits per byte.
 */
#include "runtime/bundle/format/Digest.h"

#include <sodium.h>

namespace qm {

std::string digestOf(std::string_view bytes) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                       0);
    // The extra character is for the terminating zero.
    char hex[2 * sizeof hash + 1];
    return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

} // namespace qm
