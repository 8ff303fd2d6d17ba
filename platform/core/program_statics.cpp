/*
 * Keeps reset functions in a list built on first use, since add() may run during static
 * initialisation, and runs them in registration order.
 */
#include "platform/core/program_statics.h"

#include <vector>

namespace brawn {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

bool ProgramStatics::add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void ProgramStatics::resetAll() {
    for (const auto& reset : resets()) {
        reset();
    }
}

} // namespace brawn
