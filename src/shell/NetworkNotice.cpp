/*
 * Shows or hides the no-internet popup from two sources: a network watch begun at the Services
 * frame, and a fresh check at each entry to the title. On a device without support neither acts,
 * and the popup is left as it is.
 */
#include "shell/NetworkNotice.h"

#include "shell/LanguageChoice.h"
#include "shell/Popup.h"
#include "shell/ShellTimeline.h"

namespace qm {

NetworkNotice::NetworkNotice(ShellTimeline& shell, Device& device, LanguageChoice& language)
    : device_(device), internetPopup(shell["internetPopup"]), scope_(shell.stage()) {
    shell.onEnter(ShellFrame::Services, scope_, [this] {
        if (device_.supported()) {
            watch_ = device_.watchNetwork([this](bool reachable) { onNetworkChanged(reachable); });
        }
    });
    shell.onEnter(ShellFrame::Title, scope_, [this] { checkNetworkAvailable(); });
    closeOnClick(internetPopup, "btnClose");
    language.LangChangeFor_DefaultPanel.connect(scope_, [this] { internetPopup.hide(); });
}

void NetworkNotice::checkNetworkAvailable() {
    if (device_.supported()) {
        onNetworkChanged(device_.reachable());
    }
}

} // namespace qm
