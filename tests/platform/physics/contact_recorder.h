#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

namespace brawn::test {

using Journal = std::vector<std::string>;

// Writes each contact callback into a shared journal as "label:kind:other object", and keeps
// the last contact and the colliders it was handed, so tests can check who was reported.
class ContactRecorder : public Component {
public:
    ContactRecorder(Journal& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    std::vector<Collider*> entered;
    std::vector<Collider*> exited;
    std::vector<Contact> contacts;
    std::function<void(Collider&)> onEnterDo;

protected:
    void onTriggerEnter(Collider& other) override {
        note("enter", other.object().name());
        entered.push_back(&other);
        if (onEnterDo) {
            onEnterDo(other);
        }
    }
    void onTriggerExit(Collider& other) override {
        note("exit", other.object().name());
        exited.push_back(&other);
    }
    void onContactEnter(const Contact& contact) override {
        note("contact", contact.object->name());
        contacts.push_back(contact);
    }

private:
    void note(const char* kind, const std::string& other) {
        journal_.push_back(label_ + ":" + kind + ":" + other);
    }

    Journal& journal_;
    std::string label_;
};

// Moves its object by a fixed offset at every physics step, before the bodies move, as game
// code moves a kinematic body.
class StepMover : public Component {
public:
    explicit StepMover(Vec3 perStep) : perStep_(perStep) {}

protected:
    void onPhysicsStep() override { transform().translate(perStep_); }

private:
    Vec3 perStep_;
};

} // namespace brawn::test
