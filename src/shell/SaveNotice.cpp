/*
 * Shows the failure popup whenever SaveFiles signals that saving has stopped; the player closes it
 * by its button.
 */
#include "shell/SaveNotice.h"

#include "shell/Popup.h"
#include "shell/ShellTimeline.h"
#include "shell/save/SaveFiles.h"

namespace qm {

SaveNotice::SaveNotice(ShellTimeline& shell, SaveFiles& files)
    : saveFailure(shell["saveFailure"]), scope_(shell.stage()) {
    closeOnClick(saveFailure, "btnClose");
    files.stoppedSaving.connect(scope_, [this] { saveFailure.show(); });
}

} // namespace qm
