#pragma once

#include "platform/Files.h"
#include "runtime/Library.h"
#include "runtime/Signal.h"

namespace qm {

/// The file extension of every bundle.
inline constexpr std::string_view kBundleExtension = ".qmb";

/// The shell's one space of class names: the main bundle, the common UI bundle and the 16 panel bundles.
class AssetClassRegistry : public Library {
public:
    /// Loads the main bundle. Throws when it cannot, since nothing could then be shown.
    AssetClassRegistry(Stage& stage, Files& files);

    /// Starts loading the common UI bundle and, beside it, the panel bundles one after another.
    void loadBundles();
    bool allLoaded() const { return commonUiLoaded_ && PanelsLoaded; }

    /// All 17 are in.
    Signal<> loaded;
    /// The file name of a bundle that did not load. The panel bundles after it are not tried.
    Signal<const std::string&> failed;

private:
    void loadSwf();           ///< Starts on the next panel bundle.
    void graphicsLoaded();    ///< A panel bundle is in.
    void sndgraphicsLoaded(); ///< The common UI bundle is in.
    Request load(std::string_view name, Action added);
    Files::Path pathOf(std::string_view name) const;
    Status addBundle(const Files::Mapped& file);

    Files& files_;
    bool commonUiLoaded_ = false;
    Request commonUiLoad_;
    bool PanelsLoaded = false;
    int EFFNO = -1;    ///< Which panel bundle is being loaded.
    Request sndloader; ///< Its load.
};

} // namespace qm
