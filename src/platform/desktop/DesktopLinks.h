#pragma once

#include "platform/Links.h"

namespace qm {

/// Gives a link to the desktop's opener as its one argument; no shell reads it.
class DesktopLinks final : public Links {
private:
    void handOver(const std::string& url) override;
};

} // namespace qm
