#include "game/fight/blend_shape_set.h"

#include "game/flow/stored_progress.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

void BlendShapeSet::onFirstFrame() {
    // The muscle sizes are stored per character; the bare prefix is never written.
    const int character = prefs().getInt(keys::CurrentPlayer, 0);
    blendShapeValue = storedAmount(keys::blendShapeOf(character), 0, 0, 100);
    for (const Ref<SkinnedMeshRenderer>& body : blendShapes) {
        body->setBlendShapeWeight(0, static_cast<float>(blendShapeValue));
    }
}

} // namespace brawn
