#include "frontend/sdl/gl_driver_pin.h"

#include <dlfcn.h>
#include <link.h>
#include <string_view>

namespace brawn::frontend {

void keepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (path.find("/dri/") != std::string_view::npos) {
                // Taking a reference with NODELETE pins it; the handle itself is not needed.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

} // namespace brawn::frontend
