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
    confirm_.confirmWalkthrough([this, level] { gotoWalkthroughPage(level); });
}

void HelpPages::skippuzzlefun(int level, int puzzle) {
    if (const auto page = arrskipvideoUrl(site_, level, puzzle)) {
        addOnce(arrVideoPuzzles.edit(), std::to_string(level) + std::to_string(puzzle));
        arrVideoPuzzles.save();
        links_.open(*page);
    }
}

void HelpPages::gotoWalkthroughPage(int level) {
    const auto page = arrWalkthroughUrl(site_, level);
    if (!page) {
        return;
    }
    // An opening level's first look is not counted; of a later level, only the first is.
    const bool openedBefore = contains(*arrWalkthroughEnabled, level);
    if (level <= kLastOpeningLevel ? openedBefore : !openedBefore) {
        counters_.countWalkthrough();
    }
    addOnce(arrWalkthroughEnabled.edit(), level);
    arrWalkthroughEnabled.save();
    links_.open(*page);
}

} // namespace qm
