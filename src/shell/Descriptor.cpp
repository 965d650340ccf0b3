/*
 * Fetches small XML descriptors and gives callers the means to handle their contents: a comparison
 * of numbers written as text and a filter for links.
 */
#include "shell/Descriptor.h"

#include "platform/Url.h"
#include "platform/Web.h"
#include "runtime/Stage.h"

#include <charconv>
#include <limits>

namespace qm {
namespace {

// Trims spaces only, then requires the whole rest to be a number: " 12 " gives 12, while "1.2.3"
// stops at the second dot and gives NaN. Every comparison with NaN is false, which is how
// isLessAsNumber answers false for such text on either side.
double numberOf(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) {
        return 0;
    }
    const char* const end = text.data() + text.find_last_not_of(' ') + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    return error == std::errc() && stop == end ? number : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

std::string uncached(const std::string& url, const Stage& stage) {
    return url + '?' + std::to_string(stage.now().count());
}

Request fetchDescriptor(Web& web, std::string url, std::function<void(const XmlElement&)> read) {
    const auto arrive = [read = std::move(read)](const Result<Bytes>& body) {
        if (!body) {
            return;
        }
        if (const Result<XmlElement> root = parseXml(textOf(*body))) {
            read(*root);
        }
    };
    return web.get({.url = std::move(url), .cap = kMaxXmlBytes, .done = arrive});
}

bool isLessAsNumber(std::string_view left, std::string_view right) {
    return numberOf(left) < numberOf(right);
}

std::string webLinkOrNone(std::string link) {
    return isWebUrl(link) ? std::move(link) : std::string();
}

} // namespace qm
