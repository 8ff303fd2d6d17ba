#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/areas/areas.h"
#include "content/areas/roster_models.h"
#include "content/areas/tattoo_catalogue.h"
#include "content/kit/area_look.h"
#include "content/kit/character_model.h"
#include "content/kit/character_pose.h"
#include "content/kit/props.h"
#include "content/kit/shapes.h"
#include "content/kit/skin_patch.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_parts.h"
#include "game/camera/camera_system.h"
#include "game/flow/stored_progress.h"
#include "game/tattoo/change_tatoo.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color stage{0.32f, 0.16f, 0.42f, 1};
constexpr Color curtain{0.62f, 0.06f, 0.12f, 1};
constexpr float curtainZ = 3.5f;
// The tattoo's picture covers this much of the chest (or back), around this point, in the
// torso's space: the design sits in the picture's upper middle, over the pecs.
constexpr Vec2 tattooAreaCentre{0, 0.5f};
constexpr Vec2 tattooAreaSize{0.95f, 0.95f};
// The stage stands in front of the camera, which sees the whole figure on it.
constexpr Vec3 showOffAt{0, 0.3f, -2.0f};
constexpr Vec3 showOffCameraAt{0, 3.2f, -7.5f};
// The preview's close look stands this far from the tattoo.
constexpr float closeUpDistance = 3.0f;
constexpr Vec2 previewButton{520, 150};
// The close look's two buttons side by side, and the panel that holds them.
constexpr Vec2 browseButton{440, 150};
constexpr Vec2 previewPanel{960, 150};

// The arms hang a little out from the body, a little in front.
Vec3 hanging(float side) {
    return {side * 0.25f, -1, 0.12f};
}

// Poses of the tattoo preview, by "point": 0 stands, 1 flexes both arms, 3 turns the chest to
// one side with one arm up. "player" stays for the show-off's own poses.
std::shared_ptr<const AnimatorController> previewController() {
    AnimatorControllerBuilder b("TattooPreview");
    b.intParameter("player");
    b.intParameter("point");
    b.boolParameter("blend");
    b.state("Show", 2.0f, true,
            [](PoseContext& pose) {
                for (float side : {-1.0f, 1.0f}) {
                    aimArm(pose, side < 0 ? "L" : "R", hanging(side), math::forward, 15);
                }
            })
        .state("Flex", 1.0f, true,
               [](PoseContext& pose) {
                   for (float side : {-1.0f, 1.0f}) {
                       aimArm(pose, side < 0 ? "L" : "R", {side, 0.15f, 0.05f}, math::up, 110);
                   }
               })
        .state("Side", 1.0f, true, [](PoseContext& pose) {
            pose.setEulerAngles("Hips", {0, 30, 0});
            aimArm(pose, "L", {-1, 0.15f, 0.05f}, math::up, 110);
            aimArm(pose, "R", hanging(1), math::forward, 40);
        });
    b.anyStateTransition("Show").when("point", Condition::Equals, 0);
    b.anyStateTransition("Flex").when("point", Condition::Equals, 1);
    b.anyStateTransition("Side").when("point", Condition::Equals, 3);
    return b.build();
}

std::shared_ptr<const AnimatorController> showOffController() {
    AnimatorControllerBuilder b("TattooShowOff");
    b.intParameter("player");
    // Set by the preview as it closes.
    b.boolParameter("blend");
    b.state("Stand", 2.0f, true,
            [](PoseContext& pose) {
                for (float side : {-1.0f, 1.0f}) {
                    aimArm(pose, side < 0 ? "L" : "R", hanging(side), math::forward, 15);
                }
            })
        .state(
            "Flex", 1.0f, true,
            [](PoseContext& pose) {
                const float pump = 8.0f * std::sin(pose.seconds() * 7.0f);
                for (float side : {-1.0f, 1.0f}) {
                    aimArm(pose, side < 0 ? "L" : "R", {side, 0.15f, 0.05f}, math::up, 105 + pump);
                }
            })
        .state("Cheer", 1.0f, true, [](PoseContext& pose) {
            const float wave = 12.0f * std::sin(pose.seconds() * 9.0f);
            for (float side : {-1.0f, 1.0f}) {
                aimArm(pose, side < 0 ? "L" : "R",
                       math::fromEuler({0, 0, side * (165 + side * wave)}) * -math::up,
                       math::forward, 20);
            }
            pose.setPosition("Pelvis", {0, 0.06f * std::abs(std::sin(pose.seconds() * 9.0f)), 0});
        });
    b.anyStateTransition("Flex").when("player", Condition::Equals, 8);
    b.anyStateTransition("Cheer").when("player", Condition::Equals, 9);
    return b.build();
}

// The latest tattoo on the side of the fighter that faced the camera while it was inked, on a
// patch of skin laid over the chest (or back) at the character's stored muscle size; the
// patch hangs from the torso, so it moves with it.
class WearLatestTattoo : public Component {
public:
    Ref<SceneObject> patch;
    Ref<SkinnedMeshRenderer> torso;
    Color skin{};

protected:
    void onCreated() override {
        const TattooDesign& design = tattooDesigns().at(
            static_cast<std::size_t>(tattooShownAt(prefs().getInt(keys::TattoIndex, 0))));
        torso->setBlendShapeWeight(0, static_cast<float>(storedMuscles(storedCharacter())));
        const bool showsBack = prefs().getInt(keys::FrontOrBack, 1) == 0;
        const Mat4 intoPatch =
            patch->transform().worldToLocal() * torso->transform().localToWorld();
        MeshRenderer& renderer = *patch->getComponent<MeshRenderer>();
        renderer.setMesh(skinPatch(*torso->mesh(), torso->blendShapeWeights(), intoPatch,
                                   {tattooAreaCentre, tattooAreaSize, showsBack}));
        renderer.sharedMaterial()->setMainTexture(tattooSkin(design, skin));
    }
};

// The tattoo preview of the shown character: its animator and tattoo patch, and every tattoo of
// the catalogue on its skin, the one it wears first; and, once the fighter is posed, the view
// of the tattoo that the preview flies the camera to.
class PreviewShownFighter : public Component {
public:
    Ref<ChangeTatoo> preview;
    // Per character, in roster order.
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<MeshRenderer>> patches;
    Ref<Transform> view;

protected:
    void onCreated() override {
        const auto shown = static_cast<std::size_t>(storedCharacter());
        ChangeTatoo& p = *preview;
        p.playerAnim = animators.at(shown);
        p.boyMaterial = patches.at(shown)->sharedMaterial();
        const Color skin = rosterCharacters().at(shown).look.skin;
        const std::vector<TattooDesign>& designs = tattooDesigns();
        const auto worn =
            static_cast<std::size_t>(tattooShownAt(prefs().getInt(keys::TattoIndex, 0)));
        p.tatoos.clear();
        for (std::size_t k = 0; k < designs.size(); ++k) {
            p.tatoos.push_back(tattooSkin(designs[(worn + k) % designs.size()], skin));
        }
    }

    void onFirstFrame() override {
        const MeshRenderer& patch = *patches.at(static_cast<std::size_t>(storedCharacter()));
        const Vec3 tattoo = patch.transform().transformPoint(patch.mesh()->bounds().center);
        const Vec3 camera = preview->mainCam->transform().position();
        const Vec3 at = tattoo + glm::normalize(camera - tattoo) * closeUpDistance;
        view->setPosition(at);
        view->setRotation(math::lookRotation(tattoo - at));
    }
};

// The preview's panel on the show-off screen: first a button for a close look at the new
// tattoo, then one that tries the other tattoos of the catalogue on and one that closes the
// close look (as the key T does, which also shows the panel again). Its second face shows
// once the first is used.
ChangeTatoo& buildTattooPreview(Scene& scene, SceneObject& area, SceneObject& canvas,
                                const std::vector<RosterModel>& models,
                                const std::vector<Ref<MeshRenderer>>& patches,
                                const std::shared_ptr<const AnimatorController>& showOff) {
    SceneObject& rig = scene.createObject("TattooPreview", &area);
    PreviewShownFighter& shown = rig.addComponent<PreviewShownFighter>();
    ChangeTatoo& preview = rig.addComponent<ChangeTatoo>();
    shown.preview = preview;
    for (const RosterModel& model : models) {
        shown.animators.emplace_back(model.animator);
    }
    shown.patches = patches;
    shown.view = scene.createObject("TattooViewCam", &area).transform();
    preview.controllersPlayer = {showOff, previewController()};
    preview.mainCam = *scene.findAny("Main Camera");
    preview.tatooCam = shown.view->object();

    SceneObject& panel = makePanel(scene, "TattooPreviewPanel", canvas,
                                   UiRect::at({0.5f, 0}, {0, 230}, previewPanel));
    Ref<ChangeTatoo> p(preview);
    const UiRect button = UiRect::at({0.5f, 0.5f}, {0, 0}, previewButton);
    makeRoundButton(scene, "LookAtTattoo",
                    makePanel(scene, "TattooPreviewStart", panel, UiRect::fill()), button,
                    "CLOSE UP", blue, [p] { p->ApplyTatoo(); });
    SceneObject& browse = makePanel(scene, "TattooPreviewBrowse", panel, UiRect::fill(), false);
    const float apart = (previewPanel.x - browseButton.x) / 2;
    makeRoundButton(scene, "NextTattoo", browse,
                    UiRect::at({0.5f, 0.5f}, {-apart, 0}, browseButton), "TRY NEXT", blue,
                    [p] { p->ChangingTatoo(); });
    makeRoundButton(scene, "ClosePreview", browse,
                    UiRect::at({0.5f, 0.5f}, {apart, 0}, browseButton), "DONE", green,
                    [p] { p->ClosePreview(); });
    preview.applyTatooUi = panel;
    return preview;
}

// The fighter on the show-off stage: every character's figure, each wearing the latest tattoo;
// the roster shows the current one. `patches` gets each character's tattoo patch.
std::vector<RosterModel> buildShowOffFighter(Scene& scene, SceneObject& area,
                                             const std::shared_ptr<const AnimatorController>& poses,
                                             std::vector<Ref<MeshRenderer>>& patches) {
    SceneObject& fighter = scene.createObject("TattooFighter", &area);
    fighter.transform().setLocalPosition(showOffAt);
    std::vector<RosterModel> models =
        buildRosterModels(scene, fighter, RosterStyle{.poses = poses});
    for (std::size_t n = 0; n < models.size(); ++n) {
        const RosterModel& model = models[n];
        SceneObject& patch = scene.createObject("TattooSkin", &model.body.torso.object());
        patches.emplace_back(patch.addComponent<MeshRenderer>(
            unitMesh(Shape::Quad), flatMaterial("TattooSkin", Color::white())));
        WearLatestTattoo& wear = model.root.addComponent<WearLatestTattoo>();
        wear.patch = patch;
        wear.torso = model.body.torso;
        wear.skin = rosterCharacters().at(n).look.skin;
    }
    return models;
}

// A studio for the show-off: a dark floor, red curtains with a golden ring lit behind the
// stage, and spotlights on the fighter.
void buildStudio(Scene& scene, SceneObject& area) {
    picture(
        scene, "StudioFloor", area, {0, 0, 0}, {40, 1, 40}, Vec3(0), 32,
        [](Vec2 p) {
            return tiles(p, Color{0.2f, 0.12f, 0.24f, 1}, Color{0.15f, 0.09f, 0.18f, 1});
        },
        Vec2(12));
    poster(scene, "StudioCurtain", area, {0, 4.5f, curtainZ}, {18, 9}, 128,
           [](Vec2 p) {
               const float fold = 0.5f + 0.5f * std::cos(p.x * 2 * std::numbers::pi_v<float>);
               return shade(curtain, 0.55f + 0.45f * fold);
           },
           {9, 1});
    SceneObject& ring =
        glowingShape(scene, "StudioRing", area, Shape::Cylinder,
                     {showOffAt.x, 2.6f, curtainZ - 0.1f}, {4.2f, 0.05f, 4.2f}, palette::gold);
    ring.transform().setLocalEulerAngles({90, 0, 0});
    makeShape(scene, "StudioRingInside", &ring, Shape::Cylinder, {0, -0.5f, 0}, {0.92f, 1, 0.92f},
              curtain);
    lightBeam(scene, area, "StudioSpotLeft", {-4.5f, 7, -1}, showOffAt, 1.3f,
              Color{1.0f, 0.9f, 0.7f, 0.12f});
    lightBeam(scene, area, "StudioSpotRight", {4.5f, 7, -1}, showOffAt, 1.3f,
              Color{1.0f, 0.6f, 0.9f, 0.12f});
    AreaLook& look = area.addComponent<AreaLook>();
    look.settings = skyAndAmbient({0.2f, 0.08f, 0.25f, 1}, {0.6f, 0.5f, 0.55f, 1});
    look.sunColor = Color{1.0f, 0.92f, 0.82f, 1};
    look.sunIntensity = 1.0f;
    look.sunDegrees = {40, -20, 0};
    look.placesCamera = true;
    look.cameraAt = showOffCameraAt;
    look.cameraLooksAt = showOffAt + Vec3(0, 1.3f, 2.0f);
    SceneObject& rim = scene.createObject("StudioRim", &area);
    rim.transform().setLocalEulerAngles({30, 160, 0});
    Light& light = rim.addComponent<Light>();
    light.color = Color{1.0f, 0.4f, 0.8f, 1};
    light.intensity = 0.6f;
}

SceneObject& buildStage(Scene& scene, SceneObject& area) {
    makeShape(scene, "ShowOffStep", &area, Shape::Cylinder, showOffAt + Vec3(0, -0.24f, 0),
              {3.6f, 0.12f, 3.6f}, palette::gold);
    makeShape(scene, "ShowOffStage", &area, Shape::Cylinder, showOffAt + Vec3(0, -0.15f, 0),
              {3.0f, 0.3f, 3.0f}, stage);
    SceneObject& confetti = scene.createObject("ShowOffConfetti", &area);
    confetti.transform().setLocalPosition(showOffAt + Vec3(0, 3.5f, 0));
    confetti.transform().setLocalEulerAngles({90, 0, 0});
    ParticleEffect& burst = confetti.addComponent<ParticleEffect>();
    burst.loop = true;
    burst.rate = 40;
    burst.startColor = gold;
    burst.startSize = 0.08f;
    burst.startLifetime = 1.6f;
    burst.startSpeed = 1.5f;
    burst.spreadAngle = 60;
    burst.gravityModifier = 0.2f;
    burst.material = flatMaterial("Confetti", gold);

    SceneObject& canvas = makeCanvas(scene, "TattooShowOffUi", 4);
    canvas.setParent(&area);
    outline(makeText(scene, "NewTattooText", canvas, UiRect::at({0.5f, 1}, {0, -460}, {1000, 160}),
                     "NEW TATTOO!", 110, gold));
    return canvas;
}

} // namespace

SceneObject& buildTattooArea(Scene& scene) {
    SceneObject& area = scene.createObject("TattooArea", nullptr, false);
    buildStudio(scene, area);
    SceneObject& canvas = buildStage(scene, area);
    const std::shared_ptr<const AnimatorController> showOff = showOffController();
    std::vector<Ref<MeshRenderer>> patches;
    const std::vector<RosterModel> models = buildShowOffFighter(scene, area, showOff, patches);

    SceneObject& rig = scene.createObject("TattooCameraSystem", &area);
    CameraSystem& cam = rig.addComponent<CameraSystem>();
    cam.isTatooLvl = true;
    cam.mainCamera = scene.findAny("Main Camera")->transform();
    // The roster, made after the mode camera so that it finds it, gives the camera the shown
    // character to pose.
    buildRoster(scene, area, models, nullptr, showOffCameraAt, RosterStyle{});
    // After the roster, so that the camera is in place when the preview takes its start.
    cam.tattooPreview = buildTattooPreview(scene, area, canvas, models, patches, showOff);
    return area;
}

} // namespace brawn::content
