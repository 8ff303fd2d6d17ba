#pragma once

#include <string>
#include <vector>

#include "game/screens/team_class.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Canvas;
class ClipPlayer;
class DragController;
class RectTransform;

// The play screen: the countdown and result texts that pop in with a clip, the flying coins
// of the rewards, and the two team-goal counters.
class PlayCanvas : public Component {
public:
    Ref<Canvas> canvasThis;
    Ref<DragController> dragControls;
    Ref<RectTransform> handleParent;
    Ref<RectTransform> handleToMove;
    std::vector<TeamClass> bothTeams;
    // Flying-coin clips used by the rewards; a free one is picked each time.
    std::vector<Ref<ClipPlayer>> coinAnims;
    // Text-appear clips; the first one is used and its first child carries the label.
    std::vector<Ref<ClipPlayer>> scaleTxtAnims;
    Ref<ClipPlayer> goalAnim;
    Ref<ClipPlayer> roundAnim;

    // Shows `Txt` with the appear clip, unless the clip is still playing (then it is dropped).
    void PlayTxtAppearAnim(const std::string& Txt);

protected:
    void onActivated() override;
};

} // namespace brawn
