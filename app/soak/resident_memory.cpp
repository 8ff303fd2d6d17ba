/*
 * Multiplies the resident page count, the second number in statm, by the page size: 25600 pages of
 * 4096 bytes give 100 MiB.
 */
#include "app/soak/resident_memory.h"

#include <fstream>
#include <unistd.h>

namespace brawn::app {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

} // namespace brawn::app
