#pragma once

#include "contract/LevelShell.h"
#include "runtime/Language.h"
#include "runtime/Tween.h"
#include "runtime/amf/Record.h"

#include <string>

namespace qm {

class Clip;

/// The fixed pages of the walkthrough site.
enum class SitePage { Front, Walkthroughs, Hints, Contact };

/// The state that shell and level share, and a level's requests to the shell. The shell fills it at every hand-over.
/// Before the first there is no shell to ask: the requests do nothing, and free help is granted at once.
class CommonCode {
public:
    /// The one object of the run.
    static CommonCode& getInstance();

    static constexpr int REQUIRED_SKIP_PUZZLE_COINS = 25;
    static constexpr int REQUIRED_HINT_PUZZLE_COINS = 5;
    static constexpr int REQUIRED_VIDEO_PUZZLE_COINS = 10;

    LevelShell* rootAccess = nullptr; ///< A shell that ends must take itself out of here.
    bool pausevar = false;            ///< The level's clock stands still.
    bool effctsound = true;           ///< Sound effects are on.
    bool bgsoundon = true;            ///< Music is on.
    qm::Language Language = qm::Language::English;
    std::string Langstr; ///< The language's number as text; empty until the player has chosen one.
    /// While a level is loaded these are the shell's totals: it copies both after every change, and reads them back.
    int coins = 0;
    int gems = 0;
    Tween objTween; ///< Where the next `funTween` takes its clip.

    // The shell never touches these, so a downloaded level finds them as the levels before it in this run left them.
    bool ULLevel_var = false; ///< Skipping a level is free, and asks nothing.
    bool common_var = false;
    bool dontshow_hintvar = false;
    bool dontshow_videovar = false;
    bool dontshow_skipvar = false;
    bool Tutorialvar4 = false;
    Record objData;

    /// A shell hosts the level.
    bool isMobilePlatform() const { return rootAccess != nullptr; }

    /// Tweens `clip` to what `objTween` holds now. The tween ends with the clip.
    void funTween(Clip& clip, double seconds) const;

    /// Leave the level for the map, or for the title.
    void funHome() { leave(LevelExit::Home); }
    void funHome1() { leave(LevelExit::Title); }

    /// Stop the level's clock, and let it run again.
    void Menupausegame() { pausevar = true; }
    void funpausegame() { pausevar = false; }
    void funsoundActions() { funpausegame(); }

    /// Open the earn-coins panel for coins, or for gems.
    void earnvisible() const;
    void earnvisible1() const;
    void funRateUs() const;
    void funWalkThrough() const;
    void openSitePage(SitePage page) const;

    /// Goes to the end screen without asking or paying.
    void LevelSkip() const;
    /// Offers the skip for coins. Which level is skipped is the shell's to know.
    void skipThisLevel(HelpAnswer answer) const;
    /// Puzzle skips are free.
    void skipThisPuzzle(const HelpAnswer& answer) const { answer(true); }
    /// Never answered under a shell: a level shows its hints itself and reports them with `reduceHint`.
    void skipThisHint(int level, int puzzle, const HelpAnswer& answer) const;
    /// Opens a puzzle's solution page.
    void videoThisPuzzle(int level, int puzzle) const;

    /// Takes `effctsound` from the shell again; without one, switches effects on.
    void sound_ON();

private:
    void leave(LevelExit exit);
};

} // namespace qm
