#include "content/areas/character_roster.h"

#include <array>
#include <memory>
#include <string>

#include "content/kit/character_model.h"
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "content/kit/sweat.h"
#include "content/kit/ui_kit.h"
#include "content/screens/refusal_feedback.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "content/screens/unlock_question.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "game/upgrades/change_char_ui_yes_btn.h"
#include "game/upgrades/change_player_data.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// The roster's other characters, built as the boy is and posed by his animation. Their arms
// are as long as his, so their guard misses the targets and their punch lands as his does.
struct RosterLook {
    CharacterLook body;
    Color tired;
    int price;
};

const std::array<RosterLook, 2> extraCharacters{{
    // Tall and lean, blue-skinned and bald, in black trunks with gold trim and white gloves.
    {{.name = "Blue",
      .skin = {0.33f, 0.52f, 0.95f, 1},
      .trunks = palette::charcoal,
      .trim = palette::gold,
      .gloves = palette::snow,
      .shoes = palette::charcoal,
      .hair = palette::charcoal,
      .hairStyle = HairStyle::Bald,
      .bulk = 0.9f,
      .height = 1.08f},
     {0.9f, 0.35f, 0.5f, 1},
     1000},
    // Short and stocky, orange-skinned with a red mohawk and a beard, in green trunks and
    // black gloves.
    {{.name = "Orange",
      .skin = {0.98f, 0.6f, 0.25f, 1},
      .trunks = palette::emerald,
      .trim = palette::snow,
      .gloves = palette::charcoal,
      .shoes = palette::charcoal,
      .hair = {0.6f, 0.15f, 0.05f, 1},
      .hairStyle = HairStyle::Mohawk,
      .beard = true,
      .scowl = true,
      .bulk = 1.2f,
      .height = 0.94f},
     {1.0f, 0.25f, 0.2f, 1},
     2500},
}};

// Where the panel stands: a column on the right edge, clear of the middle of the screen.
constexpr float buttonSize = 170;
constexpr float buttonSpacing = 270;
constexpr float frameSize = 196;

struct Character {
    SceneObject& model;
    Animator& animator;
    ParticleEffect& sweat;
    // The torso alone: the model passes its tint and its muscles on to the other skin parts.
    std::vector<Ref<SkinnedMeshRenderer>> torso;
};

// A character under the fighter, hidden until the roster shows it, with a punching volume of
// its own on the right fist, as the boy's.
Character buildCharacterModel(Scene& scene, SceneObject& fighter, const CharacterLook& look,
                              const Animator& poses) {
    SceneObject& root = scene.createObject(look.name + "Model", &fighter, false);
    const CharacterModel model = buildCharacter(scene, root, look, FistMount::AimBone);
    SceneObject& hit = scene.createObject("FistHit", &model.fistR);
    hit.setTag("punch");
    hit.addComponent<SphereCollider>(0.5f).setTrigger(true);
    ParticleEffect& sweat = makeSweat(scene, model.head);
    Animator& animator = root.addComponent<Animator>(poses.controller());
    return {root, animator, sweat, {Ref<SkinnedMeshRenderer>(model.torso)}};
}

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

// A character's button: a likeness of head and trunks, and (for those that are sold) its
// price below, with a coin.
Button& characterButton(Scene& scene, SceneObject& panel, int index, const CharacterLook& look,
                        Ref<ChangeCharUiYesBtn> chooser, CharacterPanel& out, int price) {
    const std::string name = "Character" + std::to_string(index);
    const UiRect rect = UiRect::at(
        {0.5f, 0.5f}, {0, buttonSpacing * (1.0f - static_cast<float>(index))}, Vec2(buttonSize));
    Button& button = makeRoundButton(scene, name, panel, rect, "", ink,
                                     [chooser, index] { chooser->SetUnlockChar(index); });
    answerRefusedTaps(button);
    SceneObject& o = button.object();
    makePicture(scene, name + "Trunks", o, UiRect::at({0.5f, 0.5f}, {0, -48}, {120, 44}),
                roundedSprite({120, 44}), look.trunks);
    makePicture(scene, name + "Head", o, UiRect::at({0.5f, 0.5f}, {0, 18}, {96, 96}), discSprite(),
                look.skin);
    if (look.hairStyle != HairStyle::Bald) {
        makePicture(scene, name + "Hair", o, UiRect::at({0.5f, 0.5f}, {0, 54}, {92, 34}),
                    roundedSprite({92, 34}), look.hair);
    }
    Text& priceLabel = makeText(scene, name + "Price", o,
                                UiRect::at({0.5f, 0.5f}, {22, -buttonSize * 0.5f - 44}, {150, 60}),
                                std::to_string(price), 44, gold);
    outline(priceLabel);
    makePicture(scene, name + "Coin", priceLabel.object(),
                UiRect::at({0.5f, 0.5f}, {-100, 0}, {50, 50}), coinSprite());
    // The boy is never sold: his price stays hidden from the start.
    priceLabel.object().setActive(price > 0);
    out.buttons.emplace_back(o);
    out.priceLabels.emplace_back(priceLabel);
    out.prices.push_back(price);
    return button;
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
        const Character c = buildCharacterModel(scene, fighter, look.body, boyAnimator);
        addCharacter(c.model, c.animator, look.tired, &c.sweat);
        (i == 0 ? roster.BlueforMat : roster.OrangeforMat) = c.torso;
        (i == 0 ? roster.blendShapesBlue : roster.blendShapesOrange) = c.torso;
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
    const CharacterLook boyLook{};
    const std::array<const CharacterLook*, 3> buttonLooks{&boyLook, &extraCharacters[0].body,
                                                          &extraCharacters[1].body};
    for (int i = 0; i < 3; ++i) {
        const int price = i == 0 ? 0 : extraCharacters[static_cast<std::size_t>(i - 1)].price;
        chooser.allBtns.emplace_back(characterButton(scene, panel, i,
                                                     *buttonLooks[static_cast<std::size_t>(i)],
                                                     choose, out, price)
                                         .transform());
    }
    std::vector<std::string> names{"Boy"};
    for (const RosterLook& look : extraCharacters) {
        names.push_back(look.body.name);
    }
    const UnlockQuestion question = buildUnlockQuestion(scene, area, choose, std::move(names));
    chooser.yesNoCanvas = question.canvas;
    chooser.yesBtn = question.yes;
    return out;
}

} // namespace brawn::content
