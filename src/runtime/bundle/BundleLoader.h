#pragma once

#include "platform/Result.h"
#include "platform/Signature.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/bundle/BundleLimits.h"

#include <memory>

namespace qm {

using LoadedBundle = Result<std::shared_ptr<const Bundle>>;

/// Loads a bundle that was installed with the game. Bad bytes are a failure, and none of their code runs. The bundle
/// keeps the file, whose pictures it shares rather than copies: move it in.
LoadedBundle loadBundle(Bytes file);

/// Loads a bundle that came from outside. It must carry the publisher's signature over `name` and its bytes, which is
/// checked before anything is parsed; without a key every bundle is refused.
LoadedBundle loadSignedBundle(Bytes file, std::string_view name, const std::optional<PublicKey>& publisherKey);

} // namespace qm
