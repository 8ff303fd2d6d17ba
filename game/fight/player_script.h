#pragma once

#include "platform/core/component.h"

namespace brawn {

// The player's fighter: taps push the fight score against the opponent.
class PlayerScript : public Component {
public:
    // One tap of the player; ignored outside play.
    void TapTap();
};

} // namespace brawn
