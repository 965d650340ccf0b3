/*
 * Lays out the start screen in one of two forms, chosen by whether `goOn` holds an action. A fresh
 * level offers play and instructions; a level in progress offers to load it, and play asks through
 * a popup before a new game begins. The instructions are a screen of their own, whose next button
 * runs the given action.
 */
#include "engine/views/StartScreen.h"

namespace qm {

void showStartScreen(const LevelContext& context, int level, const std::string& title, bool playButtonsClick,
                     const StartChoices& choices) {
    const bool inProgress = static_cast<bool>(choices.goOn);
    // Runs long after this function has returned, so it keeps its own copy of the context.
    const auto click = [context, playButtonsClick] {
        if (playButtonsClick) {
            context.playClick();
        }
    };

    Clip& titleClip = context.add("TitleMc", "TMC", "TitleBG");
    titleClip["number"].setText(std::to_string(level));
    titleClip["heading"].setArgument("level", level);
    titleClip["levelName"].setText(title);
    titleClip["home"].onPress([&common = context.objCommon] { common.funHome(); });
    // The instructions begin a new game, so they must not stand where they could cost the saved one.
    titleClip["howToPlay"].setVisible(!inProgress);
    titleClip["howToPlay"].onClick(choices.instructions);

    Clip& btnLoad = context.add("BtnLoad", "loadbt", "btnLoad");
    // Shown only when `goOn` holds an action, so the empty one is never on offer.
    btnLoad.setVisible(inProgress);
    btnLoad.onPress(choices.goOn);

    // The title's own home button serves, so this one stays hidden.
    context.add("BtnHome", context.gameMc, "btnHome").setPosition({30, 100});

    Clip& popup = context.add("Sharepop", context.gameMc, "sharedPopup");
    // Only `playfn` shows the popup, and only with a game in progress, so its continue button has
    // an action by then.
    popup.hide();
    popup["btnContinue"].onClick(choices.goOn);
    popup["btnPlay"].onClick([click, newGame = choices.newGame] {
        click();
        newGame();
    });

    Clip& play = context.add("playbtn", "playbt", "playbtn1");
    play.gotoAndStop(inProgress ? "again" : "first");
    // With a game in progress the first press merely opens the popup, and `newGame` waits for the
    // popup's own play button. Each of the two presses makes its own click.
    const auto playfn = [click, inProgress, &popup, newGame = choices.newGame] {
        click();
        if (inProgress) {
            popup.show();
        } else {
            newGame();
        }
    };
    play.onClick(playfn);
}

void showInstructions(const LevelContext& context, Action begin) {
    context.add("gameInst", "instUI", "gameinst");
    context.add("btnNext", "nextbt", "btnnext").onPress(std::move(begin));
}

} // namespace qm
