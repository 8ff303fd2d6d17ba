#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Button;
class ChangePlayerData;
class SceneObject;
class Transform;

// The character panel: a highlight frame on the chosen character's button, a switch at once
// to an unlocked character, and a yes/no confirmation before a locked one is bought.
class ChangeCharUiYesBtn : public Component {
public:
    Ref<ChangePlayerData> playerdata;
    // Confirms the purchase on the yes/no screen.
    Ref<Button> yesBtn;
    Ref<SceneObject> yesNoCanvas;
    Ref<Transform> selectedFrame;
    // The character buttons, in character order.
    std::vector<Ref<Transform>> allBtns;
    std::vector<bool> isPlayerUnlocked;
    // The character last chosen on the panel.
    int unlockChar = 0;
    // The current character when the panel started.
    int currentPlayer = 0;

    // Bound to character button n with the value n. A character outside the panel raises
    // std::out_of_range before anything changes.
    void SetUnlockChar(int no);
    void CheckIsPlayerAlreadyUnlocked();

protected:
    void onFirstFrame() override;

private:
    void moveFrameTo(int no);
    void YesButtonClicked();
};

} // namespace brawn
