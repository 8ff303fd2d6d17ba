#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;
class PlayerScript;

// Hands the fighter's score, as a whole number, to one more animator each frame (a prop that
// shows the push, say), next to the fighter's own push blend.
class PlayerAnimation : public Component {
public:
    // The fighter on the same object, found before the first frame.
    Ref<PlayerScript> player;
    // The animator that receives the score: integer parameters "point" and "result".
    Ref<Animator> playerAnim;
    int prePoints = 50;
    int curPoints = 0;

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

} // namespace brawn
