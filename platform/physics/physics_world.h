#pragma once

namespace brawn {

class Scene;

// Moves the rigid bodies of the scene by one fixed step and reports the contacts.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
    void step(float dt);
    // Forgets every contact (the scene was rebuilt).
    void reset();

private:
    Scene& scene_;
};

} // namespace brawn
