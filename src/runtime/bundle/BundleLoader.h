#pragma once

#include "runtime/bundle/Bundle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// No bundle file is larger, and none unpacks to more. Also the cap for a download.
inline constexpr std::size_t kMaxBundleBytes = 128 << 20;

/// A bundle, or the reason why there is none.
struct LoadedBundle {
    std::shared_ptr<const Bundle> bundle;
    std::string error;
};

/// Loads a bundle that was installed with the game. Damaged bytes give an error, and none of their code runs.
[[nodiscard]] LoadedBundle loadBundle(std::string_view bytes);

/// Loads a bundle that came from outside. It must carry the publisher's signature over `name` and its bytes, which is
/// checked before anything is parsed; with an empty key every bundle is refused.
[[nodiscard]] LoadedBundle loadSignedBundle(std::string_view bytes, std::string_view name,
                                            std::string_view publisherKeyHex);

} // namespace qm
