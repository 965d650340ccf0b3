#include "runtime/bundle/NativeModule.h"

#include "runtime/bundle/format/Digest.h"

#include <cerrno>
#include <cstring>
#include <map>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qm {
namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

Result<void*> openLibrary(std::string_view bytes) {
    const int descriptor = memfd_create("quillmark-module", MFD_CLOEXEC);
    std::string reason;
    if (descriptor < 0 || !writeAll(descriptor, bytes)) {
        reason = std::strerror(errno);
    } else if (void* library = dlopen(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), RTLD_NOW)) {
        // The descriptor stays open: the loader knows a library by its path, and would answer the next module that
        // got this number with this one.
        return library;
    } else {
        reason = dlerror();
    }
    close(descriptor);
    return Failure{"the bundle's module does not load: " + reason};
}

} // namespace

Result<void*> mapModule(std::string_view bytes) {
    // Static because what it describes, the process's mappings, is.
    static std::map<std::string, void*> libraries;
    void*& library = libraries[digestOf(bytes)];
    if (library == nullptr) {
        const Result<void*> opened = openLibrary(bytes);
        if (!opened) {
            return opened;
        }
        library = *opened;
    }
    if (void* entry = dlsym(library, "quillmark_module_entry")) {
        return entry;
    }
    return Failure{"the bundle's module has no entry point"};
}

} // namespace qm
