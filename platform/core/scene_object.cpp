/*
 * Ties an object's place in the transform tree to its active state in the scene. Lookups of
 * parents and children go through the transform. Changes to the active flag or the parent end in
 * hierarchyMayHaveChanged, which has the scene run the hooks when the effective state differs.
 */
#include "platform/core/scene_object.h"

#include <stdexcept>

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace brawn {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    // -1 and 32 both throw, and the old layer is kept.
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("layer must be from 0 to 31, got " + std::to_string(layer));
    }
    layer_ = layer;
}

SceneObject* SceneObject::parent() const {
    return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

// Throws std::out_of_range when the index is not below childCount().
SceneObject& SceneObject::child(std::size_t index) const {
    return transform_.child(index).object();
}

// Looks at direct children only and returns the first match.
SceneObject* SceneObject::findChild(std::string_view name) const {
    for (Transform* c : transform_.children()) {
        if (c->object().name() == name) {
            return &c->object();
        }
    }
    return nullptr;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    transform_.setParent(parent ? &parent->transform() : nullptr, keepWorld);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner and the scene slot are set before any hook runs. If the object is inactive or a
    // batch is open, the hooks wait for activateTree.
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_->registerComponent(c);
    if (activeInHierarchy_ && !scene_->building()) {
        c.runCreated();
        // Tested again, since onCreated may disable the component or deactivate its object.
        if (c.enabled() && activeInHierarchy_) {
            c.runActivated();
            scene_->queueStart(c);
        }
    }
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    hierarchyMayHaveChanged(wasActive);
}

// The caller passes the state from before its change. An object switched on under an inactive
// parent was and stays inactive, so no hook runs.
void SceneObject::hierarchyMayHaveChanged(bool wasActive) {
    scene_->noteChange();
    if (scene_->building()) {
        return; // the batch activates everything when it closes
    }
    const bool parentActive = parent() ? parent()->activeInHierarchy_ : true;
    const bool nowActive = activeSelf_ && parentActive && !destroyQueued_;
    if (nowActive && !wasActive) {
        scene_->activateTree(*this);
    } else if (!nowActive && wasActive) {
        scene_->deactivateTree(*this);
    }
}

void SceneObject::refreshActivation() {
    const bool parentActive = parent() ? parent()->activeInHierarchy_ : true;
    activeInHierarchy_ = activeSelf_ && parentActive;
}

} // namespace brawn
