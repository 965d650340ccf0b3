#pragma once

#include "contract/NewsPage.h"
#include "platform/Bytes.h"
#include "platform/Request.h"
#include "platform/Result.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace qm {

class LinkConfirm;
class NetworkNotice;
class NewsFeed;
class ShellTimeline;
class Sound;
class Device;
class Links;
class Web;
struct Settings;

/// The publisher's newsletter, downloaded afresh on every entry. A page that does not arrive, stops coming, is not the
/// publisher's or lacks a part is not shown at all: the screen says so, and its close button leads out, as the back key
/// does. Only the games whose links the descriptor has given are offered.
class NewsScreen final : private NewsShell {
public:
    NewsScreen(ShellTimeline& shell, NewsFeed& feed, Sound& sound, NetworkNotice& networkNotice, LinkConfirm& confirm,
               const Settings& settings, const Device& device, Web& web, Links& links);

    /// The title's news button.
    void pull_news();

    /// The player wants to write to the support.
    Signal<> contactAsked;

private:
    std::string_view version() const override;

    void newsloaded();
    void fetch_path(std::string server_path);
    /// Gives the page up unless more of it comes soon.
    void waitForMore();
    void ErrorOnNewsLoading(const std::string& reason);
    Status NewsloadComple(Bytes file);
    ClipPtr makePage(const std::shared_ptr<const Bundle>& bundle);
    void wireList(Clip& list);
    static std::string gameButton(std::size_t game);
    void offerKnownGames();
    // The buttons: a recommended game (counted from 0), the maker's page, the support, and the way out.
    void out_now(std::size_t cur_Game);
    void onFollow();
    void onShare() { contactAsked.emit(); }
    void cls_now();

    ShellTimeline& shell_;
    NewsFeed& feed_;
    Sound& sound_;
    NetworkNotice& networkNotice_;
    LinkConfirm& confirm_;
    const Settings& settings_;
    const Device& device_;
    Web& web_;
    Links& links_;
    Request loader2;
    Task stall_;
    ClipRef list_; ///< The shown page's list.
    Scope scope_;
};

} // namespace qm
