/*
 * Draws a slot on entering the declaration frame, where the area is hidden, and shows the area
 * from the splash frame on. The slot is saved as soon as it is drawn, for the next draw to compare
 * with.
 */
#include "rewards/Promotion.h"

#include "platform/Random.h"
#include "shell/ShellTimeline.h"

namespace qm {
namespace {

constexpr int kSlotCount = 4;

// Gives a different slot that is still in range: 1 has none below it and goes to 2, while 4 goes
// to 3.
int neighbourOf(int slot) {
    return slot == 1 ? 2 : slot - 1;
}

} // namespace

Promotion::Promotion(ShellTimeline& shell, MainSave& save, Random& random)
    : shell_(shell), random_(random), LastClickProm{save, "LastClickProm", 0}, scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Declaration, scope_, [this] {
        CheckPromoNum();
        showArea(false);
    });
    shell_.onEnter(ShellFrame::Splash, scope_, [this] { showArea(true); });
}

// Two draws and then a fixed step, so it ends without a loop. If the last slot was 3 and both
// draws give 3, the result is 2. The default of 0 is no slot, so a first run keeps its first draw.
void Promotion::CheckPromoNum() {
    PromNum = random_.between(1, kSlotCount);
    if (PromNum == *LastClickProm) {
        PromNum = random_.between(1, kSlotCount);
    }
    if (PromNum == *LastClickProm) {
        PromNum = neighbourOf(PromNum);
    }
    LastClickProm.store(PromNum);
}

void Promotion::showArea(bool shown) {
    for (const std::string_view name : {"OuterFrame", "NewDummy", "OutMc", "newReleaseButton"}) {
        shell_[name].setVisible(shown);
    }
}

} // namespace qm
