#pragma once

#include <string>
#include <string_view>

namespace qm {

/// A cryptographic hash of `bytes`, in hex.
std::string digestOf(std::string_view bytes);

} // namespace qm
