#include "economy/LinkConfirm.h"

#include "platform/Links.h"
#include "shell/ShellTimeline.h"
#include "shell/Sound.h"

namespace qm {
namespace {

constexpr int kWalkthroughFrame = 2;

} // namespace

LinkConfirm::LinkConfirm(ShellTimeline& shell, MainSave& save, Sound& sound, Links& links)
    : sound_(sound), links_(links), ConfirmMc(shell["ConfirmMc"]), dontshow_Confirm{save, "dontshow_Confirm", false},
      scope_(shell.stage()) {
    scope_.onClick(ConfirmMc["yes_btn"], [this] { GotoLink(); });
    scope_.onClick(ConfirmMc["No_btn"], [this] { CancelLink(); });
    // A question belongs to the screen that asked it. The start-up's frames follow one another by themselves, and
    // are one screen to the player.
    shell.entered.connect(scope_, [this](ShellFrame entered) {
        if (entered > ShellFrame::Preloader) {
            CancelLink();
        }
    });
}

void LinkConfirm::ConfirmFun(std::string URLLink, Destination destination) {
    ask(static_cast<int>(destination), [this, link = std::move(URLLink)] { links_.open(link); });
}

void LinkConfirm::confirmWalkthrough(Action goOn) {
    if (*dontshow_Confirm) {
        goOn();
        return;
    }
    ask(kWalkthroughFrame, std::move(goOn));
    scope_.onClick(ConfirmMc["chk_box"], [this] { DontShowLink(); });
}

void LinkConfirm::CancelLink() {
    onYes_ = {};
    ConfirmMc.hide();
    ConfirmMc.gotoAndStop(1);
}

void LinkConfirm::ask(int frame, Action onYes) {
    onYes_ = std::move(onYes);
    ConfirmMc.gotoAndStop(frame);
    ConfirmMc.show();
}

void LinkConfirm::GotoLink() {
    sound_.btnSoundFun();
    const Action answer = std::move(onYes_);
    CancelLink();
    answer();
}

void LinkConfirm::DontShowLink() {
    dontshow_Confirm.save(!*dontshow_Confirm);
    ConfirmMc["chk_box"].gotoAndStop(*dontshow_Confirm ? "ticked" : "clear");
}

} // namespace qm
