#pragma once

#include "drive/Driver.h"

#include <map>
#include <set>

namespace qm::test {

/// Something that must never happen, whatever the player does.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What must hold after every step: no balance is negative, the saves decode, no finished level is forgotten, and
/// input is never locked for good. It remembers across restarts of the app.
class Inspector {
public:
    /// `watched` is how long the step ran in the foreground. Throws `Finding`.
    void inspect(const Driver& driver, Millis watched);

private:
    void inspectFile(const Driver& driver, const std::filesystem::path& file);
    void inspectMainSave(const Driver& driver, const Record& save);

    std::map<std::filesystem::path, Bytes> lastSeen_;
    std::set<std::string> finished_;
    Millis stuckFor_{0};
};

} // namespace qm::test
