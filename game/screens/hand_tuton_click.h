#pragma once

#include "game/screens/hand_tut.h"

namespace brawn {

// The finger-following hand for a screen that opens again and again: each opening starts with
// the hand hidden.
class HandTutonClick : public HandTut {
protected:
    void onActivated() override;
};

} // namespace brawn
