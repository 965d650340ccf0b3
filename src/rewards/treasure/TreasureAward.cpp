/*
 * Decides when finished levels earn a box and steers the player through the first one.
 * TresureFun() records the box, adds it to the treasury and shows the popup, whose landing calls
 * BoxClick(). For the first box a notice opens over the popup, and confirming it runs
 * leadToShelf().
 */
#include "rewards/treasure/TreasureAward.h"

#include "rewards/NoticePopup.h"
#include "rewards/treasure/TreasurePopup.h"
#include "rewards/treasure/Treasury.h"
#include "shell/CurrentLevel.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kLevelsPerBox = 4;
constexpr int kBoxCount = 15;

} // namespace

TreasureAward::TreasureAward(ShellTimeline& shell, MainSave& save, CurrentLevel& level, Treasury& treasury,
                             TreasurePopup& popup, NoticePopup& notice)
    : shell_(shell), level_(level), treasury_(treasury), popup_(popup),
      notice_(notice), TreasureCount{save, "TreasureCount", 0}, BoxFull{save, "BoxFull", false},
      TreasurePanelVar{save, "TreasurePanelVar", false}, scope_(shell.stage()) {
    for (int kind = 1; kind <= kBoxCount; ++kind) {
        // The keys are numbered by level count and the deque by kind: kind 3 has number 12 and
        // index 2.
        TreasureAchieve.emplace_back(save, numberedKey("TreasureAchieve", kind * kLevelsPerBox), false);
    }
    notice_.confirmed.connect(scope_, [this](Notice confirmed) {
        if (confirmed == Notice::TreaPopup && firstBoxUnseen()) {
            leadToShelf();
        }
    });
}

void TreasureAward::TresureFun(int G_count) {
    const int kind = G_count / kLevelsPerBox;
    // 8 levels give kind 2. 10 leave a remainder, and 64 would be kind 16, past the last. The
    // range is tested before the index is used.
    if (G_count % kLevelsPerBox != 0 || kind < 1 || kind > kBoxCount || *TreasureAchieve[kind - 1]) {
        return;
    }
    TreasureCount.save(std::clamp(*TreasureCount, 0, Shelf::kPlaces) + 1);
    // Looks at the shelf before the new box is added, so four boxes must already be waiting.
    // BoxFull keeps the notice from coming twice.
    if (treasury_.shelf().size() >= Shelf::kUnlockingPlaces && !*BoxFull) {
        BoxFull.save(true);
        notice_.show(Notice::TreasurePanel);
    }
    if (*TreasureCount == kind) {
        TreasureAchieve[kind - 1].save(true);
        // The box is added before the popup shows it, so the award does not hang on how the popup
        // is closed.
        treasury_.add(kind);
        popup_.showAward(tierOf(kind), [this] { BoxClick(); });
    }
}

void TreasureAward::BoxClick() {
    if (firstBoxUnseen()) {
        // Its notice leads to the shelf, and the box waits for it.
        popup_.holdOpen();
        notice_.show(Notice::TreaPopup);
    }
    popup_.onBoxTap([this] { TreasureOpen(); });
}

void TreasureAward::TreasureOpen() {
    // The first box stays for its notice, which leads to the shelf.
    if (*TreasureCount != 1) {
        popup_.closeTrea();
    }
}

void TreasureAward::leadToShelf() {
    // Makes firstBoxUnseen() false, so confirming the same notice later does not lead here again.
    TreasurePanelVar.save(true);
    popup_.BoxFalse();
    // The finish may have no level open any more, and then there is none to leave.
    if (level_) {
        level_.leave();
    }
    shell_.goTo(ShellFrame::Shelf);
}

} // namespace qm
