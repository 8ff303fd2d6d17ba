#include "content/areas/fighters.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/kit/shapes.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {

constexpr float hipHeight = 1.2f;
constexpr float tau = 2.0f * std::numbers::pi_v<float>;

// Lean is about the hips (positive leans forward), shift moves the upper body along the
// facing, arms swing forward from hanging (negative) and spread outward.
void bodyPose(PoseContext& c, float lean, float shift, float bob, float armsForward,
              float armsSpread, float headDown) {
    c.setPosition("Hips", {0, hipHeight + bob, shift});
    c.setEulerAngles("Hips", {lean, 0, 0});
    c.setEulerAngles("ShoulderL", {armsForward, 0, -armsSpread});
    c.setEulerAngles("ShoulderR", {armsForward, 0, armsSpread});
    c.setEulerAngles("Neck", {headDown, 0, 0});
}

Pose idlePose() {
    return [](PoseContext& c) {
        const float breath = std::sin(tau * c.time());
        bodyPose(c, 4 + 1.5f * breath, 0, 0.02f * breath, -60, 12, -2);
    };
}

// The player's share of the push decides how far each fighter leans in and gains ground.
Pose pushPose(bool opponent) {
    return [opponent](PoseContext& c) {
        const float share = opponent ? 1.0f - c.getFloat("point") : c.getFloat("point");
        const float strain = std::sin(tau * 4 * c.time());
        const float lean = -5 + 35 * share + 1.5f * strain;
        bodyPose(c, lean, (share - 0.5f) * 0.5f, 0, -88 + 2 * strain, 4, -lean * 0.6f);
    };
}

Pose winPose() {
    return [](PoseContext& c) {
        const float hop = std::abs(std::sin(tau * c.time()));
        bodyPose(c, -4, 0, 0.12f * hop, -165, 20 + 6 * hop, -10);
    };
}

Pose losePose() {
    return [](PoseContext& c) {
        const float t = c.time();
        bodyPose(c, 30 * t, -0.2f * t, -0.1f * t, -10, 5, 25 * t);
    };
}

using PartMaker = std::function<SceneObject&(const std::string& name, SceneObject& parent,
                                             Shape shape, Vec3 position, Vec3 size, Color color)>;

SceneObject& bone(Scene& scene, const std::string& name, SceneObject& parent, Vec3 position) {
    SceneObject& b = scene.createObject(name, &parent);
    b.transform().setLocalPosition(position);
    return b;
}

// The body every fighter shares; `make` decides how each visible part is drawn. Returns the
// neck, where the head and its effects hang.
SceneObject& buildBody(Scene& scene, SceneObject& root, const FighterLook& look,
                       const PartMaker& make) {
    const float h = look.height;
    const float w = look.bulk;
    for (float side : {-1.0f, 1.0f}) {
        make(side < 0 ? "LegL" : "LegR", root, Shape::Cylinder, {side * 0.28f * w, 0.6f, 0},
             {0.38f * w, 1.2f, 0.38f * w}, look.skin);
    }
    SceneObject& hips = bone(scene, "Hips", root, {0, hipHeight, 0});
    make("Shorts", hips, Shape::Cube, {0, 0.1f, 0}, {0.95f * w, 0.35f, 0.55f * w}, look.shorts);
    make("Torso", hips, Shape::Cube, {0, 0.75f * h, 0}, {1.1f * w, 1.0f * h, 0.6f * w}, look.skin);
    for (float side : {-1.0f, 1.0f}) {
        SceneObject& shoulder = bone(scene, side < 0 ? "ShoulderL" : "ShoulderR", hips,
                                     {side * 0.72f * w, 1.15f * h, 0});
        make(side < 0 ? "ArmL" : "ArmR", shoulder, Shape::Cylinder, {0, -0.45f, 0},
             {0.32f * w, 0.9f, 0.32f * w}, look.skin);
        make(side < 0 ? "FistL" : "FistR", shoulder, Shape::Sphere, {0, -0.95f, 0}, Vec3(0.36f * w),
             look.skin);
    }
    SceneObject& neck = bone(scene, "Neck", hips, {0, 1.3f * h, 0});
    make("Head", neck, Shape::Sphere, {0, 0.3f, 0}, Vec3(0.55f), look.skin);
    make("Hair", neck, Shape::Sphere, {0, 0.45f, -0.04f}, {0.5f, 0.25f, 0.5f}, look.hair);
    return neck;
}

// A skin material that takes a tint: white, over a texture of the skin's colour.
std::shared_ptr<Material> tintableSkin(Color skin) {
    auto texture = std::make_shared<Texture>("FighterSkin", 1, 1);
    texture->fill(skin);
    auto material = std::make_shared<Material>("FighterSkin");
    material->setMainTexture(std::move(texture));
    return material;
}

ParticleEffect& buildSweat(Scene& scene, SceneObject& neck) {
    SceneObject& drops = bone(scene, "Sweat", neck, {0, 0.45f, 0.1f});
    drops.transform().setLocalEulerAngles({-90, 0, 0}); // drops leave upward, then fall
    ParticleEffect& sweat = drops.addComponent<ParticleEffect>();
    sweat.playOnActivate = false;
    sweat.duration = 0.8f;
    sweat.rate = 18;
    sweat.startColor = {0.7f, 0.85f, 1.0f, 0.9f};
    sweat.startSize = 0.07f;
    sweat.startLifetime = 0.7f;
    sweat.startSpeed = 1.4f;
    sweat.gravityModifier = 0.4f;
    sweat.spreadAngle = 55;
    sweat.shapeRadius = 0.2f;
    sweat.material = flatMaterial("Sweat", sweat.startColor);
    return sweat;
}

} // namespace

std::shared_ptr<const AnimatorController> fighterController(bool opponent) {
    // The opponent wins when the player loses.
    const float won = opponent ? 1 : 2;
    const float lost = opponent ? 2 : 1;
    return AnimatorControllerBuilder(opponent ? "Opponent" : "Fighter")
        .floatParameter("point", 0.5f)
        .intParameter("result")
        .intParameter("player")
        .state("Idle", 2.0f, true, idlePose())
        .state("Blend Tree", 1.0f, true, pushPose(opponent))
        .state("Win", 1.0f, true, winPose())
        .state("Lose", 0.6f, false, losePose())
        .transition("Idle", "Blend Tree")
        .when("result", Condition::Equals, 10)
        .anyStateTransition("Win")
        .when("result", Condition::Equals, won)
        .anyStateTransition("Lose")
        .when("result", Condition::Equals, lost)
        .build();
}

FighterBody buildPlayerFighter(Scene& scene, SceneObject& parent, Vec3 position) {
    const FighterLook look;
    SceneObject& root = scene.createObject("Fighter", &parent);
    root.transform().setLocalPosition(position);
    const std::shared_ptr<Material> skin = tintableSkin(look.skin);
    std::vector<Ref<SkinnedMeshRenderer>> body;
    Ref<SkinnedMeshRenderer> shorts;
    SceneObject& neck =
        buildBody(scene, root, look,
                  [&](const std::string& name, SceneObject& at, Shape shape, Vec3 pos, Vec3 size,
                      Color color) -> SceneObject& {
                      SceneObject& o = scene.createObject(name, &at);
                      o.transform().setLocalPosition(pos);
                      o.transform().setLocalScale(size);
                      auto& renderer = o.addComponent<SkinnedMeshRenderer>(unitMesh(shape));
                      if (color == look.skin) {
                          renderer.setSharedMaterial(skin);
                          body.emplace_back(renderer);
                      } else if (name == "Shorts") {
                          // As on the character models, the skin is the shorts' second material.
                          renderer.setSharedMaterials({flatMaterial(name, color), skin});
                          shorts = renderer;
                      } else {
                          renderer.setSharedMaterial(flatMaterial(name, color));
                      }
                      return o;
                  });
    body.insert(body.begin(), shorts);
    Animator& animator = root.addComponent<Animator>(fighterController(false));
    return {root, animator, std::move(body), buildSweat(scene, neck)};
}

Animator& buildOpponentFighter(Scene& scene, SceneObject& parent, Vec3 position, float yaw,
                               const FighterLook& look) {
    SceneObject& root = scene.createObject("Opponent", &parent);
    root.transform().setLocalPosition(position);
    root.transform().setLocalEulerAngles({0, yaw, 0});
    buildBody(scene, root, look,
              [&](const std::string& name, SceneObject& at, Shape shape, Vec3 pos, Vec3 size,
                  Color color) -> SceneObject& {
                  return makeShape(scene, name, &at, shape, pos, size, color);
              });
    return root.addComponent<Animator>(fighterController(true));
}

} // namespace brawn::content
