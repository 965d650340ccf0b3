/*
 * Checks and escapes addresses as plain text, without taking them apart; both checks rest on
 * `hasScheme`.
 */
#include "platform/Url.h"

#include <algorithm>
#include <cctype>

namespace qm {
namespace {

/// Whether something follows `scheme` in `url`, all of it printable.
bool hasScheme(std::string_view url, std::string_view scheme) {
    // Only the found letter is lowered, so `scheme` must be given in lower case.
    const auto sameLetter = [](char wanted, unsigned char found) { return wanted == std::tolower(found); };
    const auto printable = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    // The length comes first because the later tests read `url` up to and including the character
    // after the scheme.
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), sameLetter) &&
           url[scheme.size()] != '/' && std::ranges::all_of(url, printable);
}

} // namespace

bool isWebUrl(std::string_view url) {
    return hasScheme(url, "https://") || hasScheme(url, "http://");
}

bool isOpenableUrl(std::string_view url) {
    return isWebUrl(url) || hasScheme(url, "mailto:");
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::string_view kMarks = "-._~";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte)) || kMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The high half of the byte comes first: 0xE9 gives "%E9". A UTF-8 letter of two bytes
            // becomes two such groups.
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return encoded;
}

} // namespace qm
