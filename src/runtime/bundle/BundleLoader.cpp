/*
 * Turns the bytes of a bundle into a shared `Bundle`. Each way in puts the bytes in a block with
 * shared ownership and ends in `loadFrom`, which decodes the archive and then maps its module. The
 * signed way first has `verify` check the file and goes on with the payload it gives back.
 * Failures travel up as `Result` values, reason included.
 */
#include "runtime/bundle/BundleLoader.h"

#include "runtime/bundle/NativeModule.h"
#include "runtime/bundle/format/BundleFile.h"

namespace qm {

namespace {

// `archive` must lie within what `block` owns, because the decoded pictures remain views of it.
LoadedBundle loadFrom(const std::shared_ptr<const void>& block, ByteView archive) {
    Result<BundleFile> read = decodeBundle(textOf(archive), block);
    if (!read) {
        return Failure{read.error()};
    }
    // Mapping runs the module's initialisers, so it waits until the whole archive has decoded. A
    // bundle without a module gets a null entry and still loads.
    const Result<void*> entry = read->module.empty() ? Result<void*>(nullptr) : mapModule(read->module);
    if (!entry) {
        return Failure{entry.error()};
    }
    return std::make_shared<const Bundle>(std::move(read->contents), *entry);
}

} // namespace

LoadedBundle loadBundle(Bytes file) {
    const auto block = std::make_shared<const Bytes>(std::move(file));
    return loadFrom(block, *block);
}

LoadedBundle loadBundle(const std::shared_ptr<const MappedFile>& file) {
    const std::string_view bytes = file->text();
    LoadedBundle loaded = loadFrom(file, ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // What was read to check and parse it is not needed again.
    releasePages(bytes);
    return loaded;
}

Result<PublishedBundle> loadPublishedBundle(Bytes file, std::string_view name,
                                            const std::optional<PublicKey>& publisherKey, SignedVersion oldest) {
    // Comes before `verify`, so that no time goes into checking an oversized file.
    if (file.size() > kMaxBundleBytes) {
        return Failure{"the signed bundle is too large"};
    }
    const auto block = std::make_shared<const Bytes>(std::move(file));
    const Result<Signed> published = verify(publisherKey, name, *block, oldest);
    if (!published) {
        return Failure{published.error()};
    }
    LoadedBundle bundle = loadFrom(block, published->payload);
    if (!bundle) {
        return Failure{bundle.error()};
    }
    return PublishedBundle{.bundle = std::move(*bundle), .version = published->version};
}

LoadedBundle loadSignedBundle(Bytes file, std::string_view name, const std::optional<PublicKey>& publisherKey) {
    // Zero as the oldest version sets no lower bound, and the version found is dropped.
    Result<PublishedBundle> published = loadPublishedBundle(std::move(file), name, publisherKey, 0);
    if (!published) {
        return Failure{published.error()};
    }
    return std::move(published->bundle);
}

} // namespace qm
