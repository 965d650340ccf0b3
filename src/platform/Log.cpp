/*
 * Prints with an explicit length, since a `string_view` need not end in zero.
 */
#include "platform/Log.h"

#include <cstdio>

namespace qm {

void logLine(std::string_view text) {
    std::fprintf(stderr, "quillmark: %.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace qm
