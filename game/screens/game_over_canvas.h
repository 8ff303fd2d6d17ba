#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class AnimationStatesHolder;
class Text;

// The loss screen: the fighter's sad pose, the fail sound and a shown amount. It changes
// neither coins nor levels; its controls decide what the next load opens.
class GameOverCanvas : public Component {
public:
    // Shows finalCoins when the screen opens.
    Ref<Text> countAdding;
    int finalCoins = 0;
    // The fighter shown on the screen.
    Ref<AnimationStatesHolder> animPlayerWin;

protected:
    void onActivated() override;
};

} // namespace brawn
