#pragma once

#include <cstdint>

namespace qm::amf3 {

/// The byte that each value begins with.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0a,
    ByteArray = 0x0c,
};

// The low bits of the number that follows the marker of a string, date, array, object or byte array.
inline constexpr std::uint32_t kInline = 1; ///< Clear: the other bits refer to an earlier value.
inline constexpr std::uint32_t kInlineTraits = 2;
inline constexpr std::uint32_t kExternalizable = 4;
inline constexpr std::uint32_t kDynamic = 8;

/// Integers have 29 bits and a sign among them.
inline constexpr std::int32_t kIntegerRange = 1 << 29;

} // namespace qm::amf3
