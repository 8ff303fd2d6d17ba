#include "content/areas/character_roster.h"

#include <array>
#include <memory>
#include <string>

#include "content/areas/roster_models.h"
#include "content/areas/training_fighter.h"
#include "content/kit/character_model.h"
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "game/upgrades/change_char_ui_yes_btn.h"
#include "game/upgrades/change_player_data.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// Where the panel stands: a column on the right edge, clear of the middle of the screen.
constexpr float buttonSize = 170;
constexpr float buttonSpacing = 270;
constexpr float frameSize = 206;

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
    const RosterStyle style{
        .fists = FistMount::AimBone, .poses = trainingFighterController(), .punches = true};
    const std::vector<RosterModel> models = buildRosterModels(scene, fighter, style);
    // Until the roster hands the current character over, the boy holds its place.
    player.playerAnim = {models[0].animator};
    ChangePlayerData& roster = buildRoster(
        scene, area, models, &player, scene.findAny("Main Camera")->transform().position(), style);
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
    for (int i = 0; i < rosterSize; ++i) {
        const RosterCharacter& character = rosterCharacters()[static_cast<std::size_t>(i)];
        chooser.allBtns.emplace_back(
            characterButton(scene, panel, i, character.look, choose, out, character.price)
                .transform());
    }
    const Confirmation confirmation = buildConfirmation(scene, area);
    chooser.yesNoCanvas = confirmation.canvas;
    chooser.yesBtn = confirmation.yes;
    return out;
}

} // namespace brawn::content
