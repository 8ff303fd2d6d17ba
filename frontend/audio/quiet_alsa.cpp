#include "frontend/audio/quiet_alsa.h"

#include <dlfcn.h>

namespace brawn::frontend {

namespace {

// ALSA's error handler takes the place and a printf format; none of it is wanted here.
void dropAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...) {}

} // namespace

QuietAlsa::QuietAlsa() {
    // The same library SDL opens, so the handler set here is the one it reports through.
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        return;
    }
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) {
        setHandler_(&dropAlsaError);
    }
}

QuietAlsa::~QuietAlsa() {
    if (setHandler_) {
        // Null puts ALSA's own handler back.
        setHandler_(nullptr);
    }
    if (library_) {
        dlclose(library_);
    }
}

} // namespace brawn::frontend
