#include "content/areas/training_targets.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/areas/training_target_art.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/props.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/coin_pop_up.h"
#include "content/screens/screen_art.h"
#include "game/training/punch_objs_with_blendshape.h"
#include "game/training/punch_objs_wo_blendshape.h"
#include "game/training/training_objects.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/press_hold_on_close.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// The height of the fighter's fist; every target is centred on it.
constexpr float punchHeight = 1.8f;
// The front of every trigger volume: the guard's fist stays well behind it and the punch
// reaches well past it.
constexpr float volumeFront = 0.15f;
constexpr float volumeBack = 1.1f;
constexpr Vec3 volumeSize{volumeBack - volumeFront, 1.8f, 1.4f};

constexpr Color bannerGold{1, 0.84f, 0.25f, 1};

ParticleEffect& addBurst(SceneObject& o, Color color, int count, float speed, float size,
                         float lifetime) {
    ParticleEffect& burst = o.addComponent<ParticleEffect>();
    burst.duration = 0.3f;
    burst.rate = 0;
    burst.burstCount = count;
    burst.startColor = color;
    burst.startSpeed = speed;
    burst.startSize = size;
    burst.startLifetime = lifetime;
    burst.spreadAngle = 180;
    burst.gravityModifier = 0.5f;
    burst.destroyWhenDone = true;
    burst.material = flatMaterial("Burst", color);
    return burst;
}

// The burst of a whole target, built at the target's centre.
Prefab blastTemplate(Vec3 at, Color color) {
    return [at, color](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& o = scene.createObject("TargetBlast", parent);
        o.transform().setLocalPosition(at);
        addBurst(o, color, 60, 5, 0.22f, 0.9f).shapeRadius = 0.35f;
        return o;
    };
}

Prefab punchTemplate() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& o = scene.createObject("PunchSpark", parent);
        ParticleEffect& spark = addBurst(o, Color{1, 0.95f, 0.7f, 1}, 14, 3, 0.1f, 0.25f);
        spark.gravityModifier = 0;
        return o;
    };
}

Prefab breakTemplate(Color color) {
    return [color](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& o = scene.createObject("PieceBurst", parent);
        addBurst(o, color, 24, 3, 0.14f, 0.6f).gravityModifier = 1.2f;
        return o;
    };
}

// The root of a target: at the punch height, with its trigger volume and its hit clip.
SceneObject& targetRoot(Scene& scene, SceneObject& row, const std::string& name, float x,
                        std::shared_ptr<const AnimationClip> hit) {
    SceneObject& root = scene.createObject(name, &row, false);
    root.transform().setLocalPosition({x, punchHeight, 0});
    BoxCollider& volume = root.addComponent<BoxCollider>(
        volumeSize, Vec3{(volumeFront + volumeBack) * 0.5f - x, 0, 0});
    volume.setTrigger(true);
    ClipPlayer& clips = root.addComponent<ClipPlayer>();
    clips.addClip(std::move(hit));
    return root;
}

// A hanging target swings away from the fist and back.
std::shared_ptr<const AnimationClip> swingClip() {
    static const auto clip =
        std::make_shared<const AnimationClip>("Swing", 0.8f, false, [](SceneObject& o, float t) {
            const float angle = 14 * std::sin(t * 3 * std::numbers::pi_v<float>) * (1 - t);
            o.findChild("Swing")->transform().setLocalEulerAngles({0, 0, angle});
        });
    return clip;
}

// A standing target shudders.
std::shared_ptr<const AnimationClip> shakeClip() {
    static const auto clip =
        std::make_shared<const AnimationClip>("Shake", 0.3f, false, [](SceneObject& o, float t) {
            const float offset = 0.05f * std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t);
            o.findChild("Stack")->transform().setLocalPosition({offset, 0, 0});
        });
    return clip;
}

// Three links and a ring, from the hook down to the bag's cap.
void buildChain(Scene& scene, SceneObject& swing) {
    MeshBuilder chain;
    for (int i = 0; i < 3; ++i) {
        const float y = -0.08f - 0.14f * static_cast<float>(i);
        chain.shape(Shape::Cylinder,
                    placed({0, y, 0}, {0.09f, 0.12f, 0.025f}, {0, i % 2 == 0 ? 0.0f : 90.0f, 0}));
    }
    chain.shape(Shape::Cylinder, placed({0, -0.47f, 0}, {0.2f, 0.06f, 0.2f}));
    merged(scene, "Chain", swing, chain, flatMaterial("Chain", palette::steel));
}

struct BagLook {
    std::string name;
    float radius;
    float height;
    Color leather;
    int maxBland;
};

// Straps round the top and the bottom of a bag and a white band round its middle, where the
// punches land.
void buildBagStraps(Scene& scene, SceneObject& bag, const BagLook& look) {
    const float r = look.radius * 1.02f;
    const auto ring = [r](MeshBuilder& b, float y, float width) {
        b.sweep(
            3, 16,
            lathe({{y + width * 0.5f, r, r}, {y, r * 1.02f, r * 1.02f}, {y - width * 0.5f, r, r}}));
    };
    MeshBuilder straps;
    const float edge = look.height * 0.5f - 0.22f;
    ring(straps, edge, 0.1f);
    ring(straps, -edge, 0.1f);
    merged(scene, look.name + "Straps", bag, straps,
           flatMaterial(look.name + "Straps", shade(look.leather, 0.45f)));
    MeshBuilder band;
    ring(band, look.height * 0.18f, 0.16f);
    merged(scene, look.name + "Band", bag, band, flatMaterial(look.name + "Band", palette::snow));
}

SceneObject& buildBag(Scene& scene, SceneObject& row, TrainingObjects& training,
                      const BagLook& look) {
    const float x = volumeFront + 0.05f + look.radius;
    SceneObject& root = targetRoot(scene, row, look.name, x, swingClip());
    // The bag hangs from a hook above, which it swings about.
    const float hang = look.height * 0.5f + 0.5f;
    SceneObject& swing = scene.createObject("Swing", &root);
    swing.transform().setLocalPosition({0, hang, 0});
    buildChain(scene, swing);
    SceneObject& bag = scene.createObject("Bag", &swing);
    bag.transform().setLocalPosition({0, -hang, 0});
    auto fresh = flatMaterial(look.name + "Leather", look.leather);
    auto worn =
        flatMaterial(look.name + "Worn", Color{look.leather.r * 0.55f, look.leather.g * 0.5f,
                                               look.leather.b * 0.45f, 1});
    SkinnedMeshRenderer& skin =
        bag.addComponent<SkinnedMeshRenderer>(bagMesh(look.radius, look.height), fresh);
    buildBagStraps(scene, bag, look);

    PunchObjsWithBlendshape& target = root.addComponent<PunchObjsWithBlendshape>();
    target.mainTrainingScript = training;
    target.rendererForBlandshape = skin;
    target.blastPart = blastTemplate(
        row.transform().transformPoint(root.transform().localPosition()), look.leather);
    target.punchPart = punchTemplate();
    target.maxBland = look.maxBland;
    target.damaged = worn;
    target.nonDamaged = fresh;
    return root;
}

// A unit block with softened edges: a pad.
std::shared_ptr<Mesh> roundedPiece() {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder b;
        roundedBox(b, Vec3(0), Vec3(1));
        return b.build("RoundedPiece");
    }();
    return mesh;
}

// A target of pieces: `columns` × `rows` blocks that break off at random, then `caps` rows of
// blocks on top that go last.
struct StackLook {
    std::string name;
    int columns;
    int rows;
    int caps;
    Vec3 block;
    Color color;
    int maxBland;
    bool pole;
};

SceneObject& buildStack(Scene& scene, SceneObject& row, TrainingObjects& training,
                        const StackLook& look) {
    const float x = volumeFront + 0.1f + look.block.x * 0.5f;
    SceneObject& root = targetRoot(scene, row, look.name, x, shakeClip());
    SceneObject& stack = scene.createObject("Stack", &root);
    const float floor = -punchHeight;
    if (look.pole) {
        makeShape(scene, "Pole", &stack, Shape::Cylinder, {look.block.x * 0.5f + 0.06f, 0, 0},
                  {0.1f, punchHeight * 2, 0.1f}, palette::steel);
    }
    PunchObjsWOBlendshape& target = root.addComponent<PunchObjsWOBlendshape>();
    const float width = look.block.z * static_cast<float>(look.columns);
    const float height = look.block.y * static_cast<float>(look.rows + look.caps);
    const float bottom = look.pole ? -height * 0.5f : floor;
    int n = 0;
    for (int r = 0; r < look.rows + look.caps; ++r) {
        for (int c = 0; c < look.columns; ++c) {
            const Vec3 at{0, bottom + look.block.y * (static_cast<float>(r) + 0.5f),
                          -width * 0.5f + look.block.z * (static_cast<float>(c) + 0.5f)};
            const float tone = 0.85f + 0.15f * static_cast<float>((r + c) % 2);
            SceneObject& piece =
                makeShape(scene, look.name + "Piece" + std::to_string(++n), &stack, Shape::Cube, at,
                          look.block * 0.96f,
                          Color{look.color.r * tone, look.color.g * tone, look.color.b * tone, 1});
            if (look.pole) {
                piece.getComponent<MeshRenderer>()->setMesh(roundedPiece());
            }
            (r < look.rows ? target.brakableObjects : target.LastbrakableObj).push_back(piece);
        }
    }
    target.mainTrainingScript = training;
    const Vec3 centre = row.transform().transformPoint(root.transform().localPosition());
    target.blastPart = blastTemplate(centre, look.color);
    target.breakPart = breakTemplate(look.color);
    target.punchPart = punchTemplate();
    target.maxBland = look.maxBland;
    return root;
}

// The screen that announces the next target; it leaves the middle of the screen free, so
// the taps that follow still punch.
void buildUnlockedScreen(Scene& scene, SceneObject& area, TrainingObjects& training) {
    SceneObject& canvas = makeCanvas(scene, "UnlockedCanvas", 7, false);
    canvas.setParent(&area);
    canvas.addComponent<PressHoldOnClose>();
    // Below the coin pop-ups, between the power bar and the character panel.
    SceneObject& panel =
        makePanel(scene, "UnlockedPanel", canvas, UiRect::at({0.5f, 0.5f}, {-10, -60}, {480, 540}));
    // Opaque, so the fighter and the bag behind it do not show through; the target's picture
    // sits on a light mat, where a dark bag reads as well as a bright one.
    Image& card =
        makeImage(scene, "UnlockedCard", panel, UiRect::fill(), Color{0.1f, 0.1f, 0.2f, 1});
    makeRounded(card, {480, 540});
    card.setRaycastTarget(false);
    makeText(scene, "UnlockedTitle", panel, UiRect::at({0.5f, 1}, {0, -65}, {440, 90}),
             "NEW TARGET!", 56, bannerGold);
    constexpr Vec2 matSize{290, 270};
    Image& mat = makeImage(scene, "UnlockedMat", panel, UiRect::at({0.5f, 0.5f}, {0, 15}, matSize),
                           Color{0.93f, 0.9f, 0.84f, 1});
    makeRounded(mat, matSize);
    mat.setRaycastTarget(false);
    Image& picture = makeImage(scene, "UnlockedImage", panel,
                               UiRect::at({0.5f, 0.5f}, {0, 15}, {240, 240}), Color::white());
    picture.setRaycastTarget(false);
    Ref<SceneObject> screen = canvas;
    makeButton(scene, "UnlockedOk", panel, UiRect::at({0.5f, 0}, {0, 75}, {240, 100}), "OK",
               Color{0.25f, 0.7f, 0.3f, 1}, [screen] { screen->setActive(false); });
    training.unlockObjectUi = canvas;
    training.unlockObjImg = picture;
}

} // namespace

TrainingObjects& buildTrainingTargets(Scene& scene, SceneObject& area) {
    TrainingObjects& training = area.addComponent<TrainingObjects>();
    SceneObject& row = scene.createObject("TrainingTargets", &area);

    const Color red{0.75f, 0.12f, 0.1f, 1};
    const Color black{0.18f, 0.18f, 0.2f, 1};
    const Color blue{0.2f, 0.4f, 0.85f, 1};
    const Color brick{0.7f, 0.33f, 0.2f, 1};
    // Bags dent by 5 per counted hit; pieces count 1 per hit. Each target breaks at stage 2.
    training.trainingObjs = {
        buildBag(scene, row, training, {"PunchingBag", 0.38f, 1.5f, red, 60}),
        buildBag(scene, row, training, {"HeavyBag", 0.48f, 1.8f, black, 100}),
        buildStack(scene, row, training, {"PadTower", 1, 5, 1, {0.3f, 0.3f, 0.6f}, blue, 24, true}),
        buildStack(scene, row, training,
                   {"BrickWall", 2, 5, 1, {0.32f, 0.4f, 0.45f}, brick, 36, false}),
    };
    training.unlockObjcsLogos = {bagPicture(red), bagPicture(black), padTowerPicture(blue),
                                 brickWallPicture(brick)};
    training.moneyCanvas = coinPopUpTemplate();
    buildUnlockedScreen(scene, area, training);
    return training;
}

} // namespace brawn::content
