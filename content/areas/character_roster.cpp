#include "content/areas/character_roster.h"

#include <array>
#include <memory>
#include <string>

#include "content/kit/shapes.h"
#include "content/kit/swelling_mesh.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "game/upgrades/change_char_ui_yes_btn.h"
#include "game/upgrades/change_player_data.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// The boy's fist reaches 0.45 in guard and 1.15 in the punch, and the targets' volumes are
// centred on his shoulder height of 1.8: the others' shoulders stay close to that height and
// width, so their guard misses the targets and their punch lands as his does.
struct RosterLook {
    std::string name;
    Color skin;
    Color trunks;
    Color gloves;
    // Fully transparent for a bald head.
    Color hair;
    float shoulderHeight;
    float shoulderWidth;
    Vec3 torso;
    float torsoY;
    float headSize;
    float hipHeight;
    // The torso's size at full muscle, as a factor of its own.
    Vec3 swollen;
    Color tired;
    int price;
};

constexpr Color bald{0, 0, 0, 0};

const std::array<RosterLook, 2> extraCharacters{{
    // Tall and lean, blue-skinned, in black trunks and white gloves.
    {"Blue",
     {0.33f, 0.52f, 0.95f, 1},
     {0.1f, 0.1f, 0.12f, 1},
     {0.95f, 0.95f, 0.95f, 1},
     bald,
     1.92f,
     0.5f,
     {0.72f, 1.1f, 0.45f},
     1.55f,
     0.46f,
     1.15f,
     {1.3f, 1.05f, 1.4f},
     {0.9f, 0.35f, 0.5f, 1},
     1000},
    // Short and stocky, orange-skinned with red hair, in green trunks and black gloves.
    {"Orange",
     {0.98f, 0.6f, 0.25f, 1},
     {0.15f, 0.55f, 0.25f, 1},
     {0.12f, 0.12f, 0.12f, 1},
     {0.6f, 0.15f, 0.05f, 1},
     1.72f,
     0.64f,
     {1.05f, 0.85f, 0.6f},
     1.38f,
     0.56f,
     0.98f,
     {1.35f, 1.1f, 1.3f},
     {1.0f, 0.25f, 0.2f, 1},
     2500},
}};

// The boy's own look, for his button: bald, in blue trunks.
constexpr Color boySkin{0.93f, 0.72f, 0.56f, 1};
constexpr Color boyTrunks{0.15f, 0.25f, 0.75f, 1};
constexpr float guardReach = 0.45f;

// Where the panel stands: a column on the right edge, clear of the middle of the screen.
constexpr float buttonSize = 170;
constexpr float buttonSpacing = 270;
constexpr float frameSize = 206;

struct Character {
    SceneObject& model;
    Animator& animator;
    ParticleEffect& sweat;
    std::vector<Ref<SkinnedMeshRenderer>> skin;
    std::vector<Ref<SkinnedMeshRenderer>> muscles;
};

// White over a texture of the skin's colour, so the tired tint can move it and come back.
std::shared_ptr<Material> tintableSkin(const RosterLook& look) {
    auto texture = std::make_shared<Texture>(look.name + "Skin", 1, 1);
    texture->fill(look.skin);
    auto material = std::make_shared<Material>(look.name + "Skin");
    material->setMainTexture(std::move(texture));
    return material;
}

SceneObject& place(Scene& scene, const std::string& name, SceneObject& parent, Vec3 position,
                   Vec3 size) {
    SceneObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(size);
    return o;
}

class CharacterBuilder {
public:
    CharacterBuilder(Scene& scene, const RosterLook& look)
        : scene_(scene), look_(look), skin_(tintableSkin(look)) {}

    Character build(SceneObject& fighter, const Animator& poses) {
        SceneObject& model = scene_.createObject(look_.name + "Model", &fighter, false);
        SceneObject& body = scene_.createObject("Body", &model);
        SkinnedMeshRenderer& torso = skinPart(
            "Torso", body, swellingMesh(look_.name + "Torso", Shape::Cube, Vec3(1), look_.swollen),
            {0, look_.torsoY, 0}, look_.torso);
        muscles_.emplace_back(torso);
        const float torsoBottom = look_.torsoY - look_.torso.y * 0.5f;
        makeShape(scene_, "Trunks", &body, Shape::Cube, {0, torsoBottom + 0.02f, 0},
                  {look_.torso.x * 1.08f, 0.4f, look_.torso.z * 1.12f}, look_.trunks);
        const float headY = look_.torsoY + look_.torso.y * 0.5f + look_.headSize * 0.45f;
        SceneObject& head =
            skinPart("Head", body, unitMesh(Shape::Sphere), {0, headY, 0.02f}, Vec3(look_.headSize))
                .object();
        if (look_.hair.a > 0) {
            makeShape(scene_, "Hair", &head, Shape::Sphere, {0, 0.3f, -0.05f}, {1.02f, 0.5f, 1.0f},
                      look_.hair);
        }
        SceneObject& fist = arm(body, "R", look_.shoulderWidth);
        // The punching volume has an object of its own, as the boy's does.
        SceneObject& hit = scene_.createObject("FistHit", &fist);
        hit.setTag("punch");
        hit.addComponent<SphereCollider>(0.5f).setTrigger(true);
        arm(body, "L", -look_.shoulderWidth);
        leg(model, "R", 0.24f);
        leg(model, "L", -0.24f);
        ParticleEffect& sweat = sweatOn(head);
        Animator& animator = model.addComponent<Animator>(poses.controller());
        return {model, animator, sweat, skinParts_, muscles_};
    }

private:
    SkinnedMeshRenderer& skinPart(const std::string& name, SceneObject& parent,
                                  std::shared_ptr<Mesh> mesh, Vec3 position, Vec3 size) {
        SceneObject& o = place(scene_, name, parent, position, size);
        SkinnedMeshRenderer& renderer = o.addComponent<SkinnedMeshRenderer>(std::move(mesh));
        renderer.setSharedMaterial(skin_);
        skinParts_.emplace_back(renderer);
        return renderer;
    }

    // The shoulder swells with the torso; returns the fist.
    SceneObject& arm(SceneObject& body, const std::string& side, float x) {
        SceneObject& arm = scene_.createObject("Arm" + side, &body);
        arm.transform().setLocalPosition({x, look_.shoulderHeight, 0});
        muscles_.emplace_back(
            skinPart("Shoulder" + side, arm,
                     swellingMesh(look_.name + "Shoulder", Shape::Sphere, Vec3(1), Vec3(1.45f)),
                     {0, 0, 0}, Vec3(0.36f)));
        skinPart("Forearm" + side, arm, unitMesh(Shape::Cube), {0, 0, guardReach * 0.5f},
                 {0.24f, 0.24f, guardReach});
        return makeShape(scene_, "Fist" + side, &arm, Shape::Sphere, {0, 0, guardReach},
                         Vec3(0.32f), look_.gloves);
    }

    void leg(SceneObject& model, const std::string& side, float x) {
        SceneObject& hip = scene_.createObject("Leg" + side, &model);
        const float h = look_.hipHeight;
        hip.transform().setLocalPosition({x * look_.torso.x / 0.85f, h, 0});
        skinPart("Thigh" + side, hip, unitMesh(Shape::Cube), {0, -h * 0.5f, 0},
                 {0.3f, h - 0.05f, 0.32f});
        makeShape(scene_, "Shoe" + side, &hip, Shape::Cube, {0, -h + 0.05f, 0.08f},
                  {0.32f, 0.12f, 0.45f}, look_.trunks);
    }

    ParticleEffect& sweatOn(SceneObject& head) {
        SceneObject& drops = scene_.createObject("Sweat", &head);
        drops.transform().setLocalPosition({0, 0.8f, 0});
        drops.transform().setLocalEulerAngles({-90, 0, 0});
        ParticleEffect& sweat = drops.addComponent<ParticleEffect>();
        sweat.playOnActivate = false;
        sweat.rate = 12;
        sweat.startColor = Color{0.6f, 0.8f, 1, 0.9f};
        sweat.startSize = 0.07f;
        sweat.startLifetime = 0.6f;
        sweat.startSpeed = 1.5f;
        sweat.gravityModifier = 0.6f;
        sweat.spreadAngle = 60;
        sweat.material = flatMaterial("Sweat", sweat.startColor);
        return sweat;
    }

    Scene& scene_;
    const RosterLook& look_;
    std::shared_ptr<Material> skin_;
    std::vector<Ref<SkinnedMeshRenderer>> skinParts_;
    std::vector<Ref<SkinnedMeshRenderer>> muscles_;
};

// Everything the training fighter's builder hung under the fighter becomes the boy's model,
// so the roster can hide him while another character trains.
SceneObject& wrapBoy(Scene& scene, SceneObject& fighter) {
    std::vector<SceneObject*> parts;
    for (std::size_t i = 0; i < fighter.childCount(); ++i) {
        parts.push_back(&fighter.child(i));
    }
    SceneObject& boy = scene.createObject("BoyModel", &fighter);
    for (SceneObject* part : parts) {
        part->setParent(&boy, false);
    }
    return boy;
}

ParticleEffect& unlockBurst(Scene& scene, SceneObject& area, SceneObject& fighter) {
    SceneObject& o = scene.createObject("UnlockBurst", &area);
    o.transform().setPosition(fighter.transform().position() + Vec3(0, 1.4f, 0));
    o.transform().setEulerAngles({-90, 0, 0});
    ParticleEffect& burst = o.addComponent<ParticleEffect>();
    burst.playOnActivate = false;
    burst.duration = 0.4f;
    burst.rate = 0;
    burst.burstCount = 60;
    burst.startColor = gold;
    burst.startSize = 0.14f;
    burst.startLifetime = 1.0f;
    burst.startSpeed = 4.0f;
    burst.spreadAngle = 180;
    burst.gravityModifier = 0.4f;
    burst.shapeRadius = 0.4f;
    burst.material = flatMaterial("UnlockBurst", gold);
    return burst;
}

struct ButtonLook {
    Color skin;
    Color trunks;
    Color hair;
};

// A character's button: a likeness of head and trunks, and (for those that are sold) its
// price below, with a coin.
Button& characterButton(Scene& scene, SceneObject& panel, int index, const ButtonLook& look,
                        Ref<ChangeCharUiYesBtn> chooser, CharacterPanel& out, int price) {
    const std::string name = "Character" + std::to_string(index);
    const UiRect rect = UiRect::at(
        {0.5f, 0.5f}, {0, buttonSpacing * (1.0f - static_cast<float>(index))}, Vec2(buttonSize));
    Button& button = makeRoundButton(scene, name, panel, rect, "", ink,
                                     [chooser, index] { chooser->SetUnlockChar(index); });
    SceneObject& o = button.object();
    makePicture(scene, name + "Trunks", o, UiRect::at({0.5f, 0.5f}, {0, -48}, {120, 44}),
                roundedSprite({120, 44}), look.trunks);
    makePicture(scene, name + "Head", o, UiRect::at({0.5f, 0.5f}, {0, 18}, {96, 96}), discSprite(),
                look.skin);
    if (look.hair.a > 0) {
        makePicture(scene, name + "Hair", o, UiRect::at({0.5f, 0.5f}, {0, 54}, {92, 34}),
                    roundedSprite({92, 34}), look.hair);
    }
    Text& priceLabel = makeText(scene, name + "Price", o,
                                UiRect::at({0.5f, 0.5f}, {22, -buttonSize * 0.5f - 34}, {150, 60}),
                                std::to_string(price), 48, gold);
    makePicture(scene, name + "Coin", priceLabel.object(),
                UiRect::at({0.5f, 0.5f}, {-100, 0}, {50, 50}), coinSprite());
    // The boy is never sold: his price stays hidden from the start.
    priceLabel.object().setActive(price > 0);
    out.buttons.emplace_back(o);
    out.priceLabels.emplace_back(priceLabel);
    out.prices.push_back(price);
    return button;
}

struct Confirmation {
    SceneObject& canvas;
    Button& yes;
};

// Asks before a character is bought; either answer closes it.
Confirmation buildConfirmation(Scene& scene, SceneObject& area) {
    SceneObject& canvas = makeCanvas(scene, "CharacterYesNo", 8, false);
    canvas.setParent(&area);
    // Takes every touch while it is open.
    makeImage(scene, "CharacterYesNoShade", canvas, UiRect::fill(), Color{0, 0, 0, 0.55f});
    SceneObject& dialog = makeRoundPanel(scene, "CharacterYesNoPanel", canvas,
                                         UiRect::at({0.5f, 0.5f}, {0, 0}, {820, 520}),
                                         Color{ink.r, ink.g, ink.b, 0.95f})
                              .object();
    makeText(scene, "CharacterYesNoTitle", dialog, UiRect::at({0.5f, 1}, {0, -120}, {760, 160}),
             "UNLOCK THIS FIGHTER?", 66, gold);
    Ref<SceneObject> screen(canvas);
    auto close = [screen] { screen->setActive(false); };
    Button& yes =
        makeRoundButton(scene, "CharacterYes", dialog,
                        UiRect::at({0.5f, 0}, {-185, 120}, {320, 150}), "YES", green, close);
    makeRoundButton(scene, "CharacterNo", dialog, UiRect::at({0.5f, 0}, {185, 120}, {320, 150}),
                    "NO", red, close);
    return {canvas, yes};
}

} // namespace

CharacterPanel buildCharacterRoster(Scene& scene, SceneObject& area, SceneObject& fighter) {
    PlayerScript& player = *fighter.getComponent<PlayerScript>();
    Animator& boyAnimator = *fighter.getComponent<Animator>();
    SceneObject& boy = wrapBoy(scene, fighter);

    SceneObject& rosterObject = scene.createObject("CharacterRoster", &area);
    ChangePlayerData& roster = rosterObject.addComponent<ChangePlayerData>();
    const Vec3 cameraStart = scene.findAny("Main Camera")->transform().position();
    auto addCharacter = [&](SceneObject& model, Animator& animator, Color tired,
                            ParticleEffect* sweat) {
        roster.players.emplace_back(model);
        roster.BarBg.push_back(player.BarBg);
        roster.staminaBar.push_back(player.staminaBar);
        roster.followStaminaBar.push_back(player.followStaminaBar);
        roster.colorTiered.push_back(tired);
        roster.sweatingPart.emplace_back(sweat);
        roster.playerAnim.emplace_back(animator);
        roster.headCollider.emplace_back();
        roster.cameraPos.push_back(cameraStart);
    };
    addCharacter(boy, boyAnimator, player.colorTiered, player.sweatingPart.get());
    roster.boyforMat = player.boyforMat;
    for (const Ref<SkinnedMeshRenderer>& body : player.boyforMat) {
        if (body && body->blendShapeCount() > 0) {
            roster.blendShapesBoy.push_back(body);
        }
    }
    for (std::size_t i = 0; i < extraCharacters.size(); ++i) {
        const RosterLook& look = extraCharacters[i];
        Character c = CharacterBuilder(scene, look).build(fighter, boyAnimator);
        addCharacter(c.model, c.animator, look.tired, &c.sweat);
        (i == 0 ? roster.BlueforMat : roster.OrangeforMat) = c.skin;
        (i == 0 ? roster.blendShapesBlue : roster.blendShapesOrange) = c.muscles;
    }
    roster.blastpart = unlockBurst(scene, area, fighter);

    UiManager& ui = *scene.findAny("Game")->getComponent<UiManager>();
    SceneObject& panel = makePanel(scene, "CharacterPanel", *ui.trainingUi,
                                   UiRect::at({1, 0.5f}, {-135, 120}, {230, 760}));
    ChangeCharUiYesBtn& chooser = panel.addComponent<ChangeCharUiYesBtn>();
    chooser.playerdata = roster;
    chooser.selectedFrame = makePicture(scene, "SelectedFrame", panel,
                                        UiRect::at({0.5f, 0.5f}, {0, 0}, Vec2(frameSize)),
                                        roundedSprite(Vec2(frameSize)), gold)
                                .transform();
    CharacterPanel out;
    Ref<ChangeCharUiYesBtn> choose(chooser);
    const std::array<ButtonLook, 3> buttonLooks{{
        {boySkin, boyTrunks, bald},
        {extraCharacters[0].skin, extraCharacters[0].trunks, extraCharacters[0].hair},
        {extraCharacters[1].skin, extraCharacters[1].trunks, extraCharacters[1].hair},
    }};
    for (int i = 0; i < 3; ++i) {
        const int price = i == 0 ? 0 : extraCharacters[static_cast<std::size_t>(i - 1)].price;
        chooser.allBtns.emplace_back(characterButton(scene, panel, i,
                                                     buttonLooks[static_cast<std::size_t>(i)],
                                                     choose, out, price)
                                         .transform());
    }
    const Confirmation confirmation = buildConfirmation(scene, area);
    chooser.yesNoCanvas = confirmation.canvas;
    chooser.yesBtn = confirmation.yes;
    return out;
}

} // namespace brawn::content
