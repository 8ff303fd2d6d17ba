/*
 * Builds what surrounds the fight in one level: the girl at the ringside, the crowd, the followers
 * counter and the emoji burst, and then dresses the fighter. buildSpectators calls one builder
 * after another; those written out here make their objects under the level, add the game component
 * that drives them and fill in its references. What happens later goes through these components:
 * the girl's sits on the fighter, the counter's on its panel, and the emoji selector is called
 * from the win and fail events of the UiManager.
 */
#include "content/areas/spectators.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/areas/crowd.h"
#include "content/areas/over_power_look.h"
#include "content/kit/emoji_sprites.h"
#include "content/kit/face_mesh.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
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
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr float tau = 2.0f * std::numbers::pi_v<float>;

// The girl stands at the ringside, left of the fighters, and turns to watch them.
constexpr Vec3 girlSpot{-2.9f, 0, 0};
// Read twice, as the chest's place in the body and as the middle of its bounce, so that the two
// stay the same.
constexpr Vec3 chestAt{0, 1.38f, 0.1f};
constexpr Color girlSkin{0.98f, 0.82f, 0.72f, 1};
constexpr Color girlDress{0.9f, 0.2f, 0.45f, 1};
constexpr Color girlHair{0.95f, 0.78f, 0.3f, 1};
constexpr Color eyeColor{0.1f, 0.12f, 0.2f, 1};
constexpr Color gold{1.0f, 0.82f, 0.2f, 1};

// The chest's small bounce while play runs.
std::shared_ptr<const AnimatorController> chestController() {
    // Made on the first call and shared by later ones, so the girls of all levels use one
    // controller.
    static const auto controller =
        AnimatorControllerBuilder("GirlChest")
            .state("Bounce", 0.5f, true,
                   [](PoseContext& c) {
                       // The position is the whole one within the body, hence chestAt in the sum.
                       // The sine makes one full turn as time() goes from 0 to 1, so the bounce
                       // starts and ends at chestAt, at most 0.015 away from it.
                       c.setPosition("", chestAt + Vec3(0, 0.015f * std::sin(tau * c.time()), 0));
                   })
            .build();
    return controller;
}

SceneObject& part(Scene& scene, const std::string& name, SceneObject& parent, Vec3 position) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    return o;
}

// The spot holds her place at the ringside and the body inside it holds her turn. Her shapes hang
// from the body, so they are laid out as if she looked along z, and they turn together.
void buildGirl(Scene& scene, SceneObject& level, PlayerScript& fighter) {
    SceneObject& spot = part(scene, "Girl", level, girlSpot);
    SceneObject& body = part(scene, "GirlBody", spot, {0, 0, 0});
    body.transform().setEulerAngles({-2, 90, 0});
    makeShape(scene, "GirlLegs", &body, Shape::Cylinder, {0, 0.45f, 0}, {0.34f, 0.9f, 0.28f},
              girlSkin);
    makeShape(scene, "GirlDress", &body, Shape::Cylinder, {0, 1.1f, 0}, {0.56f, 0.75f, 0.42f},
              girlDress);
    for (float side : {-1.0f, 1.0f}) {
        makeShape(scene, side < 0 ? "GirlArmL" : "GirlArmR", &body, Shape::Cylinder,
                  {side * 0.34f, 1.15f, 0}, {0.12f, 0.62f, 0.12f}, girlSkin);
    }
    // Both spheres hang from an object of their own, so the animator moves the pair by moving that
    // one.
    SceneObject& chest = part(scene, "GirlChest", body, chestAt);
    for (float side : {-1.0f, 1.0f}) {
        makeShape(scene, side < 0 ? "GirlChestL" : "GirlChestR", &chest, Shape::Sphere,
                  {side * 0.11f, 0, 0}, Vec3(0.22f), girlDress);
    }
    Animator& chestAnim = chest.addComponent<Animator>(chestController());

    SceneObject& face = part(scene, "GirlFace", body, {0, 1.88f, 0});
    // The scale also applies to the eyes hung from the face, so they are given in the face's
    // units: 0.14 to the side comes out as about 0.06, and a size of 0.1 as 0.042.
    face.transform().setLocalScale(Vec3(0.42f));
    SkinnedMeshRenderer& faceSkin =
        face.addComponent<SkinnedMeshRenderer>(faceMesh(), flatMaterial("GirlFace", girlSkin));
    for (float side : {-1.0f, 1.0f}) {
        makeShape(scene, side < 0 ? "GirlEyeL" : "GirlEyeR", &face, Shape::Sphere,
                  {side * 0.14f, 0.1f, 0.47f}, Vec3(0.1f), eyeColor);
    }
    makeShape(scene, "GirlHair", &body, Shape::Sphere, {0, 1.95f, -0.05f}, {0.46f, 0.4f, 0.44f},
              girlHair);
    makeShape(scene, "GirlPonytail", &body, Shape::Sphere, {0, 1.82f, -0.26f}, Vec3(0.2f),
              girlHair);

    // The component goes on the fighter's object, not on hers, so it reaches her through the
    // references set here.
    Girl& girl = fighter.object().addComponent<Girl>();
    girl.girl = body;
    girl.boobsAnim = chestAnim;
    girl.girlFaceBlendshape = faceSkin;
}

// Clip "n" pops the counter in, harder for a higher n.
std::shared_ptr<const AnimationClip> followerClip(int n) {
    // The peak is 1.14 times the size for n = 1 and 1.5 times for n = 10. The sine is zero at t =
    // 0 and t = 1 and largest at t = 0.5, so the counter swells and comes back to its own size.
    const float overshoot = 0.1f + 0.04f * static_cast<float>(n);
    return std::make_shared<AnimationClip>(
        std::to_string(n), 0.6f, false, [overshoot](SceneObject& o, float t) {
            const float s = 1.0f + overshoot * std::sin(std::numbers::pi_v<float> * t);
            o.transform().setLocalScale(Vec3(s, s, 1));
        });
}

// A counter at the top left of the screen, shown only while this level is open.
void buildFollowers(Scene& scene, SceneObject& level) {
    SceneObject& canvas = scene.createObject("FollowersCanvas", &level);
    canvas.addComponent<Canvas>().sortingOrder = 1;
    SceneObject& panel =
        makePanel(scene, "FollowersPanel", canvas, UiRect::at({0, 1}, {220, -90}, {360, 110}));
    makeImage(scene, "FollowersBadge", panel, UiRect::fill(), Color{0.08f, 0.07f, 0.12f, 0.8f})
        .setRaycastTarget(false);
    makeImage(scene, "FollowersHeart", panel, UiRect::at({0, 0.5f}, {55, 0}, {70, 70}),
              Color{0.95f, 0.25f, 0.45f, 1})
        .setRaycastTarget(false);
    makeText(scene, "FollowersCaption", panel, UiRect::at({0.5f, 1}, {35, -22}, {260, 36}),
             "FOLLOWERS", 28);
    Text& amount = makeText(scene, "FollowersAmount", panel,
                            UiRect::at({0.5f, 0}, {35, 40}, {260, 64}), "", 56, gold);
    // The player sits on the panel, the parent of the badge, the heart and both texts, so scaling
    // the panel takes them all along.
    ClipPlayer& clips = panel.addComponent<ClipPlayer>();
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
    // The material needs a texture from the start, so it takes the first happy emoji's; the list
    // must not be empty.
    selector.emojiMat->setMainTexture(selector.winEmoji.front()->texture());

    ParticleEffect& burst = o.addComponent<ParticleEffect>();
    // Opening the level must not set off a burst.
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
    // Effect and selector hold the same material, so a texture put on it through the selector
    // shows on the particles.
    burst.material = selector.emojiMat;
    selector.emojiParticle = burst;

    // The "Game" object and its UiManager must exist before a level is built.
    UiManager& ui = *scene.findAny("Game")->getComponent<UiManager>();
    Ref<EmojiSelector> ref(selector);
    // Every level hears the result; only the open one shows it.
    const auto burstFor = [ref](bool win) {
        // The listeners belong to the UiManager and can outlast this level, so the reference is
        // tested before it is used.
        if (ref && ref->isActiveAndEnabled()) {
            ref->SelectEmoji(win);
        }
    };
    ui.win.addListener([burstFor] { burstFor(true); });
    ui.fail.addListener([burstFor] { burstFor(false); });
}

} // namespace

// Called once for each level. Only the crowd depends on levelIndex; the girl and the over-power
// look need the fighter's object to exist already.
void buildSpectators(Scene& scene, SceneObject& level, int levelIndex, PlayerScript& fighter) {
    buildGirl(scene, level, fighter);
    buildCrowd(scene, level, levelIndex);
    buildFollowers(scene, level);
    buildEmojiBurst(scene, level);
    // The level hands its fighter over here, so its over-power look is put on with the rest.
    buildOverPowerLook(scene, fighter);
}

} // namespace brawn::content
