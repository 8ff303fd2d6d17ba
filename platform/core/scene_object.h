#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace brawn {

class Component;
class Scene;

// A node of the scene: a name, a tag, a layer, an active flag, a transform and components.
// The object is active in the hierarchy only when it and every parent are active.
class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer number from 0 to 31, tested against layer masks.
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the activation or deactivation moments of every component below at once.
    void setActive(bool active);

    SceneObject* parent() const;
    std::size_t childCount() const { return transform_.childCount(); }
    SceneObject& child(std::size_t index) const;
    SceneObject* findChild(std::string_view name) const;
    void setParent(SceneObject* parent, bool keepWorld = true);

    // Adds a component; on an object active in the hierarchy its onCreated and onActivated
    // run before this returns (unless the scene is being built, when they run at the end).
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T> T* getComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroyQueued() const { return destroyQueued_; }

private:
    friend class Scene;
    friend class Transform;

    void attach(std::unique_ptr<Component> component);
    void hierarchyMayHaveChanged(bool wasActive);
    void refreshActivation();
    // Visits this object and then its descendants depth first until `visit` returns true;
    // returns whether it did.
    template <class F> bool forEachInTree(bool includeInactive, F&& visit) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // set when the scene activates the object
    bool destroyQueued_ = false;
    bool keptAcrossReloads_ = false;
    // Where the scene holds it, so destroying one object of many costs no search.
    std::size_t sceneSlot_ = 0;
};

template <class F> bool SceneObject::forEachInTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) {
        return false;
    }
    if (visit(*this)) {
        return true;
    }
    for (Transform* c : transform_.children()) {
        if (c->object().forEachInTree(includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

template <class T> T* SceneObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInTree(includeInactive, [&](const SceneObject& o) {
        found = o.getComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    forEachInTree(includeInactive, [&](const SceneObject& o) {
        for (T* t : o.getComponents<T>()) {
            out.push_back(t);
        }
        return false;
    });
    return out;
}

template <class T> T* SceneObject::getComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent()) {
        if (includeInactive || o->activeInHierarchy_) {
            if (T* t = o->getComponent<T>()) {
                return t;
            }
        }
    }
    return nullptr;
}

} // namespace brawn
