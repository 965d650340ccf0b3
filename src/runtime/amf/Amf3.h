#pragma once

#include "runtime/amf/Record.h"

namespace qm::amf3 {

/// The most that a file may hold. It also bounds what a small file may grow to by referring to its own values.
inline constexpr std::size_t kMaxBytes = 4 << 20;

/// The bytes of a file that holds `record` as one anonymous dynamic object.
std::string encode(const Record& record);

/// The record that the bytes begin with. Nothing when they hold another kind of value, are cut short, lie about a
/// length or a reference, contain themselves, or are too deep or too large.
std::optional<Record> decode(std::string_view bytes);

} // namespace qm::amf3
