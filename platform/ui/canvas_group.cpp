/*
 * Answers what the canvas groups on an object and its parents add up to. Each query walks up the
 * hierarchy when called and stores nothing, so a changed group counts from the next query on.
 * Without an enabled group the answers are alpha 1, interaction allowed and raycasts blocked.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace brawn {

namespace {

template <class F> void forEachGroupAt(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (g->enabled()) {
                visit(*g);
            }
        }
    }
}

} // namespace

void CanvasGroup::setAlpha(float alpha) {
    alpha_ = math::clamp01(alpha);
}

float CanvasGroup::alphaAt(const SceneObject& object) {
    float a = 1.0f;
    // Nested fades multiply: two groups at 0.5 give 0.25.
    forEachGroupAt(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::interactionAllowedAt(const SceneObject& object) {
    bool allowed = true;
    forEachGroupAt(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::raycastsBlockedAt(const SceneObject& object) {
    bool blocked = true;
    forEachGroupAt(object, [&](const CanvasGroup& g) { blocked = blocked && g.blocksRaycasts(); });
    return blocked;
}

} // namespace brawn
