#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qm {

/// The files of an archive by name.
using ZipEntries = std::map<std::string, std::string>;

/// The same entries always give the same bytes.
std::string zip(const ZipEntries& entries);

/// Throws `BadBundle` when the archive is damaged or unpacks to more than `cap` bytes.
ZipEntries unzip(std::string_view archive, std::size_t cap);

} // namespace qm
