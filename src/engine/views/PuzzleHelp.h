#pragma once

#include "engine/LevelContext.h"
#include "engine/Play.h"

namespace qm {

/// The skip and solution buttons of a puzzle's close-up, and their dialogs, for one visit: attach it to the scene.
class PuzzleHelp {
public:
    PuzzleHelp(const LevelContext& context, Clip& dialogs, Play& play, SkippablePuzzle puzzle, int level);

private:
    /// The skip button was pressed, or the solution button.
    void add_skipfun();
    void add_videofun();
    void openSolution() const;
    void ask(std::string_view dialogClass, std::string name, Action onYes);

    LevelContext context_;
    Clip& dialogs_;
    Play& play_;
    SkippablePuzzle puzzle_;
    int level_;
};

} // namespace qm
