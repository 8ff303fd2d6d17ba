#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"

namespace brawn {

class ClipPlayer;
class Text;

// The fighter's follower counter at a fight: 150 followers plus 100 for every tattoo visit,
// shown half a second after the display appears, with a clip picked by the tattoo count.
class Followers : public Component {
public:
    // Holds the clips "1" to "10"; more tattoos play a lower-numbered clip, "1" beyond nine.
    Ref<ClipPlayer> followerAnim;
    Ref<Text> amount;
    // The stored tattoo count, read each time the display appears.
    int tattoIndex = 0;

protected:
    void onActivated() override;
    void onFirstFrame() override;

private:
    void ShowFollowers();
    Sequence Reveal();
};

} // namespace brawn
