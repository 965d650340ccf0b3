#pragma once

#include <string_view>

namespace qm {

/// What the app is known as.
struct AppDescriptor {
    std::string_view id;
    std::string_view version;
};

const AppDescriptor& appDescriptor();

/// The running app as the system sees it.
class App {
public:
    /// Ends the app once the current event is over. The game is not deactivated first.
    void quit() { ended_ = true; }
    bool ended() const { return ended_; }

private:
    bool ended_ = false;
};

} // namespace qm
