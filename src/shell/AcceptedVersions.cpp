#include "shell/AcceptedVersions.h"

#include <algorithm>

namespace qm {

SignedVersion AcceptedVersions::oldest(std::string_view name) const {
    // A saved version that is not a number, or below 0, holds nothing back.
    return std::max(SignedVersions->get(name).asInt().value_or(0), 0);
}

void AcceptedVersions::took(std::string_view name, SignedVersion version) {
    if (version > oldest(name)) {
        SignedVersions.edit().set(name, version);
        SignedVersions.save();
    }
}

} // namespace qm
