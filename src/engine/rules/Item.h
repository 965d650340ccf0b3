#pragma once

namespace qm {

/// An item is its frame in the level's `Item` clip, from 1 up. Its name is the text "item.<number>".
using Item = int;

inline constexpr Item kNoItem = 0;

} // namespace qm
