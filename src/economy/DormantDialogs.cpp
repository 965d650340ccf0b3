/*
 * Places four dialog clips in their holders, each hidden and stopped at its "closed" frame.
 */
#include "economy/DormantDialogs.h"

#include "shell/ShellTimeline.h"

namespace qm {
namespace {

struct Dialog {
    // A string, not a view, so that "_mc" can be appended, as in "mcWalkthrough_mc".
    std::string name;
    std::string_view holder;
};

} // namespace

void placeDormantDialogs(ShellTimeline& shell) {
    for (const auto& [name, holder] :
         {Dialog{"mcVideoPuzzleContainer", "Vmc1"}, Dialog{"mcSkipPuzzleContainer", "Smc1"},
          Dialog{"mcWalkthrough", "Wmc1"}, Dialog{"mcHintPuzzleContainer", "Hmc1"}}) {
        Clip& dialog = shell.place(name + "_mc", holder, name);
        dialog.hide();
        dialog.gotoAndStop("closed");
    }
}

} // namespace qm
