/*
 * Builds the surroundings of one fight level as objects under the level's root, then hands
 * references to them to the game components that drive them later. buildRingside is the only
 * entry; the other functions each make one piece for it. Meshes, the face painting and the chest's
 * controller are kept in function-local statics, so later levels reuse them, while scene objects
 * and components are made anew on each call. Results arrive by event: the UiManager on the "Game"
 * object raises win or fail, and each level's listener passes it to that level's emoji selector if
 * it is active.
 */
#include "content/areas/ringside.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/areas/arena_backdrops.h"
#include "content/areas/crowd.h"
#include "content/areas/over_power_look.h"
#include "content/kit/built_once.h"
#include "content/kit/emoji_sprites.h"
#include "content/kit/face_mesh.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/fight/emoji_selector.h"
#include "game/fight/followers.h"
#include "game/fight/girl.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// The girl stands at the ringside, left of the fighters, and turns to watch them.
constexpr Vec3 girlSpot{-2.9f, -ringRaise, 0};
// Used twice, as the chest object's place and as the centre of its bounce clip, so both move
// together when this changes.
constexpr Vec3 chestAt{0, 1.42f, 0.08f};
// A head a little large for her, as cartoons draw it, so her face reads at the ringside.
constexpr Vec3 faceAt{0, 1.97f, 0.01f};
constexpr float faceSize = 0.5f;
// Applied to the girl's outermost object, so the body measurements here are before scaling: the
// face at 1.97 ends up 1.97 * 1.2 = 2.364 above her spot.
constexpr float girlScale = 1.2f;
constexpr Color girlSkin{0.98f, 0.82f, 0.72f, 1};
constexpr Color girlDress{0.9f, 0.2f, 0.45f, 1};
constexpr Color girlHair{0.95f, 0.78f, 0.3f, 1};

// The chest's small bounce while play runs.
std::shared_ptr<const AnimatorController> chestController() {
    static const auto controller =
        AnimatorControllerBuilder("GirlChest")
            .state("Bounce", 0.5f, true,
                   [](PoseContext& c) {
                       // The pose sets a whole position, not an offset, so chestAt has to be part
                       // of the sum or the chest would drop to the body's origin. The height
                       // swings between 1.405 and 1.435 around 1.42.
                       c.setPosition("", chestAt + Vec3(0, 0.015f * std::sin(tau * c.time()), 0));
                   })
            .build();
    return controller;
}

// The position is relative to the parent, so it also takes on the parent's scale and rotation.
SceneObject& part(Scene& scene, const std::string& name, SceneObject& parent, Vec3 position) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    return o;
}

// The girl looks the same in every level, so each of her meshes is built once per run.
MeshRenderer& drawn(Scene& scene, const std::string& name, SceneObject& parent,
                    const std::shared_ptr<Mesh>& mesh, Color color) {
    // The new object stays at its parent's origin. The body meshes are modelled in the body's own
    // coordinates, so they meet without further offsets; a mesh modelled around another point,
    // such as the ponytail, has to be moved by the caller.
    return scene.createObject(name, &parent)
        .addComponent<MeshRenderer>(mesh, flatMaterial(name, color));
}

// Long legs in heels under the skirt.
void buildGirlLegs(Scene& scene, SceneObject& body) {
    static const auto meshes = [] {
        MeshBuilder legs;
        // Kept apart from the legs because each drawn object takes a single colour.
        MeshBuilder heels;
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * 0.1f;
            // Thigh and shin share the knee point, so they join without a gap; change both when
            // moving it. The factors bring the legs slightly together going down: on the right
            // side x goes from 0.1 at the hip to 0.09 at the knee and 0.085 at the ankle.
            legs.capsule({x, 1.0f, 0}, {x * 0.9f, 0.55f, 0.01f}, 0.085f);
            legs.capsule({x * 0.9f, 0.55f, 0.01f}, {x * 0.85f, 0.14f, -0.01f}, 0.055f);
            heels.shape(Shape::Pebble, placed({x * 0.85f, 0.07f, 0.06f}, {0.12f, 0.1f, 0.25f}));
            heels.shape(Shape::Cylinder,
                        placed({x * 0.85f, 0.05f, -0.05f}, {0.035f, 0.1f, 0.035f}));
        }
        return std::pair{legs.build("GirlLegs"), heels.build("GirlHeels")};
    }();
    drawn(scene, "GirlLegs", body, meshes.first, girlSkin);
    drawn(scene, "GirlHeels", body, meshes.second, girlDress);
}

// A dress fitted at the waist, flaring to the knee.
void buildGirlDress(Scene& scene, SceneObject& body) {
    static const auto mesh = [] {
        MeshBuilder dress;
        // Each row is a height followed by the width and depth there, from the neckline down. The
        // zero-sized first and last rows close the dress at the top and under the hem; the waist
        // is the narrowest open row, 0.16 at height 1.28.
        dress.sweep(13, 14,
                    lathe({{1.62f, 0, 0},
                           {1.6f, 0.17f, 0.11f},
                           {1.45f, 0.2f, 0.13f},
                           {1.28f, 0.16f, 0.11f},
                           {1.15f, 0.19f, 0.13f},
                           {0.95f, 0.3f, 0.22f},
                           {0.72f, 0.38f, 0.3f},
                           {0.7f, 0.0f, 0.0f}},
                          2.2f));
        return dress.build("GirlDress");
    }();
    drawn(scene, "GirlDress", body, mesh, girlDress);
}

// Bare arms, hands on the hips.
void buildGirlArms(Scene& scene, SceneObject& body) {
    for (float side : {-1.0f, 1.0f}) {
        const char* name = side < 0 ? "GirlArmL" : "GirlArmR";
        // One store serves both arms, since a static in a loop is still a single object. The name
        // is the key, so the two sides need different names or the second arm would get the first
        // one's mesh.
        static BuiltOnce<std::shared_ptr<Mesh>> made;
        const std::shared_ptr<Mesh>& mesh = made.get(name, [side, name] {
            MeshBuilder arm;
            const Vec3 shoulder{side * 0.2f, 1.55f, 0};
            // The elbow goes out and back and the wrist returns toward the body, which bends the
            // arm. For side -1, x runs -0.2, -0.38, -0.21.
            const Vec3 elbow{side * 0.38f, 1.3f, -0.06f};
            const Vec3 wrist{side * 0.21f, 1.12f, 0.02f};
            arm.capsule(shoulder, elbow, 0.055f);
            arm.capsule(elbow, wrist, 0.045f);
            arm.shape(Shape::Pebble, placed(wrist, {0.09f, 0.11f, 0.07f}));
            return arm.build(name);
        });
        drawn(scene, name, body, mesh, girlSkin);
    }
}

// Yellow hair with a fringe and a ponytail behind.
void buildGirlHair(Scene& scene, SceneObject& body) {
    static const auto meshes = [] {
        MeshBuilder hair;
        hair.shape(Shape::Sphere, placed({0, 2.07f, -0.03f}, {0.56f, 0.46f, 0.56f}, {-18, 0, 0}));
        hair.shape(Shape::Sphere, placed({0, 1.9f, -0.14f}, {0.55f, 0.58f, 0.34f}));
        hair.shape(Shape::Sphere,
                   placed({0.03f, 2.13f, 0.13f}, {0.52f, 0.17f, 0.3f}, {-28, 0, -8}));
        MeshBuilder tail;
        // Modelled around its own tie point, from 0.05 above it to 0.5 below, unlike the rest of
        // the hair, so that the object's rotation swings it from where it is tied.
        tail.sweep(7, 10,
                   lathe({{0.05f, 0, 0},
                          {0.03f, 0.07f, 0.07f},
                          {-0.15f, 0.11f, 0.1f, -0.03f},
                          {-0.4f, 0.08f, 0.07f, -0.06f},
                          {-0.5f, 0, 0, -0.05f}}));
        return std::pair{hair.build("GirlHair"), tail.build("GirlPonytail")};
    }();
    drawn(scene, "GirlHair", body, meshes.first, girlHair);
    MeshRenderer& ponytail = drawn(scene, "GirlPonytail", body, meshes.second, girlHair);
    ponytail.transform().setLocalPosition({0, 2.17f, -0.28f});
    ponytail.transform().setLocalEulerAngles({-20, 0, 0});
}

// Three nested levels share the work: the spot holds place and scale, the body holds the turn, and
// the parts hang from the body so they follow both.
void buildGirl(Scene& scene, SceneObject& level, PlayerScript& fighter) {
    SceneObject& spot = part(scene, "Girl", level, girlSpot);
    spot.transform().setLocalScale(Vec3(girlScale));
    SceneObject& body = part(scene, "GirlBody", spot, {0, 0, 0});
    body.transform().setEulerAngles({-2, 90, 0});
    buildGirlLegs(scene, body);
    buildGirlDress(scene, body);
    buildGirlArms(scene, body);
    // The two shapes below hang from this object, so the one animated position moves them
    // together.
    SceneObject& chest = part(scene, "GirlChest", body, chestAt);
    for (float side : {-1.0f, 1.0f}) {
        makeShape(scene, side < 0 ? "GirlChestL" : "GirlChestR", &chest, Shape::Sphere,
                  {side * 0.085f, 0, 0.03f}, Vec3(0.19f), girlDress);
    }
    Animator& chestAnim = chest.addComponent<Animator>(chestController());

    static const auto neck = [] {
        MeshBuilder b;
        b.capsule({0, 1.58f, 0}, {0, 1.78f, 0}, 0.055f);
        return b.build("GirlNeck");
    }();
    drawn(scene, "GirlNeck", body, neck, girlSkin);
    SceneObject& face = part(scene, "GirlFace", body, faceAt);
    face.transform().setLocalScale(Vec3(faceSize));
    // One painting serves the girl of every level.
    static const std::shared_ptr<Texture> painted =
        faceTexture({girlSkin, Color{0.9f, 0.25f, 0.35f, 1}, Color{0.2f, 0.45f, 0.8f, 1},
                     palette::chestnut, Color{1.0f, 0.55f, 0.55f, 1}});
    // Only the painting is shared; the material is made for each girl.
    auto faceLook = std::make_shared<Material>("GirlFace");
    faceLook->setMainTexture(painted);
    SkinnedMeshRenderer& faceSkin = face.addComponent<SkinnedMeshRenderer>(faceMesh(), faceLook);
    buildGirlHair(scene, body);

    // The component sits on the fighter's object, not on the girl, and reaches her only through
    // these three references, so they are set once her parts exist.
    Girl& girl = fighter.object().addComponent<Girl>();
    girl.girl = body;
    girl.boobsAnim = chestAnim;
    girl.girlFaceBlendshape = faceSkin;
}

// Clip "n" pops the counter in, harder for a higher n.
std::shared_ptr<const AnimationClip> followerClip(int n) {
    // Even the hardest pop keeps the counter clear of its neighbours.
    const float overshoot = 0.05f + 0.015f * static_cast<float>(n);
    // The clip outlives this call, so the overshoot is captured by value.
    return std::make_shared<AnimationClip>(
        std::to_string(n), 0.6f, false, [overshoot](SceneObject& o, float t) {
            // The sine peaks at t = 0.5, where clip 1 reaches 1 + 0.065 = 1.065 and clip 10
            // reaches 1 + 0.2 = 1.2 times the panel's size.
            const float s = 1.0f + overshoot * std::sin(std::numbers::pi_v<float> * t);
            o.transform().setLocalScale(Vec3(s, s, 1));
        });
}

// A counter at the left of the screen under the settings and the caption, shown only while
// this level is open.
void buildFollowers(Scene& scene, SceneObject& level) {
    // Hanging the canvas from the level is what ties the counter's visibility to the level being
    // open.
    SceneObject& canvas = scene.createObject("FollowersCanvas", &level);
    canvas.addComponent<Canvas>().sortingOrder = 1;
    SceneObject& panel =
        makePanel(scene, "FollowersPanel", canvas, UiRect::at({0, 1}, {190, -430}, {300, 100}));
    Image& badge = makeImage(scene, "FollowersBadge", panel, UiRect::fill(),
                             Color{0.08f, 0.07f, 0.12f, 0.85f});
    makeRounded(badge, {300, 100});
    // The badge is decoration, so it must not catch taps meant for what lies behind it.
    badge.setRaycastTarget(false);
    makePicture(scene, "FollowersHeart", panel, UiRect::at({0, 0.5f}, {50, 0}, {60, 60}),
                discSprite(), Color{0.95f, 0.25f, 0.45f, 1});
    makeText(scene, "FollowersCaption", panel, UiRect::at({0.5f, 1}, {30, -25}, {210, 34}),
             "FOLLOWERS", 26);
    Text& amount = makeText(scene, "FollowersAmount", panel,
                            UiRect::at({0.5f, 0}, {30, 34}, {210, 56}), "", 48, gold);
    ClipPlayer& clips = panel.addComponent<ClipPlayer>();
    // The clips are named "1" to "10"; there is none for 0 or above 10, so whoever plays one by
    // name has to stay in that range.
    for (int n = 1; n <= 10; ++n) {
        clips.addClip(followerClip(n));
    }
    Followers& followers = panel.addComponent<Followers>();
    followers.followerAnim = clips;
    followers.amount = amount;
}

// Emoji rise over the crowd when a fight ends: happy ones for a win, sad ones for a loss.
void buildEmojiBurst(Scene& scene, SceneObject& level) {
    SceneObject& o = part(scene, "EmojiBurst", level, {0, 2.8f, 3.6f});
    o.transform().setLocalEulerAngles({-90, 0, 0});
    EmojiSelector& selector = o.addComponent<EmojiSelector>();
    selector.winEmoji = winEmojiSprites();
    selector.loseEmoji = loseEmojiSprites();
    selector.emojiMat = std::make_shared<Material>("EmojiMaterial");
    // Gives the material a texture before any result is known. This needs at least one win sprite,
    // as front() on an empty list is undefined.
    selector.emojiMat->setMainTexture(selector.winEmoji.front()->texture());

    ParticleEffect& burst = o.addComponent<ParticleEffect>();
    // Opening the level must not set the burst off; it waits for a result.
    burst.playOnActivate = false;
    burst.duration = 1.5f;
    burst.rate = 6;
    burst.burstCount = 10;
    burst.startSize = 0.5f;
    burst.startLifetime = 1.8f;
    burst.startSpeed = 2.5f;
    burst.gravityModifier = 0.15f;
    burst.spreadAngle = 40;
    burst.shapeRadius = 2.0f;
    // Selector and effect hold the same material object, so a texture the selector sets on it
    // shows on the particles. Giving the effect a copy would break that link.
    burst.material = selector.emojiMat;
    selector.emojiParticle = burst;

    // The "Game" object and its UiManager must exist before a level's ringside is built, because
    // both are used here without a check.
    UiManager& ui = *scene.findAny("Game")->getComponent<UiManager>();
    // The listeners stay with the UiManager and can be called long after this function returns, so
    // they hold a Ref, tested before each use, instead of the local reference.
    Ref<EmojiSelector> ref(selector);
    // Every level hears the result; only the open one shows it.
    const auto burstFor = [ref](bool win) {
        if (ref && ref->isActiveAndEnabled()) {
            ref->SelectEmoji(win);
        }
    };
    ui.win.addListener([burstFor] { burstFor(true); });
    ui.fail.addListener([burstFor] { burstFor(false); });
}

} // namespace

// Meant to run once per level: each call adds another Girl and over-power effect to the fighter's
// object and another pair of result listeners to the UiManager.
void buildRingside(Scene& scene, SceneObject& level, int levelIndex, PlayerScript& fighter,
                   const std::vector<RosterModel>& models) {
    buildGirl(scene, level, fighter);
    buildCrowd(scene, level, levelIndex);
    buildFollowers(scene, level);
    buildEmojiBurst(scene, level);
    // The level hands its fighter over here, so its over-power look is put on with the rest.
    buildOverPowerLook(scene, fighter, models);
}

} // namespace brawn::content
