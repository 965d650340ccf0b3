#pragma once

#include "runtime/amf/Record.h"

namespace qm {

/// The key under which a save keeps the digest of all its other keys, so that a file changed after it was written,
/// by a failing disk or a hand, is told from a good one.
inline constexpr std::string_view kDigestKey = "digest";

/// Stores the digest of the record's other keys under `kDigestKey`.
void seal(Record& record);

/// False when the record holds a digest that its other keys do not match. One without a digest, from a game that
/// did not write one yet, passes.
bool sealHolds(const Record& record);

} // namespace qm
