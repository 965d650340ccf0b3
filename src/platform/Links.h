#pragma once

#include "platform/Url.h"

namespace qm {

/// Opens pages and prepared mails outside the app. Nothing comes back, not even a failure.
class Links {
public:
    virtual ~Links() = default;

    /// Does nothing unless `url` is an `https`, `http` or `mailto` link: some come from unsigned descriptors.
    void open(const std::string& url) {
        if (isOpenableUrl(url)) {
            handOver(url);
        }
    }

private:
    virtual void handOver(const std::string& url) = 0;
};

} // namespace qm
