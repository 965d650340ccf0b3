/*
 * Builds the game's components in dependency order, joins them by signals and then starts the
 * timeline. A component gets references to earlier ones through its constructor; where news must
 * reach one that it was not given, it raises a signal and a lambda here passes the call on. The
 * lambdas capture `this` and are connected under `scope_`, the last member and so the first to be
 * destroyed. `report` gathers a picture of the running game from the shell, the wallet and the
 * current level.
 */
#include "app/GameShell.h"

#include "contract/CommonCode.h"
#include "economy/DormantDialogs.h"
#include "platform/Platform.h"

namespace qm {

// clang-format off
GameShell::GameShell(Platform& platform, Stage& stage)
    : commonObj(CommonCode::getInstance()),
      classes_(stage, platform.files),
      shell_(classes_),

      saveFiles_(platform.files, stage),
      save_(saveFiles_),
      completed_(save_),
      progress_(save_),
      levelSaves_(saveFiles_),
      backup_(platform.files, saveFiles_, save_),

      level_(levelSaves_),
      sound_(platform.audio, classes_, save_),
      language_(stage, save_),
      startUp_(shell_, classes_, save_, backup_, platform.app),
      lifecycle_(shell_, level_, commonObj, sound_, save_),
      exitPanel_(shell_, level_, backup_, sound_, platform.app),
      networkNotice_(shell_, platform.device, language_),
      saveNotice_(shell_, saveFiles_),
      updateCheck_(shell_, save_, language_, platform.settings, platform.web, platform.links),
      settingsScreen_(shell_, sound_, platform.links, platform.settings.storePage(), platform.app),
      languageScreen_(shell_, language_),
      backupScreen_(shell_, backup_, exitPanel_, platform.app),

      wallet_(stage, save_, level_, commonObj),
      help_(save_, progress_),
      linkConfirm_(shell_, save_, sound_, platform.links),
      helpPages_(save_, help_, linkConfirm_, platform.links, platform.settings.walkthroughServer),
      video_(shell_, platform.adverts, platform.settings, lifecycle_, wallet_),
      earnPanel_(shell_, level_, sound_, wallet_, video_, platform.links, platform.settings),
      skipDialog_(shell_, level_, commonObj, progress_, sound_, wallet_, help_, earnPanel_),

      notice_(shell_, level_),
      day_(shell_, save_, platform.clock),
      missions_(stage, save_, day_, help_, wallet_, notice_),
      missionList_(shell_, sound_, wallet_, day_, missions_),
      treasury_(shell_, save_, platform.clock, wallet_),
      treasurePopup_(shell_, sound_, progress_),
      treasureAward_(shell_, save_, level_, treasury_, treasurePopup_, notice_),
      shelfScreen_(shell_, sound_, wallet_, treasury_, treasurePopup_, notice_),
      promotion_(shell_, save_, linkConfirm_, platform.settings, platform.random, platform.web, platform.files),
      rating_(shell_, save_, progress_, platform.links, platform.settings.storePage()),
      supportMail_(shell_.bundle(), language_, platform.settings, platform.device, platform.links),
      crossPromotion_(classes_, platform.settings, sound_, linkConfirm_),

      comics_(shell_, save_, sound_),
      storyPage_(shell_, sound_),
      newsFeed_(shell_, save_, platform.settings, platform.device, platform.web),
      news_(shell_, newsFeed_, sound_, networkNotice_, linkConfirm_, platform.settings, platform.device, platform.web,
            platform.links),
      profile_(shell_, save_, sound_),
      title_(shell_, save_, language_, sound_, wallet_, progress_, profile_, comics_),
      map_(shell_, classes_, save_, progress_, completed_, sound_, notice_),
      loader_(shell_, save_, platform.files, platform.web, platform.settings),
      handOver_(level_, commonObj, sound_, language_, wallet_),
      host_(shell_, save_, progress_, levelSaves_, sound_, map_, loader_, handOver_),
      completion_(stage, save_, backup_, progress_, completed_, level_, sound_, comics_, help_),
      levelServices_({classes_, platform.settings, platform.links, sound_, progress_, level_, host_, completion_,
                      help_, helpPages_, earnPanel_, skipDialog_, missions_}),

      scope_(stage) {
    // The connections have to stand before the start below, which runs the first frame: a signal
    // raised during it would otherwise find nobody listening.
    connect();
    connectEconomy();
    connectMissions();
    connectTreasure();
    connectScreens(platform);
    connectOutreach();
    shell_.start();
}
// clang-format on

GameShell::~GameShell() {
    // `commonObj` refers to an object that outlives this shell, so it is put back to its defaults
    // for the next game made in the same process. Members are still alive at this point, as they
    // are destroyed only after this body.
    commonObj = {};
}

void GameShell::connect() {
    // The lifecycle, the exit panel and the update check are all built before the wallet and the
    // link dialog, so they cannot be given references to them and send signals instead.
    lifecycle_.pausingLevel.connect(scope_, [this] { wallet_.takeBackFromLevel(); });
    exitPanel_.toggling.connect(scope_, [this] { linkConfirm_.CancelLink(); });
    updateCheck_.rewardClaimed.connect(scope_, [this](int coins) { wallet_.earn(coins); });
}

void GameShell::connectEconomy() {
    shell_.onEnter(ShellFrame::Title, scope_, [this] { placeDormantDialogs(shell_); });
    title_.earnAsked.connect(scope_, [this] { earnPanel_.earnCoins(); });
    map_.earnAsked.connect(scope_, [this] { earnPanel_.earnCoins(); });
    // `finished` is connected in four places: here for the skip dialog, then for the missions, the
    // treasure award and the rating prompt. A new listener belongs with the group that it serves.
    completion_.finished.connect(scope_, [this](const Finish&) { skipDialog_.withdraw(); });
    // The panel is built long before the map and knows nothing of it.
    earnPanel_.closed.connect(scope_, [this] { map_.leaveControlRoom(); });
}

void GameShell::connectMissions() {
    // The panel may have no such face at the moment, and then there is nothing to write the time
    // on.
    const auto showTimeLeft = [this] {
        if (Clip* const face = earnPanel_.freepanel()) {
            day_.showOn(*face);
        }
    };
    day_.ticked.connect(scope_, showTimeLeft);
    // Entering the title shows the time at once, without waiting for the next tick.
    shell_.onEnter(ShellFrame::Title, scope_, showTimeLeft);
    title_.playBegun.connect(scope_, [this] { day_.begin(); });
    completion_.finished.connect(scope_, [this](const Finish& finish) { missions_.judge(finish); });
    // The earn panel and the mission list lead to each other. The list is built later but is not
    // handed the panel, so both directions go by signal, this one and the next.
    earnPanel_.missionsAsked.connect(scope_, [this] { missionList_.openFromEarnPanel(); });
    missionList_.earnPanelWanted.connect(scope_, [this] { earnPanel_.earnCoins(); });
    // Over a level the list can only have been opened from the level's earn-coins panel, and it goes with the level.
    level_.ended.connect(scope_, [this] { missionList_.close(); });
}

void GameShell::connectTreasure() {
    // The dotted name reaches through `Menu_mc` to the button inside it.
    title_.shown.connect(scope_, [this](Clip& panel) { shelfScreen_.markButton(panel["Menu_mc.Treasure_btn"]); });
    // The count is read when a level finishes, not when the connection is made.
    completion_.finished.connect(scope_, [this](const Finish&) { treasureAward_.TresureFun(*progress_.G_count); });
    shelfScreen_.videoAsked.connect(scope_, [this] { video_.displayIncentivizedAd(); });
}

void GameShell::connectScreens(Platform& platform) {
    title_.exitAsked.connect(scope_, [this] { exitPanel_.buttonPressed1(); });
    // The link is put together once and kept in the lambda, with a reference to the share service
    // only, which must outlive the connection. The store page has to carry a query already: an
    // address ending in "?id=x" becomes "?id=x&hl=en".
    title_.shareAsked.connect(scope_, [&share = platform.share, link = platform.settings.storePage() + "&hl=en"] {
        share.share("Share", link);
    });
    // The current level is built before the host that can close it, so a wish to leave travels up
    // by signal.
    level_.leaveAsked.connect(scope_, [this] { host_.MainMenu(LevelExit::Plain); });
}

void GameShell::connectOutreach() {
    // The panel arrives with the signal, so its button, badge and carousel are set up on the very
    // clip being shown, each time it is shown. The treasure button is marked by a separate
    // connection to the same signal.
    title_.shown.connect(scope_, [this](Clip& panel) {
        panel["get_news"].onClick([this] { news_.pull_news(); });
        newsFeed_.showBadge(panel["is_new"]);
        crossPromotion_.startCarousel(panel["moreGames"]);
    });
    // `ssst` is read as the strip is built, so the strip gets the value of that moment.
    map_.stripBuilt.connect(scope_, [this](Clip& strip, const Scroller& scroller) {
        crossPromotion_.wireMapStrip(strip, scroller, *progress_.ssst);
    });
    map_.partTwoReached.connect(scope_, [this] { rating_.partTwoReached(); });
    completion_.moreGamesWanted.connect(scope_, [this](Clip& holder) { crossPromotion_.fillCompletionStrip(holder); });
    completion_.finished.connect(scope_, [this](const Finish& finish) { rating_.levelFinished(finish.level); });
    // The signals are listed by address, so that the loop connects the components' own signals and
    // not copies. All three carry no arguments and open the same support mail.
    for (Signal<>* asked : {&settingsScreen_.contactAsked, &storyPage_.contactAsked, &news_.contactAsked}) {
        asked->connect(scope_, [this] { supportMail_.open(); });
    }
}

GameReport GameShell::report() const {
    GameReport report{.screen = shell_.label(), .coins = wallet_.coins(), .gems = wallet_.gems()};
    // Between levels the report holds just the screen, coins and gems, and its level part stays
    // unset.
    if (level_) {
        // The status is a local copy, so its items can be moved into the report without touching
        // the level. Lock and selection are read from the same copy and therefore belong to the
        // same moment.
        LevelStatus status = level_->status();
        report.level = {.number = level_.number(),
                        .scene = level_->currentLabel(),
                        .locked = status.locked,
                        .items = std::move(status.items),
                        .selected = status.selected,
                        .record = level_->record().get()};
    }
    return report;
}

} // namespace qm
