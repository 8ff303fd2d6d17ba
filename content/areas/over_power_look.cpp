#include "content/areas/over_power_look.h"

#include <string>
#include <string_view>

#include "content/kit/body_follower.h"
#include "content/kit/built_once.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/swelling_mesh.h"
#include "game/fight/over_power_effect.h"
#include "game/fight/player_script.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {

constexpr Color glowColor{1.0f, 0.55f, 0.1f, 0.45f};
constexpr Color sparkColor{1.0f, 0.7f, 0.15f, 1};

SceneObject* findBone(SceneObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        SceneObject& child = root.child(i);
        if (child.name() == name) {
            return &child;
        }
        if (SceneObject* found = findBone(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The look hangs from the fighter's bones so it follows the poses; a rig without the bone
// still gets the look, on its root.
SceneObject& boneOf(SceneObject& fighter, std::string_view name) {
    if (SceneObject* bone = findBone(fighter, name)) {
        return *bone;
    }
    Log::warning("the fighter '" + fighter.name() + "' has no bone '" + std::string(name) +
                 "' for its over-power look");
    return fighter;
}

// Stripes across a base colour; a flat normal map when both colours are the normal "up".
std::shared_ptr<Texture> stripes(const std::string& name, Color base, Color stripe) {
    static BuiltOnce<std::shared_ptr<Texture>> made;
    return made.get(keyOf(name, base, stripe), [&] {
        constexpr int size = 8;
        auto texture = std::make_shared<Texture>(name, size, size);
        texture->fill(base);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                texture->setPixel(x, y, (x + y) % 4 < 2 ? base : stripe);
            }
        }
        return texture;
    });
}

Ref<SkinnedMeshRenderer> glow(Scene& scene, const std::string& name, SceneObject& bone,
                              Vec3 position, Shape shape, Vec3 size,
                              const std::shared_ptr<Material>& material) {
    SceneObject& o = scene.createObject(name, &bone);
    o.transform().setLocalPosition(position);
    // From nothing at rest to a shell a little bigger than the body part.
    return o.addComponent<SkinnedMeshRenderer>(swellingMesh(name, shape, Vec3(0), size), material);
}

ParticleEffect& sparks(Scene& scene, SceneObject& bone) {
    SceneObject& o = scene.createObject("OverPowerBurst", &bone);
    o.transform().setLocalPosition({0, 0.8f, 0});
    ParticleEffect& burst = o.addComponent<ParticleEffect>();
    burst.playOnActivate = false;
    burst.duration = 0.6f;
    burst.rate = 0;
    burst.burstCount = 60;
    burst.startColor = sparkColor;
    burst.startSize = 0.18f;
    burst.startLifetime = 0.9f;
    burst.startSpeed = 4.0f;
    burst.spreadAngle = 180;
    burst.shapeRadius = 0.5f;
    burst.material = flatMaterial("OverPowerBurst", sparkColor);
    return burst;
}

// A sash from shoulder to hip, round the chest, that shows with the over-power look; it grows
// with the chest's muscles.
void wearSash(Scene& scene, SceneObject& root, SceneObject& hips,
              const std::shared_ptr<Material>& shirt) {
    const Mat4 across = placed({0, 0.56f, 0.01f}, Vec3(1), {0, 0, 35});
    auto band = [](float width, float depth) {
        return std::vector<Section>{
            {0.1f, width, depth}, {0.0f, width + 0.01f, depth + 0.01f}, {-0.1f, width, depth}};
    };
    // The same on every character, so built once per run.
    static const std::shared_ptr<Mesh> mesh = [&] {
        MeshBuilder sash;
        sash.sweep(5, 16, placedSurface(lathe(band(0.6f, 0.28f), 2.4f), across),
                   placedSurface(lathe(band(0.78f, 0.37f), 2.4f), across));
        return sash.build("ShirtSash");
    }();
    SceneObject& o = scene.createObject("ShirtSash", &hips);
    SkinnedMeshRenderer& renderer = o.addComponent<SkinnedMeshRenderer>(mesh, shirt);
    if (BodyFollower* body = root.getComponent<BodyFollower>()) {
        body->muscles.emplace_back(renderer);
    }
}

} // namespace

OverPowerEffect& buildOverPowerLook(Scene& scene, PlayerScript& fighter,
                                    const std::vector<RosterModel>& models) {
    OverPowerEffect& effect = fighter.object().addComponent<OverPowerEffect>();
    const Color flatNormal{0.5f, 0.5f, 1.0f, 1};
    // Bare-chested as in every other area until the over-power look puts the sash on: the
    // plain sash is see-through.
    const Color unseen{0, 0, 0, 0};
    effect.normalShirt = stripes("ShirtPlain", unseen, unseen);
    effect.normalShirtNor = stripes("ShirtPlainNormal", flatNormal, flatNormal);
    effect.powerShirt = stripes("ShirtPower", {1.0f, 0.45f, 0.05f, 1}, {1.0f, 0.85f, 0.2f, 1});
    effect.powerShirtNor = stripes("ShirtPowerNormal", flatNormal, {0.62f, 0.5f, 0.9f, 1});
    effect.shirtMat = std::make_shared<Material>("FighterShirt");

    const auto glowMaterial = flatMaterial("OverPowerGlow", glowColor);
    // The hidden characters' looks swell with the shown one's and stay out of sight.
    for (const RosterModel& model : models) {
        SceneObject& root = model.root;
        SceneObject& hips = boneOf(root, "Hips");
        effect.overPowerMaterials.push_back(glow(scene, "OverPowerGlowTorso", hips, {0, 0.55f, 0},
                                                 Shape::Sphere, {1.5f, 1.35f, 0.9f}, glowMaterial));
        for (const char* side : {"L", "R"}) {
            effect.overPowerMaterials.push_back(glow(scene, std::string("OverPowerGlowArm") + side,
                                                     boneOf(root, std::string("Shoulder") + side),
                                                     {0, -0.28f, 0}, Shape::Sphere,
                                                     {0.55f, 0.9f, 0.55f}, glowMaterial));
        }
        wearSash(scene, root, hips, effect.shirtMat);
    }
    // Over the fighter's chest, whichever character it shows.
    SceneObject& sparksAt = scene.createObject("OverPowerSparks", &fighter.object());
    sparksAt.transform().setLocalPosition({0, 1.3f, 0});
    effect.overPowerPart = sparks(scene, sparksAt);
    return effect;
}

} // namespace brawn::content
