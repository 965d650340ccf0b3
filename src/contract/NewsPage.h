#pragma once

#include <string_view>

namespace qm {

class Clip;

/// All that the news page's code may know of the game.
class NewsShell {
public:
    /// The installed game's version, such as "1.0.0".
    virtual std::string_view version() const = 0;

protected:
    ~NewsShell() = default;
};

/// The page's `getAccess`, the one function that its module exports. It is called once for each showing, before the
/// page's buttons are wired. `shell` outlives `page`; `language` is a word such as "english".
///
///     QUILLMARK_MODULE_ENTRY(void, qm::Clip& page, const qm::NewsShell& shell, std::string_view language) { ... }
using NewsEntry = void(Clip& page, const NewsShell& shell, std::string_view language);

} // namespace qm
