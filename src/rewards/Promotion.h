#pragma once

#include "shell/save/Saved.h"

namespace qm {

class Random;
class ShellTimeline;

/// The new-release area of the start-up frames, which advertises the game in one of four slots.
class Promotion {
public:
    Promotion(ShellTimeline& shell, MainSave& save, Random& random);

private:
    /// Draws this run's slot, which is never that of the run before.
    void CheckPromoNum();
    void showArea(bool shown);

    ShellTimeline& shell_;
    Random& random_;
    int PromNum = 0;
    Saved<double> LastClickProm;
    Scope scope_;
};

} // namespace qm
