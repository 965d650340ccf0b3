#include "shell/Version.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

/// Takes the first part off `version` and gives its digits without leading zeros: none at all for 0.
std::string_view takePart(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    version.remove_prefix(std::min(part.size() + 1, version.size()));
    if (part.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    return part.substr(std::min(part.find_first_not_of('0'), part.size()));
}

} // namespace

bool isNewerVersion(std::string_view announced, std::string_view installed) {
    while (!announced.empty() || !installed.empty()) {
        const std::string_view theirs = takePart(announced);
        const std::string_view ours = takePart(installed);
        if (theirs != ours) {
            return std::pair(theirs.size(), theirs) > std::pair(ours.size(), ours);
        }
    }
    return false;
}

} // namespace qm
