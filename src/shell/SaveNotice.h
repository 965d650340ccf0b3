#pragma once

#include "runtime/Scope.h"

namespace qm {

class Clip;
class SaveFiles;
class ShellTimeline;

/// Tells the player that progress is not being saved, once each time the writes start to fail. They are tried again
/// at every change, and the notice is shown again only after one has gone well.
class SaveNotice {
public:
    SaveNotice(ShellTimeline& shell, SaveFiles& files);

private:
    Clip& saveFailure;
    Scope scope_;
};

} // namespace qm
