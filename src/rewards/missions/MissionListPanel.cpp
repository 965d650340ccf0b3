/*
 * Shows the day's missions as rows of a scrolling list and lets the player claim their coins.
 * Every opening and every rollover goes through `build`, which places the panel anew, offers the
 * rewards that are due and fills the rows from the tally. Between builds a tick renews only the
 * clock, and a claim only its own row and the coin counter. `earntrue` remembers where the list
 * was opened from and decides where the close button leads.
 */
#include "rewards/missions/MissionListPanel.h"

#include "economy/Wallet.h"
#include "rewards/missions/DailyMissions.h"
#include "rewards/missions/MissionDay.h"
#include "shell/ScrollingList.h"
#include "shell/Sound.h"

#include <algorithm>

namespace qm {
namespace {

constexpr ListWindow kWindow{
    .orientation = Scroller::Orientation::Vertical, .width = 565, .height = 350, .holdArea = 8};

/// A row's parts carry the number of its mission.
Clip& part(Clip& row, std::string_view stem, const Mission& mission) {
    return row[numberedKey(stem, mission.number)];
}

} // namespace

MissionListPanel::MissionListPanel(ShellTimeline& shell, Sound& sound, const Wallet& wallet, MissionDay& day,
                                   DailyMissions& missions)
    : shell_(shell), sound_(sound), wallet_(wallet), day_(day), missions_(missions), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Title, scope_, [this] { hide(); });
    shell_.onEnter(ShellFrame::Missions, scope_, [this] { open(false); });
    day.ticked.connect(scope_, [this] {
        if (achieve_mc) {
            day_.showOn(*achieve_mc);
        }
    });
    // Only an open list is rebuilt. `earntrue` stays as it was, so the close button still leads to
    // the same place.
    day.rolledOver.connect(scope_, [this] {
        if (achieve_mc) {
            build();
        }
    });
}

void MissionListPanel::open(bool fromEarnPanel) {
    earntrue = fromEarnPanel;
    shell_["UIDaily"].show();
    build();
}

void MissionListPanel::close() {
    if (achieve_mc) {
        earntrue = false;
        hide();
    }
}

void MissionListPanel::hide() {
    shell_["UIDaily"].hide();
    achieve_mc.remove();
}

void MissionListPanel::build() {
    achieve_mc = shell_.place("achieve_mc", "UIDaily.LMKmc1", "achieve_mc");
    Clip& panel = *achieve_mc;
    panel["close_btn1"].on(Input::Release, [this](const InputEvent&) { closeFun2(); });
    panel["Cmc.txtCoins"].setText(std::to_string(wallet_.coins()));
    day_.showOn(panel);
    panel["notBegun"].setVisible(missions_.today().empty());
    achiveFFun(panel["mcContent.mcContainer"]);
    // Each build makes a new list, so the pointer has to be renewed along with the panel.
    scroller_ = &makeScrollingList(panel["mcContent"], kWindow);
}

void MissionListPanel::achiveFFun(Clip& rows) {
    // This must come before the rows are filled: `showReward` asks `claimable`, which holds only
    // for missions already offered.
    missions_.offerRewards();
    rows.setVisible(!missions_.today().empty());
    int place = 0;
    for (const Mission& mission : missions_.today()) {
        fillRow(rows[numberedKey("row", ++place)], mission);
    }
}

void MissionListPanel::fillRow(Clip& row, const Mission& mission) {
    // The rows come with plain names and get their mission's number here. After the loop below,
    // the four renamed parts must be reached through `part`, while "emblem", "task", "target" and
    // "shine" keep their names.
    row.setName(numberedKey("Box", mission.number));
    for (const char* stem : {"a", "_txt", "fmc", "claim"}) {
        row[stem].setName(numberedKey(stem, mission.number));
    }
    row["emblem"].gotoAndStop(mission.number);
    row["task"].setTextId(numberedKey("mission.", mission.number));
    row["target"].setArgument("target", mission.target);
    part(row, "fmc", mission)["Ctxt"].setText(std::to_string(mission.coins));
    // The handler keeps references to the row and the mission, so both must outlive it. The
    // missions of `missionsOf` lie in a constant table.
    part(row, "claim", mission).on(Input::Release, [this, &row, &mission](const InputEvent&) {
        onclickRFF6(row, mission);
    });
    showProgress(row, mission);
    showReward(row, mission);
}

void MissionListPanel::showProgress(Clip& row, const Mission& mission) const {
    Clip& bar = part(row, "a", mission);
    Clip& text = part(row, "_txt", mission);
    bool full = missions_.done(mission);
    // A step other than 0 is allowed only for a `Count` mission, since `std::get` throws for the
    // other conditions.
    if (mission.bar.step != 0) {
        const Count& condition = std::get<Count>(mission.condition);
        const int count = std::max(0, missions_.tally().of(condition.counter));
        // Mission 1 has goal 5 and step 20, so 3 puzzles put the bar on frame 60 with the text 3.
        if (count <= condition.goal) {
            bar.gotoAndStop(count * mission.bar.step);
            text.setText(std::to_string(count));
            return;
        }
        // Mission 15 is full at 120 of 100 items even if it is not done. Mission 1 at 6 of 5
        // puzzles is full only if it was marked done; otherwise its bar and text are left
        // untouched.
        full = full || mission.bar.fullPastGoal;
    }
    if (full) {
        bar.gotoAndStop("a3");
        text.setText(std::to_string(mission.target));
    }
}

void MissionListPanel::showReward(Clip& row, const Mission& mission) const {
    const bool claimed = missions_.claimed(mission);
    Clip& badge = part(row, "fmc", mission);
    // A mission not yet earned shows the lock, a claimable one the coins and the shine, and a
    // claimed one neither lock nor coins.
    badge["Lock"].setVisible(!claimed && !missions_.claimable(mission));
    badge["share"].gotoAndStop(claimed ? 2 : 1);
    badge["Ctxt"].setVisible(!claimed);
    badge["coin"].setVisible(!claimed);
    row["shine"].setVisible(missions_.claimable(mission));
}

void MissionListPanel::onclickRFF6(Clip& row, const Mission& mission) {
    // A mission not yet earned ignores the tap without a sound. A claimed one still clicks, but
    // `claim` refuses it.
    if (!missions_.claimable(mission) && !missions_.claimed(mission)) {
        return;
    }
    sound_.btnSoundFun();
    // The scroll check comes first, so a release that ends a drag of the list never reaches
    // `claim`.
    if (!scroller_->isMovedV() && missions_.claim(mission)) {
        showReward(row, mission);
        Clip& counter = achieve_mc->child("Cmc.txtCoins");
        score2.run(counter, counter, wallet_.coins());
    }
}

void MissionListPanel::closeFun2() {
    // `hide` leaves `earntrue` alone, so it can still be read below.
    hide();
    sound_.btnSoundFun();
    if (earntrue) {
        earnPanelWanted.emit();
    } else {
        shell_.goTo(ShellFrame::Title);
    }
}

} // namespace qm
