#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

class Library;
class Record;

/// How the player left a level.
enum class LevelExit {
    Plain, ///< The end screen's next button, or the shell's own doing.
    Home,  ///< A home button: to the map. The shell's `funHomevar`.
    Title, ///< The title button. The shell's `MenuVar`.
};

/// Called once: with true when the help was granted, with false when the player closed its dialog.
using HelpAnswer = std::function<void(bool granted)>;

/// All that a running level may ask of the shell. Nothing here reports a failure.
class LevelShell {
public:
    virtual ~LevelShell() = default;

    /// The shared classes, whose `getClass` makes the common screens. A level's own library falls back on it.
    virtual const Library& classes() const = 0;

    // Sound, by class name. The level asks `CommonCode` whether it is switched on; the shell just plays.

    /// Once, at full volume.
    virtual void playEffect(std::string_view className) = 0;
    /// Loops at half volume, in place of any music before it.
    virtual void playMusic(std::string_view className) = 0;
    /// Stops every sound, the music too.
    virtual void soundOff() = 0;
    /// The shell's own effects switch, which a level's changes reach only when it is left.
    virtual bool effctsound() const = 0;

    // The level's save record.

    /// The shell's own record "Game<level>", never null; empty when the level has no game in progress.
    virtual std::shared_ptr<Record> savedGame(int level) = 0;
    /// Makes that very record the running level's saved game and writes its file.
    virtual void storeData1(std::shared_ptr<Record> record) = 0;

    // What the daily missions count.

    /// A hint was shown for the first time in this play.
    virtual void reduceHint() = 0;
    /// An unsolved puzzle was skipped.
    virtual void reduceSkip() = 0;
    /// A puzzle's solution page was opened for the first time in this play.
    virtual void reduceWalk() = 0;
    /// So many puzzles were solved by play.
    virtual void AchieveFun1(int PuzzCompleteCount) = 0;
    /// So many items were picked up.
    virtual void AchieveFun17(int ObjCollectCount) = 0;
    /// The puzzle-skip and solution-page credits, never below 0, for a level that wants to show them.
    virtual int TotalSkipCount() const = 0;
    virtual int TotalWalkCount() const = 0;

    // Pages outside the app.

    /// Scheme and host of the walkthrough site, without a closing slash.
    virtual std::string walkthroughSite() const = 0;
    virtual void NativerUrl(const std::string& address) = 0;

    // The end of a level.

    /// The running level was skipped with coins. `shared_object` clears it, so ask first.
    virtual bool levelComplete() const = 0;
    /// Records a finish: `starCount` stars in `timeValue` seconds. Once per finish, with the end screen up.
    virtual void shared_object(int level, int starCount, int timeValue) = 0;
    /// Takes the level off the screen. Its objects live until the current event is over.
    virtual void MainMenu(LevelExit exit) = 0;
    /// After `MainMenu`: raises the current level `ssst` by one and starts it with `GameLoadfun`.
    virtual void startNextLevel() = 0;

    // A level reaches these through `CommonCode`.

    /// Opens the earn-coins panel for coins, or for gems.
    virtual void gameearn_reset() = 0;
    virtual void gameearn_reset1() = 0;
    /// Sends the running level to its end screen, unless it is there.
    virtual void levelSkip_Main() = 0;
    /// Opens the game's store page.
    virtual void rateusFun() = 0;
    /// Asks for the walkthrough page of the running level, `walkNO`.
    virtual void walkthroughFun() = 0;
    /// Opens the dialog that sells a level skip. An answer still owed when the level is left is dropped.
    virtual void deductSkiplevelkeys(HelpAnswer answer) = 0;
    /// Opens a puzzle's solution page.
    virtual void skippuzzlefun(int level, int puzzle) = 0;
};

} // namespace qm
