#pragma once

#include "platform/Device.h"
#include "runtime/Clip.h"

namespace qm {

class LanguageChoice;
class ShellTimeline;

/// The no-internet popup. It follows the network on every screen, where the device tells of it.
class NetworkNotice {
public:
    NetworkNotice(ShellTimeline& shell, Device& device, LanguageChoice& language);

    /// Shows the popup when the network cannot be reached, and hides it when it can.
    void checkNetworkAvailable();

private:
    void onNetworkChanged(bool reachable) { internetPopup.setVisible(!reachable); }

    Device& device_;
    Clip& internetPopup;
    Request watch_;
    Scope scope_;
};

} // namespace qm
