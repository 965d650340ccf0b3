#pragma once

#include "runtime/bundle/BundleContents.h"

#include <optional>
#include <string>
#include <string_view>

/// Declares the one function that a bundle's native module exports. Its signature is for the module and its host to
/// agree on: `QUILLMARK_MODULE_ENTRY(void, Library& library) { ... }`.
#define QUILLMARK_MODULE_ENTRY(Result, ...)                                                                            \
    extern "C" [[gnu::visibility("default")]] Result quillmark_module_entry(__VA_ARGS__)

namespace qm {

/// A loaded bundle: immutable, and shared as `std::shared_ptr<const Bundle>` by all that was made from it.
class Bundle {
public:
    /// Takes `contents` on trust: outside bytes come through `loadBundle`. A test may build its own:
    /// `std::make_shared<const Bundle>(BundleContents{.timelines = {...}})`.
    explicit Bundle(BundleContents contents, void* moduleEntry = nullptr);

    const std::string& name() const { return contents_.name; }
    const std::vector<Timeline>& timelines() const { return contents_.timelines; }

    /// The timeline of a class file or of an inline `data-class` clip; null when there is none.
    const Timeline* findClass(std::string_view className) const;

    /// `index` comes from a `PictureArt` of this bundle.
    const PictureFile& picture(int index) const { return contents_.pictures[static_cast<std::size_t>(index)]; }

    /// The Ogg file of a sound class.
    std::optional<std::string_view> sound(std::string_view className) const;

    /// Gives `english` itself back where the catalogue lacks it.
    std::string_view translate(std::string_view english, std::string_view context, Language language) const;

    /// A text of `texts.xml`, translated; empty for an unknown id.
    std::string text(std::string_view id, Language language) const;

    /// The module's `QUILLMARK_MODULE_ENTRY`, which stays callable for the rest of the run; null without a module.
    template <typename Signature>
    Signature* moduleEntry() const {
        return reinterpret_cast<Signature*>(moduleEntry_);
    }

private:
    BundleContents contents_;
    void* moduleEntry_;
};

} // namespace qm
