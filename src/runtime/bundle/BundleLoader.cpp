#include "runtime/bundle/BundleLoader.h"

#include "runtime/bundle/NativeModule.h"
#include "runtime/bundle/format/BundleFile.h"

namespace qm {

namespace {

LoadedBundle loadFrom(const std::shared_ptr<const Bytes>& block, ByteView archive) {
    Result<BundleFile> read = decodeBundle(textOf(archive), block);
    if (!read) {
        return Failure{read.error()};
    }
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

LoadedBundle loadSignedBundle(Bytes file, std::string_view name, const std::optional<PublicKey>& publisherKey) {
    if (file.size() > kMaxBundleBytes) {
        return Failure{"the signed bundle is too large"};
    }
    const auto block = std::make_shared<const Bytes>(std::move(file));
    const Result<ByteView> payload = verify(publisherKey, name, *block);
    return payload ? loadFrom(block, *payload) : Failure{payload.error()};
}

} // namespace qm
