#include "platform/ui/ui_system.h"

namespace brawn {

void UiSystem::processPointer(const Input&) {
    (void)scene_;
}
void UiSystem::reset() {}

} // namespace brawn
