#pragma once

#include "runtime/bundle/SharedBytes.h"

#include <map>
#include <string>
#include <string_view>

namespace qm {

/// The files of an archive by name.
using ZipEntries = std::map<std::string, std::string>;
using SharedZipEntries = std::map<std::string, SharedBytes>;

/// The same entries always give the same bytes.
std::string zip(const ZipEntries& entries);

/// Throws `BadBundle` when the archive is damaged or unpacks to more than `cap` bytes.
ZipEntries unzip(std::string_view archive, std::size_t cap);

/// The same, but an entry stored without compression is not copied: it is a view of the archive, which lies in `block`
/// and is kept alive by it.
SharedZipEntries unzip(std::string_view archive, std::size_t cap, const std::shared_ptr<const void>& block);

} // namespace qm
