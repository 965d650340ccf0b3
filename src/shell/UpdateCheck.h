#pragma once

#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/Web.h"
#include "shell/save/Saved.h"

namespace qm {

class LanguageChoice;
class ShellTimeline;
struct XmlElement;

/// Asks the asset server once a run for the newest version. A newer one is offered in a popup and arms a reward, which
/// the title offers once that very version is installed, and only if the installed version has risen since the offer:
/// the answer is not signed, so it cannot pay by naming the version that is installed already. A failed request
/// changes nothing.
class UpdateCheck {
public:
    UpdateCheck(ShellTimeline& shell, MainSave& save, LanguageChoice& language, const Settings& settings, Web& web,
                Links& links);

    /// So many coins are due to the player.
    Signal<int> rewardClaimed;

private:
    void load_newgamefun();
    void processXML(const XmlElement& descriptor);
    void addUpdateFun(); ///< Offers the newer version, and arms its reward.
    void Func();         ///< The offer's store button.
    bool rewardDue() const;
    void offerRewardOnTitle();
    void ClaimBonus();

    ShellTimeline& shell_;
    const Settings& settings_;
    Web& web_;
    Links& links_;
    Saved<bool> IsUpdateClicked;       ///< A newer version was announced, and its reward has not been claimed.
    Saved<std::string> UpdateOfferVer; ///< The installed version when a newer one was last offered.
    std::string CurrentVer;            ///< The installed version.
    std::string version1;              ///< The announced version; empty until the server has answered.
    Request request_;
    Scope scope_;
};

} // namespace qm
