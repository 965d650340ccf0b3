/*
 * Hands out one constant descriptor, whose version comes from the build's `QUILLMARK_VERSION`.
 */
#include "platform/App.h"

namespace qm {

const AppDescriptor& appDescriptor() {
    static constexpr AppDescriptor kDescriptor{.id = "com.BRK.QuillmarkHD", .version = QUILLMARK_VERSION};
    return kDescriptor;
}

} // namespace qm
