#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class AnimationStatesHolder;
class Button;
class Canvas;
class ParticleEffect;
class RectTransform;
class Text;

// The win screen. Opening it is the moment the level advances: with its reward label it shows
// the reward, prepares the next level and sends the next load to training, so any reload from
// here on opens training. Its continue control does that reload.
class SuccessCanvas : public Component {
public:
    // Its camera and plane distance place the flying coins of SetValuesOriginal.
    Ref<Canvas> thisCanvas;
    Ref<ParticleEffect> celebrationParticle;
    // Shows the reward; without it the screen neither advances the level nor sets training.
    Ref<Text> countAdding;
    // The continue control; disabled once pressed.
    Ref<Button> originalBtn;
    // The reward of this win, shown on countAdding; the coin awards of UiManager set it.
    int finalCoins = 0;
    // The fighter shown on the screen.
    Ref<AnimationStatesHolder> animPlayerWin;

    // The continue control: reloads into training, once.
    void MoveToNextLevel();
    // Pays finalCoins with a coin flying from `thisRectTransform` and counts the coin label up;
    // for a control of the screen.
    void SetValuesOriginal(const RectTransform& thisRectTransform);

protected:
    void onActivated() override;
};

} // namespace brawn
