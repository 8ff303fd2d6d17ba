#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/sequence/sequence_scheduler.h"

namespace brawn {

class Component;
class Engine;

// The one scene: every object in creation order, the lookups components use, the frame phases
// the engine runs, and the structural changes (destroy, reload) that are queued and applied at
// the end of the frame, so a component may destroy itself or reload the scene from its own
// callback.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    SequenceScheduler& sequences() { return sequences_; }

    // A new object, active unless said otherwise, at the root or under `parent`.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr, bool active = true);
    // Builds a copy of the template; its components are created as one batch.
    SceneObject& instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    // Destruction takes effect at the end of the frame (children go with their object).
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // The object (moved to the root) and its children survive scene reloads.
    void keepAcrossReloads(SceneObject& object);

    // Replaces the scene at the end of the frame: every object not kept is destroyed and the
    // builder runs again.
    void requestReload() { reloadRequested_ = true; }
    bool reloadRequested() const { return reloadRequested_; }
    // Number of loads so far, the first included.
    int loadCount() const { return loadCount_; }

    // First component of the type on an object active in the hierarchy, in creation order.
    template <class T> T* findFirst() const;
    template <class T> std::vector<T*> findAll(bool includeInactive = false) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // Object active in the hierarchy with this name.
    SceneObject* find(std::string_view name) const;
    // Any object with this name, active or not.
    SceneObject* findAny(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // Goes up whenever an object or component is made or destroyed, or one becomes active,
    // inactive, enabled or disabled, or moves in the hierarchy: what was found in the scene
    // before is still right while it stays the same.
    std::uint64_t changes() const { return changes_; }
    void noteChange() { ++changes_; }

    // Frame phases, run by the engine.
    // Builds the scene as one batch: every object exists before any component is created.
    void load(const Builder& builder);
    void runFirstFrames();
    void runPhysicsStep();
    void runFrame();
    void runAfterFrame();
    // End of frame: queued destruction takes effect.
    void applyDestroys();
    // Destroys every object not kept across reloads and clears the reload request.
    void unload();

private:
    friend class SceneObject;
    friend class Component;

    // While a batch is open, new objects are not activated; closing it activates them.
    void beginBatch();
    void endBatch();
    bool building() const { return batchDepth_ > 0; }
    void registerComponent(Component& component);
    void activateTree(SceneObject& root);
    void deactivateTree(SceneObject& root);
    void queueStart(Component& component);
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& component);
    void compact();

    Engine* engine_;
    SequenceScheduler sequences_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_; // creation order; nullptr once destroyed
    std::uint64_t changes_ = 0;
    std::vector<Component*> startQueue_;
    std::size_t batchStart_ = 0;
    // Handles, not pointers: a queued object may go with its parent, or a queued component
    // with its object, before its own turn comes.
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    int batchDepth_ = 0;
    int loadCount_ = 0;
    bool reloadRequested_ = false;
    bool needsCompact_ = false;
};

template <class T> T* Scene::findFirst() const {
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy()) {
            if (T* t = o->getComponent<T>()) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Scene::findAll(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (o && (includeInactive || o->activeInHierarchy())) {
            for (T* t : o->getComponents<T>()) {
                out.push_back(t);
            }
        }
    }
    return out;
}

} // namespace brawn
