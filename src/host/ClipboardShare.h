#pragma once

#include "host/StandIns.h"
#include "platform/Share.h"

namespace qm {

using CopyText = std::function<void(const std::string&)>;

/// A desktop has no share sheet: the text goes to the clipboard, and a passing notice says so.
class ClipboardShare final : public Share {
public:
    ClipboardShare(StandIns& standIns, CopyText copy) : standIns_(standIns), copy_(std::move(copy)) {}

    void share(const std::string& subject, const std::string& text) override;

private:
    StandIns& standIns_;
    CopyText copy_;
    ClipRef notice_;
};

} // namespace qm
