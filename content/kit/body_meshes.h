#pragma once

#include <memory>

#include "content/kit/character_model.h"

namespace brawn {
class Mesh;
class Texture;
} // namespace brawn

namespace brawn::content {

// The meshes of a character, each the parts one bone carries in that bone's space (see
// CharacterModel). Skin and kit are separate meshes, so a tint on the skin's material leaves
// hair, eyes, trunks, gloves and boots as they are: the skin meshes take the skin's plain
// material, the others are coloured by texture coordinates into `palette`. Parts that bulk
// with the muscles carry a blend shape 0, "Muscles".
struct BodyMeshes {
    // Neck, chest, back and belly, from the hips up.
    std::shared_ptr<Mesh> torso;
    // The trunks with their waistband.
    std::shared_ptr<Mesh> trunks;
    // The skull with its nose and ears; the eyes, brows, mouth, hair and beard over it.
    std::shared_ptr<Mesh> head;
    std::shared_ptr<Mesh> face;
    // Deltoid to elbow; elbow to wrist; the glove round the fist's centre, knuckles along -y.
    // The right side's, then the left's.
    std::shared_ptr<Mesh> upperArm;
    std::shared_ptr<Mesh> lowerArm;
    std::shared_ptr<Mesh> glove;
    std::shared_ptr<Mesh> upperArmLeft;
    std::shared_ptr<Mesh> lowerArmLeft;
    std::shared_ptr<Mesh> gloveLeft;
    // The thigh and the trunks' leg over it, from the hip joint; the shin and the boot under
    // it, from the knee.
    std::shared_ptr<Mesh> thigh;
    std::shared_ptr<Mesh> trunkLeg;
    std::shared_ptr<Mesh> shin;
    std::shared_ptr<Mesh> shoe;
    std::shared_ptr<Texture> palette;
};

// Made once for each build of figure and shared by every character that has it.
const BodyMeshes& bodyMeshes(const CharacterLook& look, const CharacterRig& rig);

} // namespace brawn::content
