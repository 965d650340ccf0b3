#pragma once

#include "platform/Request.h"
#include "platform/Xml.h"

#include <functional>

// A descriptor is a few lines of XML by which a server tells what is new. It is not signed, so nothing in it is
// trusted.

namespace qm {

class Stage;
class Web;

/// `url` with a query that no cache has seen: the milliseconds since the app started.
std::string uncached(const std::string& url, const Stage& stage);

/// Hands `read` the root element. A failed request, or a malformed or overlong document, calls nothing.
Request fetchDescriptor(Web& web, std::string url, std::function<void(const XmlElement&)> read);

/// Compares two numbers written as text. The empty text is 0; what is no number is neither less nor greater.
bool isLessAsNumber(std::string_view left, std::string_view right);

/// `link` if it leads to a web page, and otherwise the empty link, which opens nothing.
std::string webLinkOrNone(std::string link);

} // namespace qm
