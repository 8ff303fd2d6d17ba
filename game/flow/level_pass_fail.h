#pragma once

#include "platform/core/component.h"

namespace brawn {

// A level's switch for forcing the result; no component calls it, the scene may.
class LevelPassFail : public Component {
public:
    // Outside Splash, Win and Loss: the win (loss) sequence with a delay of 1 second.
    void ExplicitWin();
    void ExplicitFail();
};

} // namespace brawn
