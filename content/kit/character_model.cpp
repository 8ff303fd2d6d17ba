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
constexpr Vec3 headOnNeck{0, 0.25f, 0.02f};

struct Materials {
    std::shared_ptr<Material> skin;
    std::shared_ptr<Material> trunks;
    std::shared_ptr<Material> trim;
    std::shared_ptr<Material> gloves;
    std::shared_ptr<Material> shoes;
    std::shared_ptr<Material> hair;
    std::shared_ptr<Material> eyes;
    std::shared_ptr<Material> ink;
};

Materials materialsFor(const CharacterLook& look) {
    const std::string& n = look.name;
    return {tintableMaterial(n + "Skin", look.skin),     flatMaterial(n + "Trunks", look.trunks),
            flatMaterial(n + "Trim", look.trim),         flatMaterial(n + "Gloves", look.gloves),
            flatMaterial(n + "Shoes", look.shoes),       flatMaterial(n + "Hair", look.hair),
            flatMaterial(n + "Eyes", palette::eyeWhite), flatMaterial(n + "Ink", palette::ink)};
}

class Builder {
public:
    Builder(Scene& scene, const CharacterLook& look, FistMount fists)
        : scene_(scene), look_(look), fists_(fists), rig_(characterRig(look)),
          meshes_(bodyMeshes(look, rig_)), paint_(materialsFor(look)) {}

    CharacterModel build(SceneObject& root) {
        SceneObject& rig = bone("Rig", root, Vec3(0));
        rig.transform().setLocalScale(Vec3(look_.scale));
        SceneObject& pelvis = bone("Pelvis", rig, Vec3(0));
        SceneObject& hips = bone("Hips", pelvis, {0, rig_.hipHeight, 0});
        SkinnedMeshRenderer& torso = muscle("Torso", hips, meshes_.torso);
        SkinnedMeshRenderer& trunks = hips.scene()
                                          .createObject("Trunks", &hips)
                                          .addComponent<SkinnedMeshRenderer>(meshes_.trunks);
        trunks.setSharedMaterials({paint_.trunks, paint_.skin});
        part("Waistband", hips, meshes_.waistband, paint_.trim);
        SceneObject& neck = bone("Neck", hips, {0, neckHeight * look_.height, 0});
        SceneObject& head = buildHead(neck);
        SceneObject& fistL = arm(hips, "L", -1);
        SceneObject& fistR = arm(hips, "R", 1);
        leg(pelvis, "L", -1);
        leg(pelvis, "R", 1);

        torso.setBlendShapeWeight(0, look_.muscles);
        BodyFollower& follower = root.addComponent<BodyFollower>();
        follower.torso = torso;
        follower.muscles = muscles_;
        follower.skin = paint_.skin;
        return {root, hips, neck, head, fistL, fistR, torso, trunks, rig_};
    }

private:
    SceneObject& bone(const std::string& name, SceneObject& parent, Vec3 position) {
        SceneObject& b = scene_.createObject(name, &parent);
        b.transform().setLocalPosition(position);
        return b;
    }

    void part(const std::string& name, SceneObject& parent, std::shared_ptr<Mesh> mesh,
              std::shared_ptr<Material> material) {
        scene_.createObject(name, &parent)
            .addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    SkinnedMeshRenderer& muscle(const std::string& name, SceneObject& parent,
                                std::shared_ptr<Mesh> mesh) {
        SkinnedMeshRenderer& r =
            scene_.createObject(name, &parent)
                .addComponent<SkinnedMeshRenderer>(std::move(mesh), paint_.skin);
        return r;
    }

    static const std::shared_ptr<Mesh>& sided(const std::shared_ptr<Mesh>& right,
                                              const std::shared_ptr<Mesh>& left, float side) {
        return side > 0 ? right : left;
    }

    SceneObject& buildHead(SceneObject& neck) {
        SceneObject& head = bone("Head", neck, headOnNeck);
        part("Skull", head, meshes_.head, paint_.skin);
        part("EyeWhites", head, meshes_.eyeWhites, paint_.eyes);
        part("Features", head, meshes_.features, paint_.ink);
        if (meshes_.hair) {
            part("Hair", head, meshes_.hair, paint_.hair);
        }
        if (meshes_.beard) {
            part("Beard", head, meshes_.beard, paint_.hair);
        }
        return head;
    }

    // Returns the fist.
    SceneObject& arm(SceneObject& hips, const std::string& side, float x) {
        SceneObject& shoulder = bone("Shoulder" + side, hips, rig_.shoulder * Vec3(x, 1, 1));
        muscles_.emplace_back(
            muscle("UpperArm" + side, shoulder, sided(meshes_.upperArm, meshes_.upperArmLeft, x)));
        SceneObject& elbow = bone("Elbow" + side, shoulder, {0, -rig_.upperArm, 0});
        muscles_.emplace_back(
            muscle("LowerArm" + side, elbow, sided(meshes_.forearm, meshes_.forearmLeft, x)));
        if (fists_ == FistMount::Forearm) {
            SceneObject& fist = bone("Fist" + side, elbow, {0, -rig_.forearm, 0});
            glove(fist, side, x, Vec3(0));
            return fist;
        }
        // At rest the aim bone points the fist down the hanging arm.
        SceneObject& aim = bone("Arm" + side, hips, rig_.shoulder * Vec3(x, 1, 1));
        aim.transform().setLocalEulerAngles({90, 0, 0});
        SceneObject& fist = bone("Fist" + side, aim, {0, 0, rig_.upperArm + rig_.forearm});
        // The glove's knuckles, along -y on a forearm, turn to the aim bone's +z.
        glove(fist, side, x, {-90, 0, 0});
        return fist;
    }

    void glove(SceneObject& fist, const std::string& side, float x, Vec3 degrees) {
        SceneObject& g = scene_.createObject("Glove" + side, &fist);
        g.transform().setLocalEulerAngles(degrees);
        g.addComponent<MeshRenderer>(sided(meshes_.glove, meshes_.gloveLeft, x), paint_.gloves);
        scene_.createObject("Cuff" + side, &g)
            .addComponent<MeshRenderer>(meshes_.cuff, paint_.trim);
    }

    void leg(SceneObject& pelvis, const std::string& side, float x) {
        SceneObject& hip = bone("Leg" + side, pelvis, rig_.hipJoint * Vec3(x, 1, 1));
        muscles_.emplace_back(muscle("Thigh" + side, hip, meshes_.thigh));
        part("TrunkLeg" + side, hip, meshes_.trunkLeg, paint_.trunks);
        SceneObject& knee = bone("Knee" + side, hip, {0, -rig_.thigh, 0});
        part("Shin" + side, knee, meshes_.shin, paint_.skin);
        SceneObject& foot = bone("Foot" + side, knee, {0, -rig_.shin, 0});
        part("Shoe" + side, foot, meshes_.shoe, paint_.shoes);
    }

    Scene& scene_;
    const CharacterLook& look_;
    FistMount fists_;
    CharacterRig rig_;
    const BodyMeshes& meshes_;
    Materials paint_;
    std::vector<Ref<SkinnedMeshRenderer>> muscles_;
};

} // namespace

CharacterRig characterRig(const CharacterLook& look) {
    const float thigh = thighLength * look.height;
    const float shin = shinLength * look.height;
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
