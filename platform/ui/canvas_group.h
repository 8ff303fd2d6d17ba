#pragma once

#include "platform/core/component.h"

namespace brawn {

class SceneObject;

// Fades and locks a whole branch of the screen at once: its alpha multiplies into every
// graphic below, and it can make the buttons below stop taking clicks or let the pointer
// pass through the graphics below to what lies under them. Only enabled groups count.
class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The product of the group alphas on the object and its parents.
    static float alphaAt(const SceneObject& object);
    // No group on the object or its parents forbids interaction.
    static bool interactionAllowedAt(const SceneObject& object);
    // No group on the object or its parents lets the pointer through.
    static bool raycastsBlockedAt(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace brawn
