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
constexpr std::size_t kSizeCap = 32 << 20;
constexpr ListWindow kListWindow{Scroller::Orientation::Vertical, 780, 440};
constexpr int kListFrame = 2;

} // namespace

NewsScreen::NewsScreen(ShellTimeline& shell, NewsFeed& feed, Sound& sound, NetworkNotice& networkNotice,
                       LinkConfirm& confirm, const Settings& settings, const Device& device, Web& web, Links& links)
    : shell_(shell), feed_(feed), sound_(sound), networkNotice_(networkNotice), confirm_(confirm), settings_(settings),
      device_(device), web_(web), links_(links), scope_(shell.stage()) {
    shell_.entered.connect(scope_, [this](ShellFrame) { loader2.cancel(); });
    shell_.onEnter(ShellFrame::News, scope_, [this] { newsloaded(); });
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
        if (const Status shown = file ? NewsloadComple(std::move(*file)) : Failure{file.error()}; !shown) {
            logLine("Cannot load the news: " + shown.error());
        }
    };
    loader2 = web_.get({
        .url = std::move(server_path),
        .cap = kSizeCap,
        .done = arrive,
    });
}

Status NewsScreen::NewsloadComple(Bytes file) {
    const LoadedBundle bundle = loadSignedBundle(std::move(file), kName, settings_.publisherKey);
    if (!bundle) {
        return Failure{bundle.error()};
    }
    try {
        shell_["mc"].addChild(makePage(*bundle));
    } catch (const ScriptError& lack) {
        return Failure{lack.what()};
    }
    shell_["is_loaded"].hide();
    feed_.markSeen();
    return {};
}

ClipPtr NewsScreen::makePage(const std::shared_ptr<const Bundle>& bundle) {
    Library classes(shell_.stage());
    classes.add(bundle);
    ClipPtr page = classes.getClass("Newsletter", "NewsMc");
    const std::string_view language = infoOf(shell_.stage().language()).word;
    page->child("txt1").gotoAndStop(language);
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
            if (!scroller.isMovedV()) {
                action();
            }
        });
    };
    onTap("news_contact", [this] { onShare(); });
    onTap("fb_follow", [this] { onFollow(); });
    for (std::size_t game = 0; game < NewsFeed::kGames; ++game) {
        onTap("play_" + std::to_string(game + 1), [this, game] { out_now(game); });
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
    feed_.load_updatedNews();
}

} // namespace qm
