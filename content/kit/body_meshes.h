#pragma once

#include <memory>

#include "content/kit/character_model.h"

namespace brawn {
class Mesh;
} // namespace brawn

namespace brawn::content {

// The pieces of a character, each in the space of the bone it hangs from (see CharacterModel).
// Parts that bulk with the muscles carry a blend shape 0, "Muscles".
struct BodyMeshes {
    // Neck, chest, back and belly, from the hips up.
    std::shared_ptr<Mesh> torso;
    std::shared_ptr<Mesh> trunks;
    std::shared_ptr<Mesh> waistband;
    // Deltoid to elbow, elbow to wrist, and the glove, for the right side and the left.
    std::shared_ptr<Mesh> upperArm;
    std::shared_ptr<Mesh> forearm;
    std::shared_ptr<Mesh> glove;
    std::shared_ptr<Mesh> upperArmLeft;
    std::shared_ptr<Mesh> forearmLeft;
    std::shared_ptr<Mesh> gloveLeft;
    std::shared_ptr<Mesh> cuff;
    std::shared_ptr<Mesh> thigh;
    // The trunks' leg, over the top of the thigh.
    std::shared_ptr<Mesh> trunkLeg;
    std::shared_ptr<Mesh> shin;
    std::shared_ptr<Mesh> shoe;
    // The skull with its nose and ears, and the face drawn on it.
    std::shared_ptr<Mesh> head;
    std::shared_ptr<Mesh> eyeWhites;
    std::shared_ptr<Mesh> features;
    // Null for a bald head or a bare chin.
    std::shared_ptr<Mesh> hair;
    std::shared_ptr<Mesh> beard;
};

// Made once for each build of figure and shared by every character that has it.
const BodyMeshes& bodyMeshes(const CharacterLook& look, const CharacterRig& rig);

} // namespace brawn::content
