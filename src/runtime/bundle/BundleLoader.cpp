#include "runtime/bundle/BundleLoader.h"

#include "runtime/bundle/NativeModule.h"
#include "runtime/bundle/format/BundleFile.h"

namespace qm {

LoadedBundle loadBundle(ByteView file) {
    Result<BundleFile> read = decodeBundle(textOf(file));
    if (!read) {
        return Failure{read.error()};
    }
    const Result<void*> entry = read->module.empty() ? Result<void*>(nullptr) : mapModule(read->module);
    if (!entry) {
        return Failure{entry.error()};
    }
    return std::make_shared<const Bundle>(std::move(read->contents), *entry);
}

LoadedBundle loadSignedBundle(ByteView file, std::string_view name, const std::optional<PublicKey>& publisherKey) {
    if (file.size() > kMaxBundleBytes) {
        return Failure{"the signed bundle is too large"};
    }
    const Result<ByteView> payload = verify(publisherKey, name, file);
    return payload ? loadBundle(*payload) : Failure{payload.error()};
}

} // namespace qm
