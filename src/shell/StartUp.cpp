/*
 * Drives the launch as a sequence of shell frames, through handlers that the constructor attaches
 * and that run as the frames are entered. The logo waits for `prepareStorage` and moves on from
 * its last frame; from there timers carry the shell through the table to the preloader, 9.2
 * seconds in all. Declaration and Services also start work, the reading of the main save and the
 * loading of the bundles, without holding up their timers. The storage permission is answered
 * before Declaration, and the recovery of a damaged save depends on that answer.
 */
#include "shell/StartUp.h"

#include "platform/App.h"
#include "shell/AssetClassRegistry.h"
#include "shell/ShellTimeline.h"
#include "shell/save/MainSave.h"
#include "shell/save/SaveBackup.h"

#include <array>

namespace qm {
namespace {

using namespace std::chrono_literals;

struct TimedFrame {
    ShellFrame frame;
    Millis held;
    ShellFrame next;
};

constexpr std::array<TimedFrame, 7> kChain{{
    {ShellFrame::Declaration, 2300ms, ShellFrame::Splash},
    {ShellFrame::Splash, 1200ms, ShellFrame::Analytics},
    {ShellFrame::Analytics, 1100ms, ShellFrame::Adverts},
    {ShellFrame::Adverts, 1000ms, ShellFrame::Promote},
    {ShellFrame::Promote, 1100ms, ShellFrame::Viral},
    {ShellFrame::Viral, 1000ms, ShellFrame::Services},
    {ShellFrame::Services, 1500ms, ShellFrame::Preloader},
}};

constexpr Millis kTapToTitle = 200ms;

} // namespace

StartUp::StartUp(ShellTimeline& shell, AssetClassRegistry& classes, MainSave& save, SaveBackup& backup, App& app)
    : shell_(shell), classes_(classes), save_(save), backup_(backup), app_(app), scope_(shell.stage()) {
    for (const TimedFrame& step : kChain) {
        shell_.onEnter(step.frame, scope_,
                       [this, step] { scope_.after(step.held, [this, step] { shell_.goTo(step.next); }); });
    }
    shell_.onEnter(ShellFrame::Logo, scope_, [this] { backup_.prepareStorage([this] { playLogo(); }); });
    shell_.onEnter(ShellFrame::Declaration, scope_, [this] { readMainSave(); });
    shell_.onEnter(ShellFrame::Services, scope_, [this] { classes_.loadBundles(); });
    shell_.onEnter(ShellFrame::Preloader, scope_, [this] { shell_["TitleBtn"].onClick([this] { GoToTitle(); }); });
    classes_.failed.connect(scope_, [this](const std::string& file) { reportFailedBundle(file); });
    scope_.onClick(shell_["bundleFailure.quitBtn"], [this] { app_.quit(); });
}

void StartUp::playLogo() {
    Clip& logo = shell_["BRK"];
    // Attached before playback starts, so that the last frame cannot pass without it; `stop` keeps
    // the clip from running round to it again.
    logo.addFrameScript(logo.totalFrames(), [this, &logo] {
        logo.stop();
        shell_.goTo(ShellFrame::Declaration);
    });
    logo.gotoAndPlay(2);
}

// Only a damaged save needs more work here: `Nothing` leaves the defaults, and `Restored` has
// already filled the fields.
void StartUp::readMainSave() {
    if (save_.read() == MainSave::Found::Damaged) {
        backup_.CrashRecover();
    }
}

void StartUp::GoToTitle() {
    // The jump ends with this visit, so that a second tap cannot drag the player back from wherever the first led.
    shell_.visit().after(kTapToTitle, [this] { enterTitleWhenLoaded(); });
}

void StartUp::enterTitleWhenLoaded() {
    // The bundles may have finished before the tap, in which case waiting for `loaded` would be
    // waiting for a signal already given.
    if (classes_.allLoaded()) {
        shell_.goTo(ShellFrame::Title);
        return;
    }
    shell_["tapPrompt"].hide();
    shell_["waiting"].show();
    classes_.loaded.connect(shell_.visit(), [this] { shell_.goTo(ShellFrame::Title); });
}

void StartUp::reportFailedBundle(const std::string& file) {
    shell_["bundleFailure.message"].setArgument("file", file);
    shell_["bundleFailure"].show();
}

} // namespace qm
