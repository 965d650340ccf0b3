#pragma once

#include "platform/Request.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"
#include "shell/save/Saved.h"

#include <array>

namespace qm {

class Device;
class ShellTimeline;
class Web;
struct Settings;
struct XmlElement;

/// What the news descriptor last said, which newsletter the player has seen, and the badge that tells them apart.
class NewsFeed {
public:
    static constexpr std::size_t kGames = 3;

    NewsFeed(ShellTimeline& shell, MainSave& save, const Settings& settings, const Device& device, Web& web);

    /// The address of a file in the server's news folder, past every cache.
    std::string addressOf(std::string_view file) const;
    /// Asks for the descriptor. A failure changes nothing.
    void load_updatedNews();
    /// Looks after a new title's badge.
    void showBadge(Clip& badge);
    void markSeen() { news_version.save(updated_news); }
    /// The link of one of the page's game buttons, counted from 0; empty until a descriptor has given one.
    const std::string& PromotionLink(std::size_t game) const { return Recomended.at(game); }

    /// A descriptor has come.
    Signal<> updated;

private:
    void processNewsXML(const XmlElement& descriptor);

    ShellTimeline& shell_;
    const Settings& settings_;
    Web& web_;
    Saved<std::string> news_version; ///< The number of the newsletter that the player has seen.
    std::string updated_news;        ///< The number of the latest.
    std::array<std::string, kGames> Recomended;
    ClipRef is_new;
    Request request_;
    Scope scope_;
};

} // namespace qm
