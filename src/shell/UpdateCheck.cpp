/*
 * Fetches the announced version when Services is entered and compares it with the installed one,
 * which leads to an offer or to a reward. `IsUpdateClicked` and `UpdateOfferVer` live in the main
 * save and so carry the offer over to the run after the installation. The reward panel is set
 * again both on a frame change and on the server's answer, since either may come last.
 */
#include "shell/UpdateCheck.h"

#include "platform/App.h"
#include "shell/Descriptor.h"
#include "shell/LanguageChoice.h"
#include "shell/Popup.h"
#include "shell/ShellTimeline.h"
#include "shell/Version.h"

namespace qm {
namespace {

constexpr int kRewardCoins = 50;

} // namespace

UpdateCheck::UpdateCheck(ShellTimeline& shell, MainSave& save, LanguageChoice& language, const Settings& settings,
                         Web& web, Links& links)
    : shell_(shell), settings_(settings), web_(web),
      links_(links), IsUpdateClicked{save, "IsUpdateClicked", false}, UpdateOfferVer{save, "UpdateOfferVer"},
      CurrentVer(appDescriptor().version), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Services, scope_, [this] { load_newgamefun(); });
    shell_.entered.connect(scope_, [this](ShellFrame) { offerRewardOnTitle(); });
    language.LangChangeFor_DefaultPanel.connect(scope_, [this] { shell_["updatepanel"].hide(); });

    closeOnClick(shell_["updatepanel"], "closeBtn");
    scope_.onClick(shell_["updatepanel.goStoreBtn"], [this] { Func(); });
    scope_.onClick(shell_["rewardPanel.claim"], [this] { ClaimBonus(); });
    shell_["rewardPanel.rwd_txt"].setArgument("coins", kRewardCoins);
}

void UpdateCheck::load_newgamefun() {
    request_ = fetchDescriptor(web_, uncached(settings_.assetServer + "/verxml/quillmarkHD.xml", shell_.stage()),
                               [this](const XmlElement& descriptor) { processXML(descriptor); });
}

void UpdateCheck::processXML(const XmlElement& descriptor) {
    version1 = descriptor.child("New").attribute("id");
    if (isNewerVersion(version1, CurrentVer)) {
        addUpdateFun();
    }
    offerRewardOnTitle();
}

// The flag and the version belong together: with the flag alone, `rewardDue` would compare against
// an older offer's version, or an empty one.
void UpdateCheck::addUpdateFun() {
    shell_["updatepanel"].show();
    UpdateOfferVer.store(CurrentVer);
    IsUpdateClicked.save(true);
}

void UpdateCheck::Func() {
    links_.open(settings_.storePage());
}

// With 1.2 installed and 1.3 announced, the offer stores 1.2. Once 1.3 is both installed and
// announced, it is newer than 1.2 and the reward is due. If 1.4 is announced by then, a new offer
// stores 1.3 and the reward waits for 1.4.
bool UpdateCheck::rewardDue() const {
    // A save from before the offers were dated has an empty version, which every version is newer than.
    return *IsUpdateClicked && version1 == CurrentVer && isNewerVersion(CurrentVer, *UpdateOfferVer);
}

void UpdateCheck::offerRewardOnTitle() {
    shell_["rewardPanel"].setVisible(rewardDue() && shell_.on(ShellFrame::Title));
}

void UpdateCheck::ClaimBonus() {
    // A claim clears the flag, so a further click finds nothing due and pays nothing.
    if (!rewardDue()) {
        return;
    }
    shell_["rewardPanel"].hide();
    rewardClaimed.emit(kRewardCoins);
    IsUpdateClicked.save(false);
}

} // namespace qm
