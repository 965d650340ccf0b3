#pragma once

#include <string_view>

// The moments that an analytics service would be told of. The game has none, and tells no one.

namespace qm {

/// A downloaded level has been handed over.
inline void GAnalytics_Leve_Loading(int /*level*/) {}
inline void GAnalytics_Leve_Completed(int /*level*/) {}
inline void GAnalytics_RateMe(int /*level*/, std::string_view /*answer*/) {}
inline void GAnalytics_MoreGamesClicked(int /*level*/, std::string_view /*game*/) {}

} // namespace qm
