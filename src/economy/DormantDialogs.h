#pragma once

namespace qm {

class ShellTimeline;

/// Puts the dialogs for hints, puzzle skips, solutions and walkthroughs into their holders, closed. That help is free,
/// so nothing opens them.
void placeDormantDialogs(ShellTimeline& shell);

} // namespace qm
