#pragma once

#include "platform/Result.h"

#include <string_view>

namespace qm {

/// Maps a shared object from memory, which runs its initialisers, and gives its `QUILLMARK_MODULE_ENTRY`.
///
/// A module stays mapped for the run, since anything that outlives a level, even an expired `weak_ptr`, may point into
/// its code. The same bytes give the same entry again.
Result<void*> mapModule(std::string_view bytes);

} // namespace qm
