#pragma once

#include "drive/Driver.h"

#include <nlohmann/json_fwd.hpp>

// What the driver tells of the game, as JSON. Looking changes nothing.

namespace qm {

using Json = nlohmann::ordered_json;

/// The answer to `state`.
Json stateOf(Driver& driver);

/// Each showing named clip and each showing text, in the order they are drawn.
Json clipsOf(const Stage& stage);

/// The record in the main save file; null when there is none or it does not decode.
Json mainSaveOf(const Driver& driver);

/// On one line, whatever bytes its texts hold.
std::string lineOf(const Json& json);

} // namespace qm
