#pragma once

#include <stdexcept>

namespace qm {

/// Thrown by the steps of reading a bundle. It never leaves this folder: `decodeBundle` turns it into a failure.
struct BadBundle : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool sound, const char* otherwise) {
    if (!sound) {
        throw BadBundle(otherwise);
    }
}

} // namespace qm
