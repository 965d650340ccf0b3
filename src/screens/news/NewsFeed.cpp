/*
 * Fetches the news descriptor when the preloader is entered, if the device is supported and
 * reachable, and again whenever `load_updatedNews` is called. Each descriptor replaces the latest
 * number and the game links, then refreshes the badge, and `updated` is emitted last so that its
 * listeners read the new values.
 */
#include "screens/news/NewsFeed.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/Descriptor.h"
#include "shell/ShellTimeline.h"

namespace qm {

NewsFeed::NewsFeed(ShellTimeline& shell, MainSave& save, const Settings& settings, const Device& device, Web& web)
    : shell_(shell), settings_(settings), web_(web), news_version{save, "news_version", "1"}, scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Preloader, scope_, [this, &device] {
        if (device.supported() && device.reachable()) {
            load_updatedNews();
        }
    });
}

std::string NewsFeed::addressOf(std::string_view file) const {
    return uncached((settings_.assetServer + "/quillmark_assets/news/").append(file), shell_.stage());
}

void NewsFeed::load_updatedNews() {
    request_ = fetchDescriptor(web_, addressOf("news.xml"),
                               [this](const XmlElement& descriptor) { processNewsXML(descriptor); });
}

void NewsFeed::showBadge(Clip& badge) {
    is_new = badge;
    // Only news that has been announced is new: before any descriptor there is none.
    badge.setVisible(isLessAsNumber(*news_version, updated_news));
}

void NewsFeed::processNewsXML(const XmlElement& descriptor) {
    if (shell_.on(ShellFrame::News)) {
        shell_["is_loaded"].hide();
    }
    updated_news = descriptor.child("New").attribute("id");
    for (std::size_t game = 0; game < kGames; ++game) {
        // The array counts from 0 and the descriptor from 1, so game 0 takes its link from
        // `rgame1`.
        Recomended[game] = webLinkOrNone(descriptor.child("rgame" + std::to_string(game + 1)).attribute("id"));
    }
    // A descriptor can come before any title has handed over its badge; `showBadge` then makes the
    // same comparison itself.
    if (is_new) {
        is_new->setVisible(isLessAsNumber(*news_version, updated_news));
    }
    updated.emit();
}

} // namespace qm
