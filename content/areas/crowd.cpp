#include "content/areas/crowd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/areas/arena_backdrops.h"
#include "content/areas/roster_models.h"
#include "content/kit/built_once.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/swatches.h"
#include "content/kit/swelling_mesh.h"
#include "content/kit/texture_painter.h"
#include "game/fight/audiance_animation.h"
#include "game/fight/blend_shape_set.h"
#include "game/fight/character_animation_play.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn::content {

namespace {

// Rows behind the ring, in the level's space; the crowd faces the ring and the camera.
constexpr float firstRowZ = 3.3f;
constexpr float rowDepth = 0.9f;
constexpr float rowRise = 0.45f;
constexpr float crowdHalfWidth = 2.7f;

constexpr std::array<Color, 6> shirts{{{0.85f, 0.25f, 0.2f, 1},
                                       {0.2f, 0.45f, 0.85f, 1},
                                       {0.95f, 0.75f, 0.2f, 1},
                                       {0.3f, 0.7f, 0.35f, 1},
                                       {0.6f, 0.3f, 0.7f, 1},
                                       {0.95f, 0.95f, 0.95f, 1}}};
constexpr std::array<Color, 4> skins{{{0.96f, 0.8f, 0.66f, 1},
                                      {0.8f, 0.6f, 0.45f, 1},
                                      {0.55f, 0.38f, 0.26f, 1},
                                      {0.36f, 0.24f, 0.16f, 1}}};
constexpr Color standColor{0.22f, 0.2f, 0.26f, 1};
// The boards in front of the first row, tall enough to hide the figures' waists.
constexpr float barrierHeight = 0.55f;
constexpr float barrierZ = firstRowZ - 0.45f;

// The figure's arm shapes, in the order its mesh numbers them: arms out to the sides, up over
// the head, forward.
enum ArmShape { ArmsOut, ArmsUp, ArmsForward };

// Every pose writes every bone and shape, so nothing is left over from the state before. The
// arms rise through the shapes: hanging to out over the first 90 degrees, out to up over the
// next.
void figurePose(PoseContext& c, float bob, float lean, float sway, float armsUp,
                float armsForward) {
    c.setPosition("Figure", {0, bob, 0});
    c.setEulerAngles("Figure", {lean, sway, 0});
    const float raise = std::clamp(armsUp, 0.0f, 180.0f) / 90.0f;
    c.setBlendShapeWeight("Body", ArmsOut, 100 * (raise <= 1 ? raise : 2 - raise));
    c.setBlendShapeWeight("Body", ArmsUp, 100 * std::max(0.0f, raise - 1));
    c.setBlendShapeWeight("Body", ArmsForward, 100 * armsForward / 90.0f);
}

// "point" 0 idles, 1 cheers, 2 boos; the crowd picks among them at random.
std::shared_ptr<const AnimatorController> crowdController() {
    static const auto controller =
        AnimatorControllerBuilder("Crowd")
            .intParameter("point")
            .state("Idle", 2.0f, true,
                   [](PoseContext& c) {
                       // Only the body breathes: arms held still keep the mesh as it is.
                       const float breath = std::sin(tau * c.time());
                       figurePose(c, 0.01f * breath, 0, 0, 8, 0);
                   })
            .state("Cheer", 0.8f, true,
                   [](PoseContext& c) {
                       const float hop = std::abs(std::sin(tau * c.time()));
                       figurePose(c, 0.12f * hop, 0, 0, 150 + 20 * std::sin(2 * tau * c.time()), 0);
                   })
            .state("Boo", 1.2f, true,
                   [](PoseContext& c) {
                       const float shake = std::sin(tau * c.time());
                       figurePose(c, 0, -6, 10 * shake, 5, 70 + 10 * std::sin(2 * tau * c.time()));
                   })
            .anyStateTransition("Idle")
            .when("point", Condition::Equals, 0)
            .anyStateTransition("Cheer")
            .when("point", Condition::Equals, 1)
            .anyStateTransition("Boo")
            .when("point", Condition::Equals, 2)
            .build();
    return controller;
}

// The dancing fan's moves; "State" picks one, as the random clip on activation asks.
const std::array<const char*, 3> dances{"Sway", "Spin", "Pump"};

std::shared_ptr<const AnimatorController> dancerController() {
    static const auto controller =
        AnimatorControllerBuilder("Dancer")
            .intParameter("State")
            .state("Stand", 1.0f, true, [](PoseContext& c) { figurePose(c, 0, 0, 0, 8, 0); })
            .state("Sway", 1.2f, true,
                   [](PoseContext& c) {
                       const float s = std::sin(tau * c.time());
                       figurePose(c, 0.03f * std::abs(s), 0, 25 * s, 120 + 30 * s, 0);
                   })
            .state("Spin", 1.5f, true,
                   [](PoseContext& c) { figurePose(c, 0.05f, 0, 360 * c.time(), 90, 0); })
            .state("Pump", 0.5f, true,
                   [](PoseContext& c) {
                       const float beat = std::abs(std::sin(tau * c.time()));
                       figurePose(c, 0.1f * beat, 0, 0, 100 + 70 * beat, 20);
                   })
            .build();
    return controller;
}

SceneObject& bone(Scene& scene, const std::string& name, SceneObject& parent, Vec3 position) {
    SceneObject& b = scene.createObject(name, &parent);
    b.transform().setLocalPosition(position);
    return b;
}

enum class Hair { Short, Long, Cap, Bald };

struct FigureLook {
    float height;
    Color shirt;
    Color skin;
    Color hair;
    Hair style;
};

constexpr std::array<Color, 4> hairs{
    {palette::chestnut, palette::ink, palette::blonde, {0.55f, 0.22f, 0.1f, 1}}};

// The colours of a figure, each painted on its parts by a placeholder coordinate: the shape of
// a figure depends on its hair style alone, so one mesh per style is built and each look
// takes a copy with the coordinates of its own colours.
enum Slot { ShirtSlot, SkinSlot, InkSlot, HairSlot, CapSlot };
constexpr int slotCount = 5;

Vec2 slot(Slot s) {
    return {(static_cast<float>(s) + 0.5f) / slotCount, 0.5f};
}

void head(MeshBuilder& b, Hair style) {
    b.paint(slot(SkinSlot));
    b.sweep(6, 8,
            lathe({{1.43f, 0, 0},
                   {1.37f, 0.15f, 0.16f},
                   {1.22f, 0.19f, 0.2f},
                   {1.07f, 0.15f, 0.16f, 0.02f},
                   {0.99f, 0.09f, 0.09f},
                   {0.96f, 0, 0}}));
    b.shape(Shape::Pebble, placed({0, 1.18f, 0.2f}, {0.07f, 0.08f, 0.07f}));
    b.paint(slot(InkSlot));
    for (float side : {-1.0f, 1.0f}) {
        b.shape(Shape::Cube, placed({side * 0.075f, 1.25f, 0.18f}, {0.045f, 0.065f, 0.03f}));
    }
    b.paint(slot(HairSlot));
    switch (style) {
    case Hair::Short:
        b.shape(Shape::Pebble, placed({0, 1.3f, -0.02f}, {0.41f, 0.32f, 0.43f}, {-15, 0, 0}));
        break;
    case Hair::Long:
        b.shape(Shape::Pebble, placed({0, 1.28f, -0.03f}, {0.42f, 0.36f, 0.44f}, {-15, 0, 0}));
        b.shape(Shape::Pebble, placed({0, 1.08f, -0.1f}, {0.4f, 0.42f, 0.26f}));
        break;
    case Hair::Cap:
        b.paint(slot(CapSlot));
        b.shape(Shape::Pebble, placed({0, 1.33f, -0.01f}, {0.41f, 0.26f, 0.43f}));
        b.shape(Shape::Cube, placed({0, 1.3f, 0.2f}, {0.3f, 0.03f, 0.2f}, {-8, 0, 0}));
        break;
    case Hair::Bald:
        break;
    }
}

// One arm hanging from its shoulder, turned by `degrees`.
void arm(MeshBuilder& b, float side, Vec3 degrees) {
    b.place(placed({side * 0.3f, 0.88f, 0}, Vec3(1), degrees * Vec3(1, 1, side)));
    b.paint(slot(ShirtSlot));
    b.sweep(4, 7,
            lathe({{0.08f, 0, 0}, {0.05f, 0.08f, 0.08f}, {-0.2f, 0.07f, 0.07f}, {-0.23f, 0, 0}}));
    b.paint(slot(SkinSlot));
    b.shape(Shape::Pebble, placed({0, -0.36f, 0}, {0.1f, 0.34f, 0.1f}));
    b.shape(Shape::Pebble, placed({0, -0.55f, 0.01f}, {0.12f, 0.14f, 0.12f}));
    b.place(Mat4(1));
}

// The whole figure with its arms as `degrees` turn them from hanging.
std::shared_ptr<Mesh> figureMesh(Hair style, const std::string& name, Vec3 degrees) {
    MeshBuilder body;
    body.paint(slot(ShirtSlot));
    body.sweep(7, 8,
               lathe({{0.98f, 0, 0},
                      {0.95f, 0.15f, 0.12f},
                      {0.88f, 0.27f, 0.16f},
                      {0.72f, 0.27f, 0.18f, 0, 0.03f},
                      {0.45f, 0.23f, 0.16f},
                      {0.15f, 0.22f, 0.15f},
                      {0.1f, 0, 0}},
                     2.3f));
    head(body, style);
    for (float side : {-1.0f, 1.0f}) {
        arm(body, side, degrees);
    }
    return body.build(name);
}

// A figure of the hair style with its arm shapes, painted by slot.
const Mesh& figureShape(Hair style) {
    static BuiltOnce<std::shared_ptr<Mesh>> made;
    return *made.get(keyOf(static_cast<int>(style)), [style] {
        const std::shared_ptr<Mesh> mesh = figureMesh(style, "CrowdFigureBody", Vec3(0));
        addShape(*mesh, "ArmsOut", *figureMesh(style, "CrowdFigure", {0, 0, 90}));
        addShape(*mesh, "ArmsUp", *figureMesh(style, "CrowdFigure", {0, 0, 180}));
        addShape(*mesh, "ArmsForward", *figureMesh(style, "CrowdFigure", {-90, 0, 0}));
        return mesh;
    });
}

// The figure's mesh with its arm shapes in the look's colours, shared by every spectator of
// the same look (the height is the figure's scale, not the mesh's) in every load.
std::shared_ptr<Mesh> figureBody(Swatches& paint, const FigureLook& look) {
    static BuiltOnce<std::shared_ptr<Mesh>> made;
    return made.get(keyOf(look.shirt, look.skin, look.hair, static_cast<int>(look.style)), [&] {
        const Mesh& shape = figureShape(look.style);
        const std::array<Vec2, slotCount> colours{paint.of(look.shirt), paint.of(look.skin),
                                                  paint.of(palette::ink), paint.of(look.hair),
                                                  paint.of(shade(look.shirt, 0.75f))};
        std::vector<Vec2> uvs;
        uvs.reserve(shape.uvs().size());
        for (const Vec2& uv : shape.uvs()) {
            uvs.push_back(colours[static_cast<std::size_t>(uv.x * slotCount)]);
        }
        auto mesh = std::make_shared<Mesh>(shape);
        mesh->setVertices(shape.positions(), shape.normals(), std::move(uvs));
        return mesh;
    });
}

// A spectator from the waist up, facing the ring: "Figure" carries the body, whose mesh "Body"
// raises and reaches with its arms by its shapes (see ArmShape), the crowd's poses move both.
// The whole figure is one mesh, painted from the crowd's palette.
SceneObject& buildFigure(Scene& scene, SceneObject& parent, Swatches& paint,
                         const std::string& name, Vec3 position, const FigureLook& look) {
    SceneObject& member = scene.createObject(name, &parent);
    member.transform().setLocalPosition(position);
    member.transform().setLocalEulerAngles({0, 180, 0});
    SceneObject& figure = bone(scene, "Figure", member, {0, 0, 0});
    figure.transform().setLocalScale(Vec3(look.height));
    scene.createObject("Body", &figure)
        .addComponent<SkinnedMeshRenderer>(figureBody(paint, look), paint.material());
    return member;
}

// Boards along the front of the crowd, striped in the crowd's colours; they hide the legs.
void buildBarrier(Scene& scene, SceneObject& crowd, int levelIndex) {
    const Color a = shirts[static_cast<std::size_t>(levelIndex % shirts.size())];
    const Color b = shirts[static_cast<std::size_t>((levelIndex + 2) % shirts.size())];
    SceneObject& boards =
        makeShape(scene, "CrowdBarrier", &crowd, Shape::Cube, {0, barrierHeight * 0.5f, barrierZ},
                  {2 * crowdHalfWidth + 2.4f, barrierHeight, 0.12f}, Color::white());
    boards.getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(
        paintTexture("CrowdBarrier" + std::to_string(levelIndex), 64, 16, [a, b](Vec2 p) {
            const bool band = std::fmod(p.x * 6, 1.0f) < 0.5f;
            const bool trim = p.y > 0.85f || p.y < 0.12f;
            return trim ? palette::snow : (band ? a : b);
        }));
}

// The cut-out shows the current character's skin, as its muscles show the character's size.
class CutoutOfCurrentCharacter final : public Component {
public:
    std::shared_ptr<Material> paint;

protected:
    void onCreated() override {
        paint->setColor(rosterCharacters()[static_cast<std::size_t>(storedCharacter())].look.skin);
    }
};

// A cut-out of the fighter held over the fan's head, in the current character's skin; its
// muscles follow the stored size of the current character.
void buildCutout(Scene& scene, SceneObject& fan) {
    SceneObject& cutout = bone(scene, "FighterCutout", fan.child(0), {0, 1.85f, 0.05f});
    BlendShapeSet& muscles = cutout.addComponent<BlendShapeSet>();
    const auto paint = flatMaterial("FighterCutout", Color::white());
    cutout.addComponent<CutoutOfCurrentCharacter>().paint = paint;
    const struct {
        const char* name;
        Vec3 rest;
        Vec3 swollen;
        float y;
    } parts[] = {
        {"CutoutTorso", {0.45f, 0.55f, 0.04f}, {0.7f, 0.6f, 0.04f}, 0},
        {"CutoutArms", {1.0f, 0.12f, 0.04f}, {1.1f, 0.26f, 0.04f}, 0.18f},
    };
    for (const auto& part : parts) {
        SceneObject& o = bone(scene, part.name, cutout, {0, part.y, 0});
        muscles.blendShapes.push_back(o.addComponent<SkinnedMeshRenderer>(
            swellingMesh(part.name, Shape::Cube, part.rest, part.swollen), paint));
    }
}

void buildDancer(Scene& scene, SceneObject& crowd, Swatches& paint, Vec3 position, Color shirt) {
    SceneObject& dancer = buildFigure(scene, crowd, paint, "DancingFan", position,
                                      {1.05f, shirt, skins[1], hairs[2], Hair::Long});
    Animator& anim = dancer.addComponent<Animator>(dancerController());
    CharacterAnimationPlay& play = dancer.addComponent<CharacterAnimationPlay>();
    play.anim = anim;
    for (const char* dance : dances) {
        play.clips.push_back(std::make_shared<AnimationClip>(dance, 1.0f, true));
    }
}

} // namespace

void buildCrowd(Scene& scene, SceneObject& level, int levelIndex) {
    SceneObject& crowd = scene.createObject("Crowd", &level);
    crowd.transform().setLocalPosition({0, -ringRaise, 0});
    // One palette for every crowd, so figures of one look share their mesh across levels.
    Swatches paint = Swatches::shared("CrowdPaint");
    buildBarrier(scene, crowd, levelIndex);
    // Later levels draw a bigger crowd.
    const int rows = levelIndex < 3 ? 1 : 2;
    const int perRow = 5 + levelIndex % 3;
    int n = 0;
    for (int row = 0; row < rows; ++row) {
        const float z = firstRowZ + rowDepth * static_cast<float>(row);
        const float rise = rowRise * static_cast<float>(row);
        makeShape(scene, "CrowdStand" + std::to_string(row + 1), &crowd, Shape::Cube,
                  {0, rise * 0.5f, z}, {2 * crowdHalfWidth + 1.2f, rise + 0.1f, rowDepth},
                  standColor);
        for (int i = 0; i < perRow; ++i, ++n) {
            const float across = static_cast<float>(i) / static_cast<float>(perRow - 1);
            // Rows sit staggered so the back row shows between the heads of the front one.
            const float x =
                -crowdHalfWidth + 2 * crowdHalfWidth * across + (row % 2 == 0 ? 0.0f : 0.25f);
            const int look = n * 7 + levelIndex * 3;
            const FigureLook figure{
                0.88f + 0.08f * static_cast<float>(look % 4),
                shirts[static_cast<std::size_t>((n + 2 * levelIndex) % shirts.size())],
                skins[static_cast<std::size_t>(look % skins.size())],
                hairs[static_cast<std::size_t>((look / 3) % hairs.size())],
                static_cast<Hair>((look + n) % 4)};
            SceneObject& member = buildFigure(
                scene, crowd, paint, "CrowdMember" + std::to_string(n + 1), {x, rise, z}, figure);
            member.addComponent<Animator>(crowdController())
                .setSpeed(0.85f + 0.08f * static_cast<float>(look % 5));
            member.addComponent<AudianceAnimation>();
            if (n == (levelIndex + 1) % perRow) {
                buildCutout(scene, member);
            }
        }
    }
    // The dancer stands in the aisle, on alternate sides from level to level.
    const float side = levelIndex % 2 == 0 ? 1.0f : -1.0f;
    buildDancer(scene, crowd, paint, {side * (crowdHalfWidth + 0.6f), 0, firstRowZ - 0.5f},
                shirts[static_cast<std::size_t>((levelIndex + 3) % shirts.size())]);
}

} // namespace brawn::content
