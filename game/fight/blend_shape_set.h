#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SkinnedMeshRenderer;

// Gives a set of bodies the current character's stored muscle size (blend shape 0) once,
// before the first frame, so a likeness of the fighter matches the fighter.
class BlendShapeSet : public Component {
public:
    std::vector<Ref<SkinnedMeshRenderer>> blendShapes;
    int blendShapeValue = 0;

protected:
    void onFirstFrame() override;
};

} // namespace brawn
