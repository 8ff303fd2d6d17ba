#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Text;

// The coin pop-up of a training hit: "+" and the coins the hit paid. The target that makes a
// copy sets the amount before the copy's first frame.
class HitMoneyCanvas : public Component {
public:
    int moneyAmount = 0;
    Ref<Text> moneyTxt;

protected:
    void onFirstFrame() override;
};

} // namespace brawn
