#pragma once

#include <memory>

#include "content/kit/character_model.h"

namespace brawn {
class Mesh;
class Texture;
} // namespace brawn

namespace brawn::content {

// The meshes of a character, each the parts one bone carries in that bone's space (see
// CharacterModel), coloured by texture coordinates into `palette`. Parts that bulk with the
// muscles carry a blend shape 0, "Muscles".
struct BodyMeshes {
    // Neck, chest, back and belly, from the hips up: the one mesh in the plain skin material.
    std::shared_ptr<Mesh> torso;
    // The trunks with their waistband.
    std::shared_ptr<Mesh> trunks;
    // The skull with its face and hair.
    std::shared_ptr<Mesh> head;
    // Deltoid to elbow; elbow to wrist; the same with the glove on its end; the glove alone.
    // The right side's, then the left's.
    std::shared_ptr<Mesh> upperArm;
    std::shared_ptr<Mesh> lowerArm;
    std::shared_ptr<Mesh> gloved;
    std::shared_ptr<Mesh> glove;
    std::shared_ptr<Mesh> upperArmLeft;
    std::shared_ptr<Mesh> lowerArmLeft;
    std::shared_ptr<Mesh> glovedLeft;
    std::shared_ptr<Mesh> gloveLeft;
    // The thigh under the trunks' leg; the shin with its boot.
    std::shared_ptr<Mesh> thigh;
    std::shared_ptr<Mesh> shin;
    std::shared_ptr<Texture> palette;
};

// Made once for each build of figure and shared by every character that has it.
const BodyMeshes& bodyMeshes(const CharacterLook& look, const CharacterRig& rig);

} // namespace brawn::content
