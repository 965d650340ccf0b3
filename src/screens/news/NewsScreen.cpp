/*
 * Downloads the newsletter bundle on each entry to the news frame, checks its signature, builds
 * the page from its classes and puts it on the stage. `fetch_path` starts the request and a stall
 * timer, and every end of it leads either to `NewsloadComple` or to `ErrorOnNewsLoading`. The game
 * buttons depend on the feed as well, whose descriptor may come before or after the page, so
 * `offerKnownGames` runs on both events.
 */
#include "screens/news/NewsScreen.h"

#include "economy/LinkConfirm.h"
#include "platform/App.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Web.h"
#include "runtime/Stage.h"
#include "runtime/bundle/BundleLoader.h"
#include "screens/news/NewsFeed.h"
#include "shell/AssetClassRegistry.h"
#include "shell/NetworkNotice.h"
#include "shell/ScrollingList.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"

namespace qm {
namespace {

constexpr std::string_view kName = "newsletter_Translated";
// 32 shifted by 20 bits is 33,554,432 bytes, or 32 MiB.
constexpr std::size_t kSizeCap = 32 << 20;
constexpr ListWindow kListWindow{Scroller::Orientation::Vertical, 780, 440};
constexpr int kListFrame = 2;
/// A page of which nothing more has come for so long is given up.
constexpr Millis kStallPatience{20'000};

} // namespace

NewsScreen::NewsScreen(ShellTimeline& shell, NewsFeed& feed, Sound& sound, NetworkNotice& networkNotice,
                       LinkConfirm& confirm, const Settings& settings, const Device& device, Web& web, Links& links)
    : shell_(shell), feed_(feed), sound_(sound), networkNotice_(networkNotice), confirm_(confirm), settings_(settings),
      device_(device), web_(web), links_(links), scope_(shell.stage()) {
    // A change of frame drops the download of the visit before. This has to run ahead of the
    // handler below, or it would cancel the request which that handler has just started.
    shell_.entered.connect(scope_, [this](ShellFrame) { loader2.cancel(); });
    shell_.onEnter(ShellFrame::News, scope_, [this] {
        // The list of an earlier visit is forgotten, so a descriptor that comes before the new
        // page finds nothing to update.
        list_ = {};
        shell_["closeNews"].onClick([this] { shell_.goTo(ShellFrame::Title); });
        newsloaded();
    });
    feed_.updated.connect(scope_, [this] {
        if (shell_.on(ShellFrame::News)) {
            offerKnownGames();
        }
    });
}

void NewsScreen::pull_news() {
    networkNotice_.checkNetworkAvailable();
    if (device_.supported() && device_.reachable()) {
        sound_.btnSoundFun();
        shell_.goTo(ShellFrame::News);
    }
}

std::string_view NewsScreen::version() const {
    return appDescriptor().version;
}

void NewsScreen::newsloaded() {
    fetch_path(feed_.addressOf(std::string(kName).append(kBundleExtension)));
}

void NewsScreen::fetch_path(std::string server_path) {
    const auto arrive = [this](Result<Bytes> file) {
        // The timer goes first, or it could still report a failure for a page that has already
        // been dealt with.
        stall_.cancel();
        if (const Status shown = file ? NewsloadComple(std::move(*file)) : Failure{file.error()}; !shown) {
            ErrorOnNewsLoading(shown.error());
        }
    };
    loader2 = web_.get({
        .url = std::move(server_path),
        .cap = kSizeCap,
        .done = arrive,
        .progress = [this](std::size_t, std::size_t) { waitForMore(); },
    });
    // The wait begins with the request, so a server that never sends a first byte is given up too.
    waitForMore();
}

void NewsScreen::waitForMore() {
    // Each piece that arrives starts the wait anew: one that comes after 19 s allows another 20 s.
    // The limit is on silence, not on the length of the whole download.
    stall_.cancel();
    stall_ = shell_.visit().after(kStallPatience, [this] {
        loader2.cancel();
        ErrorOnNewsLoading("nothing came for " + std::to_string(kStallPatience.count() / 1000) + " s");
    });
}

void NewsScreen::ErrorOnNewsLoading(const std::string& reason) {
    logLine("Cannot load the news: " + reason);
    shell_["is_loaded"].hide();
    shell_["newsFailed"].show();
}

Status NewsScreen::NewsloadComple(Bytes file) {
    const LoadedBundle bundle = loadSignedBundle(std::move(file), kName, settings_.publisherKey);
    if (!bundle) {
        return Failure{bundle.error()};
    }
    // `makePage` finishes before `addChild` is called, so a page that lacks a part throws while
    // nothing of it is on the stage, and the error becomes an ordinary failure.
    try {
        shell_["mc"].addChild(makePage(*bundle));
    } catch (const ScriptError& lack) {
        return Failure{lack.what()};
    }
    shell_["is_loaded"].hide();
    // The page has a close button of its own.
    shell_["closeNews"].hide();
    // The newsletter counts as seen only here, once the page stands on the stage; a failed load
    // leaves the saved number alone.
    feed_.markSeen();
    return {};
}

ClipPtr NewsScreen::makePage(const std::shared_ptr<const Bundle>& bundle) {
    Library classes(shell_.stage());
    classes.add(bundle);
    ClipPtr page = classes.getClass("Newsletter", "NewsMc");
    const std::string_view language = infoOf(shell_.stage().language()).word;
    page->child("txt1").gotoAndStop(language);
    // The entry is optional: a bundle without one still gives a page, wired by the lines below.
    if (NewsEntry* const getAccess = bundle->moduleEntry<NewsEntry>()) {
        getAccess(*page, *this, language);
    }
    page->child("cls").onClick([this] { cls_now(); });
    wireList(page->child("pg.news_items"));
    return page;
}

void NewsScreen::wireList(Clip& list) {
    list.gotoAndStop(kListFrame);
    const Scroller& scroller = makeScrollingList(list, kListWindow);
    const auto onTap = [&](const std::string& button, Action action) {
        list[button].onClick([&scroller, action = std::move(action)] {
            // The list moves under the finger, so a drag can end on the button where it began.
            // Such a release must not set off the button's action.
            if (!scroller.isMovedV()) {
                action();
            }
        });
    };
    onTap("news_contact", [this] { onShare(); });
    onTap("fb_follow", [this] { onFollow(); });
    for (std::size_t game = 0; game < NewsFeed::kGames; ++game) {
        onTap(gameButton(game), [this, game] { out_now(game); });
    }
    // `list_` has to be set before the call below, which returns at once without a list.
    list_ = list;
    offerKnownGames();
}

std::string NewsScreen::gameButton(std::size_t game) {
    return "play_" + std::to_string(game + 1);
}

void NewsScreen::offerKnownGames() {
    if (!list_) {
        return;
    }
    for (std::size_t game = 0; game < NewsFeed::kGames; ++game) {
        // A game without a link has its button hidden, so `out_now` is not reached with an empty
        // address from there. Game 0 belongs to `play_1`.
        list_->child(gameButton(game)).setVisible(!feed_.PromotionLink(game).empty());
    }
}

void NewsScreen::out_now(std::size_t cur_Game) {
    confirm_.ConfirmFun(feed_.PromotionLink(cur_Game));
}

void NewsScreen::onFollow() {
    links_.open(settings_.followPage);
}

void NewsScreen::cls_now() {
    shell_.goTo(ShellFrame::Title);
    // The descriptor is asked for again on the way out, so the title's badge and the links can
    // change without a restart.
    feed_.load_updatedNews();
}

} // namespace qm
