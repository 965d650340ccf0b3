#pragma once

#include "runtime/amf/Record.h"

namespace qm {

/// Earlier versions kept a key for each member of what are now nine lists. Rebuilds each list that `save` lacks: a 0,
/// then the members whose older keys are present. The older keys stay.
void migrateOlderKeys(Record& save);

} // namespace qm
