#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Button;
class Text;

// The screen that stays visible in every mode: the coin total and the button that starts play.
class PersistentCanvas : public Component {
public:
    // The coin label that every coin count-up animates.
    Ref<Text> coinTxt;
    Ref<Button> btn;

protected:
    void onActivated() override;
};

} // namespace brawn
