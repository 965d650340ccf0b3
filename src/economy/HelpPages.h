#pragma once

#include "shell/save/Saved.h"

namespace qm {

class HelpCounters;
class LinkConfirm;
class Links;

/// Opens the pages of the walkthrough site for a stuck player, and remembers which have been opened. A page that the
/// site lacks opens nothing and leaves no trace.
class HelpPages {
public:
    HelpPages(MainSave& save, HelpCounters& counters, LinkConfirm& confirm, Links& links, std::string site);

    /// A level's walkthrough, once the player has agreed to leave the app.
    void walkthroughFun(int level);
    /// The solution of a level's puzzle, at once and uncounted.
    void skippuzzlefun(int gameIdNum, int skippuzzleNum);

private:
    void funWalkthorughAction(int walkthorughNum);
    // Both note the page as opened.
    void gotoWalkthroughPage(int level, const std::string& page);
    void gotoskipvideoPage(const std::string& levelAndPuzzle, const std::string& page);

    HelpCounters& counters_;
    LinkConfirm& confirm_;
    Links& links_;
    std::string site_;
    Saved<List> arrWalkthroughEnabled; ///< Levels.
    Saved<List> arrVideoPuzzles;       ///< Texts: "23" is level 2, puzzle 3.
};

} // namespace qm
