#include "app/runner/data_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace brawn::app {

std::filesystem::path prepareDataDir(const std::optional<std::filesystem::path>& requested) {
    std::filesystem::path dir;
    if (requested) {
        dir = *requested;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "brawn";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "brawn";
    } else {
        throw std::runtime_error("no data directory: set HOME or pass --data-dir");
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        throw std::runtime_error("cannot use the data directory '" + dir.string() +
                                 "': " + (ec ? ec.message() : "not a directory"));
    }
    return dir;
}

} // namespace brawn::app
