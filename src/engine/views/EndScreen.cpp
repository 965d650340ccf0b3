/*
 * Closes a level: turns the seconds played into a score and stars, writes them into the end clip,
 * wires its buttons and reports level, stars and seconds to the shell. The star animation runs on
 * frame scripts, so the star count is settled before the clip starts to play.
 */
#include "engine/views/EndScreen.h"

#include "engine/rules/Score.h"

namespace qm {
namespace {

/// Each star falls in after the one before; the clip leaves out those that were not earned.
void starFun(Clip& star, int stars) {
    // Makes a script that jumps to "s4" when fewer than `needed` stars were earned. With one star
    // the script on "s2" jumps; with two, "s2" lets the clip run on and "s3" jumps.
    const auto onlyWith = [&star, stars](int needed) {
        return [&star, stars, needed] {
            if (stars < needed) {
                star.gotoAndStop("s4");
            }
        };
    };
    star.addFrameScript("s2", onlyWith(2));
    star.addFrameScript("s3", onlyWith(3));
    star.addFrameScript("s4", [&star, stars] {
        star.stop();
        star["st2"].setVisible(stars >= 2);
        star["st3"].setVisible(stars >= 3);
    });
    star.play();
}

/// The next button: leaves this level for the one after it.
void mcNextagnfn(LevelShell& shell) {
    shell.MainMenu(LevelExit::Plain);
    shell.startNextLevel();
}

} // namespace

void showEndScreen(const LevelContext& context, int level, int seconds, Action playAgain) {
    LevelShell& shell = context.parentContainer;
    const int score = scoreValue(seconds);
    const int stars = starCount(score);

    Clip& screen = context.add("fgameCong", "congUI", "mcGameCong");
    screen.gotoAndStop(2);
    screen["heading"].setArgument("level", level);
    screen["score1"].setText(std::to_string(score));
    screen["timeTaken"].setText(clockText(seconds));
    if (shell.levelComplete()) {
        screen["commentMc"].gotoAndStop("skipped");
        // No star scripts are attached on this path, but the score is still written and the
        // computed stars still go to the shell.
        screen["congMc.star"].hide();
    } else {
        starFun(screen["congMc.star"], stars);
    }

    // The handlers run after this function has returned, so they capture the shell and the common
    // code, not the parameter `context`.
    screen["next_btn"].onClick([&shell] { mcNextagnfn(shell); });
    screen["playagnbtn1"].onClick(std::move(playAgain));
    screen["home"].onPress([&common = context.objCommon] { common.funHome(); });
    screen["rate"].onPress([&common = context.objCommon] { common.funRateUs(); });

    shell.shared_object(level, stars, seconds);
}

} // namespace qm
