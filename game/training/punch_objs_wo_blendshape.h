#pragma once

#include <vector>

#include "game/training/punch_target.h"

namespace brawn {

// A training target of pieces: each counted hit adds 1 to the damage, and every `toChange`
// hits a piece breaks off with a burst, first from `brakableObjects` at random, then from
// `LastbrakableObj` last one first. From break stage 2 on, the hit that brings the damage to
// `maxBland` breaks the whole target. Pieces that broke off stay off for the scene.
class PunchObjsWOBlendshape : public PunchTarget {
public:
    std::vector<Ref<SceneObject>> brakableObjects;
    std::vector<Ref<SceneObject>> LastbrakableObj;
    // The burst where a piece breaks off.
    Prefab breakPart;
    // Hits between two pieces, and the damage at which the next one goes; both
    // `maxBland` / the number of `brakableObjects` before the first frame.
    int toChange = 0;
    int changeNow = 0;

protected:
    void onFirstFrame() override;
    void BreakCheck() override;

private:
    void BreakPart();
};

} // namespace brawn
