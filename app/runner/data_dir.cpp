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
    // A folder that cannot be made now is the store's to report and retry: the game still plays.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

} // namespace brawn::app
