/*
 * Runs a level's settings panel and its pause screen. Opening the panel pauses the game through
 * the common code; closing it, or pressing the pause screen, lets the game run on. The sound
 * switches flip the shared flags themselves and are redrawn from them, so the panel keeps no copy.
 * `musicHeld_` only remembers whether closing has to start the music.
 */
#include "engine/views/LevelSettings.h"

#include <utility>

namespace qm {

LevelSettings::LevelSettings(const LevelContext& context)
    : context_(context), mcSettings_(context.add("Settings_panel", context.gameMc, "mcSettings")),
      pauseMc_(context.add("PauseUI", context.gameMc, "pauseMc")) {
    mcSettings_.hide();
    hidePause();

    CommonCode& common = context.objCommon;
    mcSettings_["close_sound"].onPress([this] { close(); });
    mcSettings_["home_btn"].onPress([&common] { common.funHome(); });
    mcSettings_["home_btn1"].onPress([&common] { common.funHome1(); });
    mcSettings_["pause_btn"].onPress([this] { pauseGame(); });
    mcSettings_["rate_btn"].onPress([this, &common] {
        close();
        common.funRateUs();
    });
    mcSettings_["Levelskip"].onClick([this] { skiplevelAction(); });
    mcSettings_["btnMute"].onClick([this] { soundActions(); });
    mcSettings_["btnMute1"].onClick([this] { BgsoundActions(); });

    // The way out of a pause. `close` is not used here, so this handler has to start the music and
    // resume the game itself.
    pauseMc_.onPress([this, &common] {
        hidePause();
        context_.gamesound();
        common.funpausegame();
    });
}

void LevelSettings::settings_fun() {
    context_.playClick();
    context_.objCommon.Menupausegame();
    // Redrawn at each opening, because the flags are shared and may have changed while the panel
    // was hidden.
    showSwitches();
    mcSettings_.bringToFront();
    mcSettings_.show();
}

void LevelSettings::hidePause() {
    pauseMc_.hide();
    pauseMc_.gotoAndStop(1);
}

void LevelSettings::close() {
    mcSettings_.hide();
    context_.objCommon.funpausegame();
    // The flag is cleared as it is read, so one hold starts the music once and a later close
    // leaves it alone.
    if (std::exchange(musicHeld_, false)) {
        context_.gamesound();
    }
}

void LevelSettings::pauseGame() {
    context_.playClick();
    context_.objCommon.Menupausegame();
    mcSettings_.hide();
    // The pause screen's own press starts the music.
    musicHeld_ = false;
    pauseMc_.gotoAndStop(2);
    pauseMc_.bringToFront();
    pauseMc_.show();
    context_.soundoff();
}

void LevelSettings::skiplevelAction() {
    // The answer comes back through a callback bound to the panel's scope and goes out as a
    // signal; nothing here closes the panel.
    context_.objCommon.skipThisLevel(mcSettings_.scope().guard([this](bool granted) { skipAnswered.emit(granted); }));
}

void LevelSettings::soundActions() {
    flip(context_.objCommon.effctsound);
}

void LevelSettings::BgsoundActions() {
    flip(context_.objCommon.bgsoundon);
    // The music is brought up to date at once, so closing the panel must not do it a second time.
    musicHeld_ = false;
    context_.gamesound();
}

void LevelSettings::flip(bool& sound) {
    // A click on either side of the switch, so that one is heard whichever way the effects go.
    context_.playClick();
    sound = !sound;
    context_.playClick();
    showSwitches();
}

void LevelSettings::showSwitches() {
    // Frame 1 stands for on, frame 2 for off.
    mcSettings_["btnMute"].gotoAndStop(context_.objCommon.effctsound ? 1 : 2);
    mcSettings_["btnMute1"].gotoAndStop(context_.objCommon.bgsoundon ? 1 : 2);
}

} // namespace qm
