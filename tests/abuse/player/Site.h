#pragma once

#include "platform/Settings.h"
#include "support/LocalServer.h"

namespace qm::test {

/// A publisher's servers: the example news and promotion, a version, and a sample for some of the downloaded levels.
class Site {
public:
    explicit Site(const std::string& newestVersion);

    /// Those of a game that trusts it.
    const Settings& settings() const { return settings_; }

private:
    LocalServer server_;
    Settings settings_;
};

} // namespace qm::test
