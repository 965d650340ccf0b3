#pragma once

#include "economy/CountUp.h"
#include "shell/ShellTimeline.h"

namespace qm {

class DailyMissions;
class MissionDay;
class Scroller;
class Sound;
class Wallet;
struct Mission;

/// The day's missions with their progress and their rewards: a screen of its own, or a panel over any other. It shows
/// how things stood when it was opened, or when the day last rolled over.
class MissionListPanel {
public:
    MissionListPanel(ShellTimeline& shell, Sound& sound, const Wallet& wallet, MissionDay& day,
                     DailyMissions& missions);

    /// Opens the list over the current screen, in place of the earn-coins panel.
    void openFromEarnPanel() { open(true); }
    /// Puts an open list away with what lies beneath it, without leading anywhere.
    void close();
    /// A list that was opened so has been closed.
    Signal<> earnPanelWanted;

private:
    void open(bool fromEarnPanel);
    void hide();
    void build();
    /// Fills the rows with the day's missions, and makes those that are done claimable.
    void achiveFFun(Clip& rows);
    void fillRow(Clip& row, const Mission& mission);
    void showProgress(Clip& row, const Mission& mission) const;
    void showReward(Clip& row, const Mission& mission) const;
    void onclickRFF6(Clip& row, const Mission& mission);
    void closeFun2();

    ShellTimeline& shell_;
    Sound& sound_;
    const Wallet& wallet_;
    const MissionDay& day_;
    DailyMissions& missions_;
    ClipRef achieve_mc;            ///< Empty while the list is closed.
    Scroller* scroller_ = nullptr; ///< It lives as long as `achieve_mc`.
    CountUp score2;
    bool earntrue = false; ///< It was opened from the earn-coins panel.
    Scope scope_;
};

} // namespace qm
