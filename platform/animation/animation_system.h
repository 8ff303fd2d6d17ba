#pragma once

namespace brawn {

class Scene;

// Advances every animation controller and clip player after the frame hooks.
class AnimationSystem {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}
    void update(float dt);

private:
    Scene& scene_;
};

} // namespace brawn
