#pragma once

#include "shell/save/Progress.h"

namespace qm {

class Clip;
class Comics;
class CompletionSet;
class CurrentLevel;
class HelpCounters;
class SaveBackup;
class Sound;

/// The bookkeeping at a level's end screen.
class LevelCompletion {
public:
    LevelCompletion(Stage& stage, MainSave& save, SaveBackup& backup, Progress& progress, CompletionSet& completed,
                    CurrentLevel& level, Sound& sound, Comics& comics, HelpCounters& help)
        : save_(save), backup_(backup), progress_(progress), completed_(completed), level_(level), sound_(sound),
          comics_(comics), help_(help), scope_(stage) {}

    /// Records the finish, opens the next level and perhaps part two, writes the main save and backs it up.
    void shared_object(int level, int starCount, int timeValue);

    /// The end screen's empty holder for the maker's other games.
    Signal<Clip&> moreGamesWanted;
    /// `Progress` is up to date, the help taken in this play is still on record, and what the handlers store is
    /// written together with both.
    Signal<const Finish&> finished;

private:
    void More_object(int level);
    void record(const Finish& finish);
    void openPartTwoWhenDue();

    MainSave& save_;
    SaveBackup& backup_;
    Progress& progress_;
    CompletionSet& completed_;
    CurrentLevel& level_;
    Sound& sound_;
    Comics& comics_;
    HelpCounters& help_;
    Scope scope_;
};

} // namespace qm
