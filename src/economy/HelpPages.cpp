#include "economy/HelpPages.h"

#include "economy/HelpCounters.h"
#include "economy/LinkConfirm.h"
#include "economy/WalkthroughPages.h"
#include "platform/Links.h"

namespace qm {

HelpPages::HelpPages(MainSave& save, HelpCounters& counters, LinkConfirm& confirm, Links& links, std::string site)
    : counters_(counters), confirm_(confirm), links_(links),
      site_(std::move(site)), arrWalkthroughEnabled{save, "arrWalkthroughEnabled"}, arrVideoPuzzles{save,
                                                                                                    "arrVideoPuzzles"} {
}

void HelpPages::walkthroughFun(int level) {
    confirm_.confirmWalkthrough([this, level] { funWalkthorughAction(level); });
}

void HelpPages::skippuzzlefun(int gameIdNum, int skippuzzleNum) {
    if (const auto page = arrskipvideoUrl(site_, gameIdNum, skippuzzleNum)) {
        gotoskipvideoPage(std::to_string(gameIdNum) + std::to_string(skippuzzleNum), *page);
    }
}

void HelpPages::funWalkthorughAction(int walkthorughNum) {
    const auto page = arrWalkthroughUrl(site_, walkthorughNum);
    if (!page) {
        return;
    }
    // An opening level's first look is not counted; of a later level, only the first is.
    const bool openedBefore = contains(*arrWalkthroughEnabled, walkthorughNum);
    if (walkthorughNum <= kLastOpeningLevel ? openedBefore : !openedBefore) {
        counters_.countWalkthrough();
    }
    gotoWalkthroughPage(walkthorughNum, *page);
}

void HelpPages::gotoWalkthroughPage(int level, const std::string& page) {
    addOnce(arrWalkthroughEnabled.edit(), level);
    arrWalkthroughEnabled.save();
    links_.open(page);
}

void HelpPages::gotoskipvideoPage(const std::string& levelAndPuzzle, const std::string& page) {
    addOnce(arrVideoPuzzles.edit(), levelAndPuzzle);
    arrVideoPuzzles.save();
    links_.open(page);
}

} // namespace qm
