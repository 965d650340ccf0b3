/*
 * Keeps treasure boxes on a saved shelf, times the unlocking of one and pays out those that are
 * ready. Changes are made on a copy from shelf() and count once saved_ has taken it. RunTimer
 * saves before it calls Gifttimer1, since that reads the shelf again to find the box; from then on
 * the countdown's signals lead to TimerFun and onopenTimerComplete.
 */
#include "rewards/treasure/Treasury.h"

#include "economy/Wallet.h"
#include "rewards/WhenTimersStart.h"

namespace qm {

Treasury::Treasury(ShellTimeline& shell, MainSave& save, const Clock& clock, Wallet& wallet)
    : save_(save), wallet_(wallet), countdown_(shell.stage(), clock), scope_(shell.stage()) {
    whenTimersStart(shell, save, scope_, [this] { Gifttimer1(); });
    countdown_.ticked.connect(scope_, [this] { TimerFun(); });
    countdown_.ended.connect(scope_, [this] { onopenTimerComplete(); });
}

void Treasury::add(int kind) {
    Shelf changed = shelf();
    changed.add(kind);
    saved_.save(changed);
}

void Treasury::noteTap(int place) {
    if (const std::optional<Shelf::Box> box = shelf().at(place)) {
        st.store(place);
        cf.store(box->kind);
    }
}

void Treasury::RunTimer(int place) {
    Shelf changed = shelf();
    if (!changed.startUnlocking(place)) {
        return;
    }
    saved_.save(changed);
    OverallTime.set(tierOf(changed.at(place)->kind).unlockSeconds);
    TGsaveTime.set(0);
    Gifttimer1();
}

std::optional<Tier> Treasury::open(int place) {
    Shelf changed = shelf();
    // When this yields no tier, neither the saved shelf nor the wallet is touched.
    const std::optional<Tier> tier = changed.open(place);
    if (tier) {
        saved_.save(changed);
        wallet_.earn(tier->coins, tier->gems);
    }
    return tier;
}

void Treasury::Gifttimer1() {
    const Shelf now = shelf();
    const std::optional<Shelf::Box> box = now.at(now.unlockingPlace());
    if (!box) {
        countdown_.stop();
        return;
    }
    const int longest = tierOf(box->kind).unlockSeconds;
    // With a longest of 3600, a stored 1800 stays, while 0 or 4000 becomes 3600.
    OverallTime.store(*OverallTime >= 1 && *OverallTime <= longest ? *OverallTime : longest);
    TGsaveTime.store(countdown_.startOrNow(*TGsaveTime));
    countdown_.run(*TGsaveTime, static_cast<int>(*OverallTime));
    save_.MainStorage();
}

void Treasury::TimerFun() {
    timeCount.store(countdown_.secondsLeft());
    timerChanged.emit();
}

void Treasury::onopenTimerComplete() {
    st.store(0);
    cf.store(0);
    timeCount.store(0);
    Shelf changed = shelf();
    changed.finishUnlocking();
    // Saved before the signal, so that a listener calling shelf() sees the finished unlocking.
    saved_.save(changed);
    timerChanged.emit();
}

} // namespace qm
