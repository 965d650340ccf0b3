#pragma once

#include <string>

namespace qm {

/// The system's share sheet. Nothing comes back.
class Share {
public:
    virtual ~Share() = default;

    virtual void share(const std::string& subject, const std::string& text) = 0;
};

} // namespace qm
