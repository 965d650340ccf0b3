#pragma once

#include "platform/MappedFile.h"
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
/// The same from a mapped file, of which only what is touched takes memory: the pictures until they are decoded.
LoadedBundle loadBundle(const std::shared_ptr<const MappedFile>& file);

/// A bundle that came from outside, and the version that its publisher gave it.
struct PublishedBundle {
    std::shared_ptr<const Bundle> bundle;
    SignedVersion version = 0;
};

/// Loads a bundle that came from outside. It must carry the publisher's signature over `name`, its version and its
/// bytes, at a version no lower than `oldest`; that is checked before anything is parsed. Without a key every bundle is
/// refused.
Result<PublishedBundle> loadPublishedBundle(Bytes file, std::string_view name,
                                            const std::optional<PublicKey>& publisherKey, SignedVersion oldest);

/// The same at any version.
LoadedBundle loadSignedBundle(Bytes file, std::string_view name, const std::optional<PublicKey>& publisherKey);

} // namespace qm
