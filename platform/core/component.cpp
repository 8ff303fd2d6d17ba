/*
 * Carries the engine's calls into a component's hooks, and the component's own requests to its
 * scene. Each run method goes through guarded(), so what a hook throws reaches reportFailure() and
 * the caller goes on. The created, activated and started flags are set before their hooks run, so
 * they hold even when the hook throws. setEnabled() reads the first two to decide which hook a
 * change brings.
 */
#include "platform/core/component.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace brawn {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
Engine& Component::engine() const {
    return owner_->scene().engine();
}
const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyQueued_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_) {
        scene().noteChange();
    }
    // On an inactive object, or before onCreated, only the flag changes and no hook runs here.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) {
        return;
    }
    if (enabled) {
        runActivated();
        scene().queueStart(*this);
    } else if (activated_) {
        // Reached only if onActivated was run and not yet undone, which keeps the two hooks
        // paired.
        runDeactivated();
    }
}

SequenceId Component::startSequence(Sequence sequence) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::warning("a timed sequence cannot start on the inactive object '" + name() + "'");
        return 0;
    }
    return scene().sequences().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) {
    scene().sequences().stop(id);
}

void Component::stopAllSequences() {
    scene().sequences().stopOwnedBy(*this);
}

void Component::reportFailure(const char* moment, std::string_view message) {
    engine().reportError(name(), moment, message);
}

void Component::runCreated() {
    created_ = true;
    guarded("creation", [this] { onCreated(); });
}

void Component::runActivated() {
    // Set before the hook: an onActivated that disables its own component then gets onDeactivated
    // at once, nested inside it.
    activated_ = true;
    guarded("activation", [this] { onActivated(); });
}

void Component::runDeactivated() {
    activated_ = false;
    guarded("deactivation", [this] { onDeactivated(); });
}

void Component::runFirstFrame() {
    started_ = true;
    guarded("first frame", [this] { onFirstFrame(); });
}

void Component::runPhysicsStep() {
    guarded("physics step", [this] { onPhysicsStep(); });
}

void Component::runFrame() {
    guarded("frame", [this] { onFrame(); });
}

void Component::runAfterFrame() {
    guarded("after-frame", [this] { onAfterFrame(); });
}

void Component::runDestroyed() {
    guarded("destruction", [this] { onDestroyed(); });
}

void Component::runTriggerEnter(Collider& other) {
    guarded("trigger enter", [&] { onTriggerEnter(other); });
}

void Component::runTriggerExit(Collider& other) {
    guarded("trigger exit", [&] { onTriggerExit(other); });
}

void Component::runContactEnter(const Contact& contact) {
    guarded("contact", [&] { onContactEnter(contact); });
}

} // namespace brawn
