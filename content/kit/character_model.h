#pragma once

#include <string>
#include <vector>

#include "content/kit/materials.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {
class Scene;
class SceneObject;
class SkinnedMeshRenderer;
} // namespace brawn

namespace brawn::content {

enum class HairStyle { Bald, Buzz, Mohawk, Quiff, Spikes };

// How a character looks. The build numbers are relative to the boy's: bulk widens the body,
// height lengthens the torso and legs; the arms keep their length, so every character's punch
// reaches as far.
struct CharacterLook {
    // The prefix of the character's material names ("FighterSkin", "FighterTrunks").
    std::string name = "Fighter";
    Color skin = palette::peach;
    Color trunks = palette::royal;
    // The trunks' waistband and the gloves' cuffs.
    Color trim = palette::snow;
    Color gloves = palette::scarlet;
    Color shoes = palette::charcoal;
    Color hair = palette::chestnut;
    HairStyle hairStyle = HairStyle::Buzz;
    bool beard = false;
    // Brows drawn down toward the nose: a scowl instead of a grin.
    bool scowl = false;
    float bulk = 1.0f;
    float height = 1.0f;
    // Everything scaled by this, on top of the build: fight arenas show bigger figures.
    float scale = 1.0f;
    // The muscle size the figure is built with, 0 to 100.
    float muscles = 0.0f;
};

// Where a character's joints are, in its own unscaled space (feet on the floor at y = 0,
// facing +z, its right at +x). Poses move the bones within this space.
struct CharacterRig {
    // "Hips", from the pelvis: the pivot of the upper body, over the hip joints.
    float hipHeight;
    // "ShoulderL"/"ShoulderR", from the hips.
    Vec3 shoulder;
    // "LegL"/"LegR", from the pelvis.
    Vec3 hipJoint;
    // Shoulder to elbow, and elbow to the centre of the fist.
    float upperArm;
    float forearm;
    float thigh;
    float shin;
};

CharacterRig characterRig(const CharacterLook& look);

// A character built under `root`, which keeps its own transform (and takes the animator):
// root > "Rig" (the scale) > "Pelvis" (at the floor: poses move the whole figure with it) >
// "Hips" (turns the upper body) > torso, trunks, "Neck" > "Head", and "ShoulderL"/"R" > upper
// arm, "ElbowL"/"R" > forearm and glove, "FistL"/"R" (the fist's centre); and from the pelvis
// "LegL"/"R" > thigh and the trunks' leg, "KneeL"/"R" > shin and boot. Arms and legs hang along
// -y at rest; elbows and knees bend about their x axis. The skin parts (torso, skull, arms,
// thighs, shins) show the skin's plain material; the kit, hair and eyes are painted from the
// character's palette.
//
// The torso alone carries what the game changes on a body: its blend shape 0 "Muscles" (0 to
// 100 bulks chest, shoulders and arms) and its material's tint. A follower on the root passes
// the muscles on to every part that bulks and the tint on to the other skin parts, each frame;
// the kit keeps its colours.
struct CharacterModel {
    SceneObject& root;
    SceneObject& hips;
    SceneObject& neck;
    SceneObject& head;
    SceneObject& fistL;
    SceneObject& fistR;
    SkinnedMeshRenderer& torso;
    // Materials: the trunks' colour, then the skin.
    SkinnedMeshRenderer& trunks;
    CharacterRig rig;

    // The bodies for the tired tint: the trunks first (their second material is the skin),
    // then the torso.
    std::vector<Ref<SkinnedMeshRenderer>> tintedBodies() const;
};

// Where the fists hang. On the forearms they follow the arms. On aim bones, "ArmL"/"ArmR" at
// the shoulders, a pose puts each fist exactly where it wants it (the aim bone's +z toward it,
// the fist that far along) and turns the arms to reach it: the training punch lands by the
// pose alone.
enum class FistMount { Forearm, AimBone };

CharacterModel buildCharacter(Scene& scene, SceneObject& root, const CharacterLook& look,
                              FistMount fists = FistMount::Forearm);

} // namespace brawn::content
