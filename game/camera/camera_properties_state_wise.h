#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace brawn {

// One framing of a state camera: the objects to keep in view and where the camera sits
// relative to their centre.
struct CameraPropertiesStateWise {
    // A label for whoever edits the scene; nothing reads it.
    std::string stateName;
    std::vector<Ref<Transform>> targets;
    Vec3 offset{0};

    CameraPropertiesStateWise() = default;
    CameraPropertiesStateWise(std::vector<Ref<Transform>> targets, Vec3 offset)
        : targets(std::move(targets)), offset(offset) {}
};

} // namespace brawn
