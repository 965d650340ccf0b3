#pragma once

#include "platform/Signature.h"
#include "shell/save/Saved.h"

namespace qm {

/// The highest version of each signed bundle that the game has taken, kept in the main save, so that a bundle signed
/// earlier cannot stand in for a newer one of the same name.
class AcceptedVersions {
public:
    explicit AcceptedVersions(MainSave& save) : SignedVersions{save, "SignedVersions"} {}

    /// The lowest version that a bundle called `name` may have: 0 for one never taken.
    SignedVersion oldest(std::string_view name) const;
    /// The game has taken the bundle called `name` at `version`. A higher version than before is saved at once.
    void took(std::string_view name, SignedVersion version);

private:
    Saved<Record> SignedVersions; ///< By name.
};

} // namespace qm
