#pragma once

#include "platform/Result.h"
#include "runtime/bundle/BundleContents.h"

#include <memory>
#include <string_view>

namespace qm {

/// Raise this whenever a bundle made before would no longer work: on a change to this format, or to any header of
/// `contract/`, `runtime/` or `platform/` that modules are compiled against.
inline constexpr int kContractVersion = 1;

/// What a `.qmb` file holds.
struct BundleFile {
    BundleContents contents;
    std::string module; ///< A shared object; empty for a bundle of art alone.
};

/// For this contract version and this processor.
std::string encodeBundle(const BundleFile& bundle);

/// Checks all that can be checked without running the module, and fails with the reason. Given the `block` that holds
/// `bytes`, the pictures are views of it rather than copies.
Result<BundleFile> decodeBundle(std::string_view bytes, const std::shared_ptr<const void>& block = nullptr);

} // namespace qm
