#include "runtime/bundle/Bundle.h"

#include <cstdlib>

namespace {

/// Shows the test that some of this module's code has run, called or not.
[[gnu::constructor]] void announce() {
    setenv(MODULE_NAME, "mapped", 1);
}

} // namespace

QUILLMARK_MODULE_ENTRY(const char*) {
    return MODULE_NAME;
}
