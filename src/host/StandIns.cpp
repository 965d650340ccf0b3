#include "host/StandIns.h"

#include "runtime/Stage.h"
#include "runtime/bundle/BundleLoader.h"

namespace qm {

Clip& StandIns::show(std::string_view className, std::string name) {
    if (!loaded_) {
        Result<Bytes> bytes = files_.read(files_.places().bundles / "StandIns.qmb", kMaxBundleBytes);
        const LoadedBundle loaded = bytes ? loadBundle(std::move(*bytes)) : Failure{bytes.error()};
        if (!loaded) {
            throw ScriptError(loaded.error());
        }
        library_.add(*loaded);
        loaded_ = true;
    }
    return library_.stage().root().addChild(library_.getClass(className, std::move(name)));
}

} // namespace qm
