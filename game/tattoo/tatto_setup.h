#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class DrawingSurface;
class TattooCatalogue;

// Puts the next tattoo of the catalogue on the drawing screen each time the screen opens —
// its picture, its dotted outline and its own object — and counts the visit in the store.
// Once the catalogue is used up the visits go round it again, in the same order.
class TattoSetup : public Component {
public:
    // The surface on this object, whose recognizer holds the patterns; found on activation.
    Ref<DrawingSurface> recognizer;
    // The catalogue entry being shown.
    int tattoIndex = 0;
    // The stored visit count as read on activation, then advanced.
    int totalTatto = 0;

protected:
    void onActivated() override;

private:
    void SetUpTattoo();
};

} // namespace brawn
