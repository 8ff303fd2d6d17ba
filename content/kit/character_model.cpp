/*
 * Assembles a figure in the scene: a tree of plain bone objects placed from the rig's
 * measurements, with the meshes hung on them as child objects. buildCharacter runs a short-lived
 * Builder, which derives the rig from the look, fetches the shared meshes for it and makes one
 * material for skin and one for kit. Its build step works from the root outward, since a bone
 * needs its parent first, and collects the renderers that bulk on the way. Only then does the
 * follower on the root get that list, so that changes to the torso can reach the limbs.
 */
#include "content/kit/character_model.h"

#include <memory>
#include <string>

#include "content/kit/body_follower.h"
#include "content/kit/body_meshes.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn::content {

namespace {

// The boy's proportions. Shoulder to fist is a little over the 1.15 his punch reaches, so the
// punch lands with the arm nearly straight.
constexpr float thighLength = 0.5f;
constexpr float shinLength = 0.45f;
constexpr float ankleHeight = 0.1f;
constexpr float upperArmLength = 0.52f;
constexpr float forearmLength = 0.65f;
constexpr Vec3 shoulderAt{0.55f, 0.75f, 0};
constexpr float hipJointAcross = 0.2f;
constexpr float neckHeight = 0.95f;
constexpr Vec3 headOnNeck{0, 0.27f, 0.02f};
// A head a size up on the heavy body, as cartoons draw it, so the face reads on a phone.
constexpr float headScale = 1.12f;

class Builder {
public:
    Builder(Scene& scene, const CharacterLook& look, FistMount fists)
        : scene_(scene), look_(look), fists_(fists), rig_(characterRig(look)),
          meshes_(bodyMeshes(look, rig_)), skin_(tintableMaterial(look.name + "Skin", look.skin)),
          body_(std::make_shared<Material>(look.name + "Body")) {
        body_->setMainTexture(meshes_.palette);
    }

    CharacterModel build(SceneObject& root) {
        SceneObject& rig = bone("Rig", root, Vec3(0));
        // The scale sits on this one bone, so offsets and meshes below it grow together while all
        // positions stay in unscaled rig units.
        rig.transform().setLocalScale(Vec3(look_.scale));
        SceneObject& pelvis = bone("Pelvis", rig, Vec3(0));
        SceneObject& hips = bone("Hips", pelvis, {0, rig_.hipHeight, 0});
        SkinnedMeshRenderer& torso = scene_.createObject("Torso", &hips)
                                         .addComponent<SkinnedMeshRenderer>(meshes_.torso, skin_);
        SkinnedMeshRenderer& trunks =
            scene_.createObject("Trunks", &hips).addComponent<SkinnedMeshRenderer>(meshes_.trunks);
        trunks.setSharedMaterials({body_, skin_});
        SceneObject& neck = bone("Neck", hips, {0, neckHeight * look_.height, 0});
        SceneObject& head = bone("Head", neck, headOnNeck);
        // The size goes on the mesh objects and not on the head bone, so nothing else hung from
        // the bone is enlarged. Skull and face need the same factor, or the eyes and brows would
        // sink into the skull or float off it.
        skinPart("Skull", head, meshes_.head).transform().setLocalScale(Vec3(headScale));
        part("Face", head, meshes_.face).transform().setLocalScale(Vec3(headScale));
        SceneObject& fistL = arm(hips, "L", -1);
        SceneObject& fistR = arm(hips, "R", 1);
        leg(pelvis, "L", -1);
        leg(pelvis, "R", 1);

        torso.setBlendShapeWeight(0, look_.muscles);
        BodyFollower& follower = root.addComponent<BodyFollower>();
        follower.torso = torso;
        // The list is complete only once both arms and both legs exist: upper arm, forearm, thigh
        // and trunk leg on each side, eight renderers in all.
        follower.muscles = muscles_;
        follower.skin = skin_;
        return {root, hips, neck, head, fistL, fistR, torso, trunks, rig_};
    }

private:
    SceneObject& bone(const std::string& name, SceneObject& parent, Vec3 position) {
        SceneObject& b = scene_.createObject(name, &parent);
        b.transform().setLocalPosition(position);
        return b;
    }

    SceneObject& part(const std::string& name, SceneObject& parent, std::shared_ptr<Mesh> mesh) {
        SceneObject& o = scene_.createObject(name, &parent);
        o.addComponent<MeshRenderer>(std::move(mesh), body_);
        return o;
    }

    SceneObject& skinPart(const std::string& name, SceneObject& parent,
                          std::shared_ptr<Mesh> mesh) {
        SceneObject& o = scene_.createObject(name, &parent);
        o.addComponent<MeshRenderer>(std::move(mesh), skin_);
        return o;
    }

    // A part that bulks with the torso, in the skin or in the kit.
    void muscle(const std::string& name, SceneObject& parent, std::shared_ptr<Mesh> mesh,
                const std::shared_ptr<Material>& material) {
        // Registers the renderer so the follower can pass the torso's muscle weight to it; a
        // bulking part made through part or skinPart would not be on the list.
        muscles_.emplace_back(scene_.createObject(name, &parent)
                                  .addComponent<SkinnedMeshRenderer>(std::move(mesh), material));
    }

    // Returns a reference into the shared meshes. The methods that take a mesh receive their own
    // copy of the pointer, so their std::move leaves the shared set intact.
    static const std::shared_ptr<Mesh>& sided(const std::shared_ptr<Mesh>& right,
                                              const std::shared_ptr<Mesh>& left, float side) {
        return side > 0 ? right : left;
    }

    // Returns the fist.
    SceneObject& arm(SceneObject& hips, const std::string& side, float x) {
        // x is -1 or 1 and flips only the sideways component: at bulk 1 and height 1 the shoulders
        // sit at (-0.55, 0.75, 0) and (0.55, 0.75, 0).
        SceneObject& shoulder = bone("Shoulder" + side, hips, rig_.shoulder * Vec3(x, 1, 1));
        muscle("UpperArm" + side, shoulder, sided(meshes_.upperArm, meshes_.upperArmLeft, x),
               skin_);
        SceneObject& elbow = bone("Elbow" + side, shoulder, {0, -rig_.upperArm, 0});
        muscle("LowerArm" + side, elbow, sided(meshes_.lowerArm, meshes_.lowerArmLeft, x), skin_);
        const std::shared_ptr<Mesh>& glove = sided(meshes_.glove, meshes_.gloveLeft, x);
        // With this mount the fist is the elbow's child, so turning either arm joint carries it.
        // Otherwise it hangs from a separate bone on the hips, and the forearm meets it only if
        // the pose turns shoulder and elbow to match.
        if (fists_ == FistMount::Forearm) {
            SceneObject& fist = bone("Fist" + side, elbow, {0, -rig_.forearm, 0});
            part("Glove" + side, fist, glove);
            return fist;
        }
        // At rest the aim bone points the fist down the hanging arm.
        SceneObject& aim = bone("Arm" + side, hips, rig_.shoulder * Vec3(x, 1, 1));
        aim.transform().setLocalEulerAngles({90, 0, 0});
        // The full arm length, 0.52 + 0.65 = 1.17, rests the fist where the end of the straight
        // arm is.
        SceneObject& fist = bone("Fist" + side, aim, {0, 0, rig_.upperArm + rig_.forearm});
        // The glove's knuckles, along -y on a forearm, turn to the aim bone's +z.
        part("Glove" + side, fist, glove).transform().setLocalEulerAngles({-90, 0, 0});
        return fist;
    }

    void leg(SceneObject& pelvis, const std::string& side, float x) {
        // The joint is measured from the pelvis and already includes the hip height, so the legs
        // stay put when the hips turn the upper body.
        SceneObject& hip = bone("Leg" + side, pelvis, rig_.hipJoint * Vec3(x, 1, 1));
        muscle("Thigh" + side, hip, meshes_.thigh, skin_);
        muscle("TrunkLeg" + side, hip, meshes_.trunkLeg, body_);
        SceneObject& knee = bone("Knee" + side, hip, {0, -rig_.thigh, 0});
        skinPart("Shin" + side, knee, meshes_.shin);
        // There is no ankle bone: the boot's mesh is already shifted down by the shin's length, so
        // it hangs from the knee without an offset.
        part("Shoe" + side, knee, meshes_.shoe);
    }

    Scene& scene_;
    // Only borrowed, which works because buildCharacter's builder ends within the call that
    // received the look.
    const CharacterLook& look_;
    FistMount fists_;
    // Must stay declared before meshes_: members initialise in declaration order, and the mesh
    // lookup in the constructor reads this rig.
    CharacterRig rig_;
    const BodyMeshes& meshes_;
    // The skin every skin part shows (the torso takes its own copy when it is tinted), and the
    // palette the kit, hair and eyes are painted from.
    std::shared_ptr<Material> skin_;
    std::shared_ptr<Material> body_;
    std::vector<Ref<SkinnedMeshRenderer>> muscles_;
};

} // namespace

CharacterRig characterRig(const CharacterLook& look) {
    const float thigh = thighLength * look.height;
    const float shin = shinLength * look.height;
    // The ankle does not stretch with height: the hips are at 0.5 + 0.45 + 0.1 = 1.05 for height
    // 1, and at 0.6 + 0.54 + 0.1 = 1.24 for height 1.2.
    const float hipHeight = thigh + shin + ankleHeight;
    return {hipHeight,
            shoulderAt * Vec3(look.bulk, look.height, 1),
            {hipJointAcross * look.bulk, hipHeight, 0},
            upperArmLength,
            forearmLength,
            thigh,
            shin};
}

std::vector<Ref<SkinnedMeshRenderer>> CharacterModel::tintedBodies() const {
    return {Ref<SkinnedMeshRenderer>(trunks), Ref<SkinnedMeshRenderer>(torso)};
}

CharacterModel buildCharacter(Scene& scene, SceneObject& root, const CharacterLook& look,
                              FistMount fists) {
    return Builder(scene, look, fists).build(root);
}

} // namespace brawn::content
