#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Whether `url` is an `https` or `http` address with a host and without spaces or control characters.
bool isWebUrl(std::string_view url);

/// Whether `url` may be handed to the system: a web address or a `mailto` link.
bool isOpenableUrl(std::string_view url);

/// `text` with every byte but letters, digits and "-._~" as "%XX", fit for one value of a query or a mail link.
std::string percentEncoded(std::string_view text);

} // namespace qm
