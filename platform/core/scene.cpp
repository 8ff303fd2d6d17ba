/*
 * Keeps the scene's objects and components in creation order and drives their life from creation
 * to destruction. Activating an object runs the hooks of its components and queues them for a
 * first frame; from then on the frame phases call them. Destroy requests wait in queues until
 * applyDestroys, which tears down whole trees. A destroyed entry leaves a null in its list, so
 * walks over the lists skip nulls until compact closes the gaps and renumbers the slots.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/engine/engine.h"

namespace brawn {

Scene::Scene(Engine& engine) : engine_(&engine), sequences_(engine.time(), engine.errors()) {}

Scene::~Scene() {
    // Teardown runs no hook: sequences end first, then objects go without their moments.
    sequences_.stopAll();
    // These are plain pointers to components the objects own, so they go before their owners.
    components_.clear();
    objects_.clear();
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent, bool active) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *objects_.back();
    o.sceneSlot_ = objects_.size() - 1;
    ++changes_;
    // Set before the object is linked, because linking decides at once whether to activate it.
    o.activeSelf_ = active;
    if (parent) {
        o.transform_.setParent(&parent->transform_, false);
    } else {
        // setParent makes this call itself, but for a null parent it would return early, as a new
        // object has none.
        o.hierarchyMayHaveChanged(false);
    }
    return o;
}

SceneObject& Scene::instantiate(const Prefab& prefab, SceneObject* parent) {
    beginBatch();
    SceneObject* root = nullptr;
    try {
        root = &prefab(*this, parent);
    } catch (...) {
        // Without this the depth would stay above zero and no later object would be activated.
        // Objects built before the throw stay in the scene.
        endBatch();
        throw;
    }
    endBatch();
    return *root;
}

void Scene::beginBatch() {
    // Only the outermost batch records the start: if a load starts at 0 objects and instantiates a
    // prefab at 5, the start stays 0.
    if (batchDepth_++ == 0) {
        batchStart_ = objects_.size();
    }
}

void Scene::endBatch() {
    ++changes_;
    if (--batchDepth_ > 0) {
        return;
    }
    // The end is fixed here because objects made by hooks in this loop activate themselves, the
    // batch being closed by now. The size is tested again in case a hook shortens the list.
    const std::size_t end = objects_.size();
    for (std::size_t i = batchStart_; i < end && i < objects_.size(); ++i) {
        SceneObject* o = objects_[i].get();
        if (!o) {
            continue;
        }
        SceneObject* p = o->parent();
        const bool parentActive = p ? p->activeInHierarchy_ : true;
        // With a parent at 0 and its child at 1, activating 0 also activates 1, which is then
        // skipped. A child listed before its parent is passed over and reached through the
        // parent's tree.
        if (!o->activeInHierarchy_ && o->activeSelf_ && parentActive) {
            activateTree(*o);
        }
    }
}

void Scene::load(const Builder& builder) {
    beginBatch();
    try {
        builder(*this);
    } catch (...) {
        endBatch();
        throw;
    }
    // Counted before the batch closes, so hooks run by endBatch already see the new number. A
    // builder that throws is not counted.
    ++loadCount_;
    endBatch();
}

void Scene::registerComponent(Component& component) {
    components_.push_back(&component);
    component.sceneSlot_ = components_.size() - 1;
    ++changes_;
}

void Scene::queueStart(Component& c) {
    // A component switched off and on again before its first frame is still queued once.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

// Activates the object's own components first, then its children. The parent's state is not tested
// here, so callers must check it.
void Scene::activateTree(SceneObject& o) {
    if (!o.activeSelf_ || o.activeInHierarchy_ || o.destroyQueued_) {
        return;
    }
    // Set before any hook runs, so a nested call for the same object returns at once.
    o.activeInHierarchy_ = true;
    // Components added by a hook lie beyond this count; attach brings them up itself because the
    // object is already active.
    const std::size_t count = o.components_.size();
    for (std::size_t i = 0; i < count && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        if (!c.created_) {
            c.runCreated();
        }
        // Tested again because onCreated may have disabled the component or deactivated the
        // object.
        if (c.enabled_ && !c.activated_ && o.activeInHierarchy_) {
            c.runActivated();
            queueStart(c);
        }
    }
    if (!o.activeInHierarchy_) {
        return;
    }
    // A copy, since hooks may change the hierarchy; a child that has moved elsewhere is skipped
    // below.
    const auto children = o.transform_.children();
    for (Transform* child : children) {
        if (o.activeInHierarchy_ && child->parent() == &o.transform_) {
            activateTree(child->object());
        }
    }
}

void Scene::deactivateTree(SceneObject& o) {
    if (!o.activeInHierarchy_) {
        return;
    }
    o.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.activated_) {
            c.runDeactivated();
        }
        // Done for components that were not activated too, since they may also own sequences.
        sequences_.stopOwnedBy(c);
    }
    const auto children = o.transform_.children();
    for (Transform* child : children) {
        deactivateTree(child->object());
    }
}

void Scene::destroy(SceneObject& object) {
    if (object.destroyQueued_ || !object.isAlive()) {
        return;
    }
    // The object stays active and can still be found until applyDestroys, but from now on
    // activateTree refuses it.
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::destroy(Component& component) {
    if (component.destroyQueued_ || !component.isAlive()) {
        return;
    }
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Scene::keepAcrossReloads(SceneObject& object) {
    // unload checks the kept flag on roots only, so a kept object below another would go with its
    // root.
    object.setParent(nullptr, true);
    object.keptAcrossReloads_ = true;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy_ && o->tag_ == tag) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy_ && o->tag_ == tag) {
            out.push_back(o.get());
        }
    }
    return out;
}

SceneObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy_ && o->name_ == name) {
            return o.get();
        }
    }
    return nullptr;
}

SceneObject* Scene::findAny(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && o->name_ == name) {
            return o.get();
        }
    }
    return nullptr;
}

void Scene::runFirstFrames() {
    while (!startQueue_.empty()) {
        // Taken out whole, so components queued by a first frame land in a new queue and are run
        // by the next round of this same call.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (Component* c : queue) {
            // Cleared even when the component is skipped as inactive, so its next activation can
            // queue it again.
            c->startQueued_ = false;
            if (!c->started_ && c->isAlive() && c->activated_) {
                c->runFirstFrame();
            }
        }
    }
}

void Scene::runPhysicsStep() {
    // Hooks may add components and so move the vector's storage, hence the index. Additions lie
    // beyond the count and wait for a later pass.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->activated_) {
            c->runPhysicsStep();
        }
    }
}

void Scene::runFrame() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->activated_) {
            c->runFrame();
        }
    }
}

void Scene::runAfterFrame() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->activated_) {
            c->runAfterFrame();
        }
    }
}

void Scene::applyDestroys() {
    // Hooks run during destruction may queue more, so this repeats until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Ref<Component>& c : components) {
            if (c) {
                destroyComponentNow(*c);
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<SceneObject>& o : objects) {
            // If a parent and its child were both queued, destroying the parent takes the child
            // along, and the child's handle then tests as absent.
            if (o) {
                destroyNow(*o);
            }
        }
    }
    compact();
}

void Scene::destroyComponentNow(Component& c) {
    ++changes_;
    if (c.activated_) {
        c.runDeactivated();
    }
    sequences_.stopOwnedBy(c);
    // A component whose onCreated never ran gets no destroyed hook either.
    if (c.created_) {
        c.runDestroyed();
    }
    c.kill();
    if (c.sceneSlot_ < components_.size() && components_[c.sceneSlot_] == &c) {
        components_[c.sceneSlot_] = nullptr;
    }
    // The queue holds plain pointers, so the component must leave it before it is freed.
    std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr),
                      startQueue_.end());
    needsCompact_ = true;
    auto& list = c.owner_->components_;
    // This frees the component, so nothing may use c afterwards.
    list.erase(
        std::remove_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; }),
        list.end());
}

void Scene::destroyNow(SceneObject& o) {
    ++changes_;
    // Also marks children and unloaded roots that were never queued, so no hook can activate them
    // again.
    o.destroyQueued_ = true;
    // Deactivates the whole tree first, so its deactivation hooks run before its destroyed hooks.
    deactivateTree(o);
    // A copy, because each child removes itself from the list as it is destroyed.
    const auto children = o.transform_.children();
    for (Transform* child : children) {
        destroyNow(child->object());
    }
    // Last added goes first; each call removes its entry, which ends the loop.
    while (!o.components_.empty()) {
        destroyComponentNow(*o.components_.back());
    }
    o.transform_.setParent(nullptr, false);
    o.transform_.kill();
    o.kill();
    if (o.sceneSlot_ < objects_.size() && objects_[o.sceneSlot_].get() == &o) {
        // Frees the object but leaves a null, so the slots of the others stay right until compact.
        objects_[o.sceneSlot_].reset();
    }
    needsCompact_ = true;
}

// Closes the gaps in one pass and keeps creation order: A, null, C becomes A, C, and C's slot goes
// from 2 to 1.
void Scene::compact() {
    if (!needsCompact_) {
        return;
    }
    needsCompact_ = false;
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                      components_.end());
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        objects_[i]->sceneSlot_ = i;
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->sceneSlot_ = i;
    }
}

void Scene::unload() {
    // Cleared first, so a reload requested by a hook during the teardown stays set.
    reloadRequested_ = false;
    // Collected beforehand, because hooks may add objects while the roots are being destroyed.
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (o && !o->parent() && !o->keptAcrossReloads_) {
            roots.push_back(o.get());
        }
    }
    for (SceneObject* root : roots) {
        destroyNow(*root);
    }
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    compact();
}

} // namespace brawn
