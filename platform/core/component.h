#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"

namespace brawn {

class Collider;
class Engine;
class Scene;
class SceneObject;
class Transform;
struct Contact;

// Base of every behaviour attached to a scene object. The engine calls the protected hooks at
// fixed moments of the frame; a component overrides only the moments it needs. Each hook runs
// on the main loop, and the engine catches and logs what a hook throws so that one faulty
// component cannot stop the frame.
//
// The moments, in the order they happen to a component:
// - onCreated: once, when its object is first active in the hierarchy (at scene load for
//   objects that start active). Every component of the objects built with it exists, but
//   other components may not have run onCreated yet. Runs even when the component is disabled.
// - onActivated: right after onCreated, and again each time the component becomes enabled on
//   an object active in the hierarchy.
// - onFirstFrame: once, at the start of the first frame in which the component is active and
//   enabled, before any physics step or frame hook of that frame. All components of the scene
//   have run onCreated by then.
// - onPhysicsStep: at every fixed 0.02 s physics step of game time, before the bodies move;
//   contacts (onTriggerEnter, onTriggerExit, onContactEnter) follow the move.
// - onFrame: once per frame, after the physics steps and pointer events of that frame.
// - onAfterFrame: once per frame, after every onFrame, tween and animation update.
// - onDeactivated: when the component is disabled or its object leaves the active hierarchy,
//   and before destruction. Deactivating the object (not merely disabling the component) also
//   ends every timed sequence the component runs.
// - onDestroyed: at the end of the frame in which destruction was asked for, if onCreated ran.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;

    // Starts a timed sequence owned by this component: it runs at once up to its first wait
    // and ends when this component's object is deactivated or destroyed, or the scene reloads.
    // On an inactive object nothing starts and an invalid id is returned.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();

protected:
    virtual void onCreated() {}
    virtual void onActivated() {}
    virtual void onFirstFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onDeactivated() {}
    virtual void onDestroyed() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactEnter(const Contact& /*contact*/) {}

    // Runs `call` the way the engine runs a moment: what it throws is reported to the engine
    // as a failure of `moment` on this object, and the caller goes on.
    template <class F> void guarded(const char* moment, F&& call);

private:
    friend class SceneObject;
    friend class Scene;
    friend class PhysicsWorld;

    // Entry points of the engine; each runs its hook and reports what it throws.
    void runCreated();
    void runActivated();
    void runDeactivated();
    void runFirstFrame();
    void runPhysicsStep();
    void runFrame();
    void runAfterFrame();
    void runDestroyed();
    void runTriggerEnter(Collider& other);
    void runTriggerExit(Collider& other);
    void runContactEnter(const Contact& contact);
    void reportFailure(const char* moment, std::string_view message);

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false; // onActivated ran and onDeactivated has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    // Where the scene lists it, so destroying one component of many costs no search.
    std::size_t sceneSlot_ = 0;
};

} // namespace brawn

#include "platform/core/scene_object.h"

template <class T> T* brawn::Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class F> void brawn::Component::guarded(const char* moment, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        reportFailure(moment, e.what());
    } catch (...) {
        reportFailure(moment, "an exception of unknown type");
    }
}
