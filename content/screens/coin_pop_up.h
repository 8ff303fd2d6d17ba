#pragma once

#include "platform/core/prefab.h"

namespace brawn::content {

// The coin pop-up of a training hit: a coin and "+" the coins, rising a little and fading
// above the target. Quick hits spread their pop-ups over a few places there, so each one
// stays readable; when every place is taken, the newest replaces the oldest.
Prefab coinPopUpTemplate();

} // namespace brawn::content
