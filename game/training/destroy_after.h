#pragma once

#include "platform/core/component.h"

namespace brawn {

// Removes its object a fixed time of game time after it was added: the coin pop-up of each
// hit carries one, so every copy goes on its own clock, whatever happens to the target that
// made it.
class DestroyAfter : public Component {
public:
    explicit DestroyAfter(float seconds) : seconds_(seconds) {}

    float seconds() const { return seconds_; }

protected:
    void onCreated() override;

private:
    Sequence countdown();

    float seconds_;
};

} // namespace brawn
