#include "host/StandIns.h"

#include "runtime/Stage.h"
#include "runtime/bundle/BundleLoader.h"

namespace qm {

Clip& StandIns::show(std::string_view className, std::string name) {
    if (!loaded_) {
        const Files::Mapped file = files_.map(files_.places().bundles / "StandIns.qmb", kMaxBundleBytes);
        // A file that cannot be mapped becomes a failure too, so both errors leave by the same
        // throw. `loaded_` is still false then, and the next call tries again.
        const LoadedBundle loaded = file ? loadBundle(*file) : Failure{file.error()};
        if (!loaded) {
            throw ScriptError(loaded.error());
        }
        library_.add(*loaded);
        loaded_ = true;
    }
    return library_.stage().root().addChild(library_.getClass(className, std::move(name)));
}

} // namespace qm
