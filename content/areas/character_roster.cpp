/*
 * Puts the choosable characters on the fighter and builds the panel that picks between them. The
 * models are made first, then the roster that uses them, then a column of buttons on the training
 * screen and the question asked before an unlock. A tap passes the button's index to the panel's
 * chooser, so models, buttons, prices and names all have to keep the order of the roster's
 * characters. The scene must already hold the main camera and the "Game" object with its
 * UiManager.
 */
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
#include "content/screens/refusal_feedback.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "content/screens/unlock_question.h"
#include "game/common/amount_text.h"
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
// Button 0 stands 270 above the panel's middle, button 1 in the middle and button 2 270 below. A
// fourth would land at -540, outside a panel that reaches only 380 down.
constexpr float buttonSpacing = 270;
// Larger than the button by 13 on each side, which leaves a gold rim around the chosen one.
constexpr float frameSize = 196;

// Prepares the burst without playing it; the roster keeps it and starts it. It is placed once, at
// chest height where the fighter stands now, and hangs under the area, so it does not follow a
// walking fighter.
ParticleEffect& unlockBurst(Scene& scene, SceneObject& area, SceneObject& fighter) {
    SceneObject& o = scene.createObject("UnlockBurst", &area);
    o.transform().setPosition(fighter.transform().position() + Vec3(0, 1.4f, 0));
    o.transform().setEulerAngles({-90, 0, 0});
    ParticleEffect& burst = o.addComponent<ParticleEffect>();
    burst.playOnActivate = false;
    burst.duration = 0.4f;
    // With no steady rate, all 60 particles come from the single burst.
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
    // The handler keeps its own copies of the chooser reference and the index, as both parameters
    // are gone by the time of a tap.
    Button& button = makeRoundButton(scene, name, panel, rect, "", ink,
                                     [chooser, index] { chooser->SetUnlockChar(index); });
    answerRefusedTaps(button);
    SceneObject& o = button.object();
    // Trunks, head and hair overlap slightly: the trunks end at -26 and the head starts at -30, so
    // moving one alone can open a gap in the figure.
    makePicture(scene, name + "Trunks", o, UiRect::at({0.5f, 0.5f}, {0, -48}, {120, 44}),
                roundedSprite({120, 44}), look.trunks);
    makePicture(scene, name + "Head", o, UiRect::at({0.5f, 0.5f}, {0, 18}, {96, 96}), discSprite(),
                look.skin);
    if (look.hairStyle != HairStyle::Bald) {
        makePicture(scene, name + "Hair", o, UiRect::at({0.5f, 0.5f}, {0, 54}, {92, 34}),
                    roundedSprite({92, 34}), look.hair);
    }
    // The label is shifted 22 to the right to make room for the coin, and its top is 14 below the
    // button's edge.
    Text& priceLabel = makeText(scene, name + "Price", o,
                                UiRect::at({0.5f, 0.5f}, {22, -buttonSize * 0.5f - 44}, {150, 60}),
                                amountText(price, 4), 44, gold);
    outline(priceLabel);
    // The coin is a child of the label, so hiding the label hides both. Its right edge touches the
    // label's left edge at -75.
    makePicture(scene, name + "Coin", priceLabel.object(),
                UiRect::at({0.5f, 0.5f}, {-100, 0}, {50, 50}), coinSprite());
    // The boy is never sold: his price stays hidden from the start.
    priceLabel.object().setActive(price > 0);
    // The three lists grow together, unsold characters included, so one index finds a character's
    // button, label and price.
    out.buttons.emplace_back(o);
    out.priceLabels.emplace_back(priceLabel);
    out.prices.push_back(price);
    return button;
}

} // namespace

CharacterPanel buildCharacterRoster(Scene& scene, SceneObject& area, SceneObject& fighter) {
    PlayerScript& player = *fighter.getComponent<PlayerScript>();
    const RosterStyle style{
        .fists = FistMount::AimBone, .poses = trainingFighterController(), .punches = true};
    const std::vector<RosterModel> models = buildRosterModels(scene, fighter, style);
    // Until the roster hands the current character over, the boy holds its place.
    player.playerAnim = {models[0].animator};
    // The roster works on the models made above and gets the same style, so both steps agree on
    // how the fists and poses are set up.
    ChangePlayerData& roster = buildRoster(
        scene, area, models, &player, scene.findAny("Main Camera")->transform().position(), style);
    roster.blastpart = unlockBurst(scene, area, fighter);

    UiManager& ui = *scene.findAny("Game")->getComponent<UiManager>();
    // The panel hangs under the training screen and so disappears whenever that screen is switched
    // off.
    SceneObject& panel = makePanel(scene, "CharacterPanel", *ui.trainingUi,
                                   UiRect::at({1, 0.5f}, {-135, 120}, {230, 760}));
    ChangeCharUiYesBtn& chooser = panel.addComponent<ChangeCharUiYesBtn>();
    chooser.playerdata = roster;
    // The frame is made before the buttons, so that they come after it in the panel and are not
    // covered by it. It starts at the place of button 1.
    chooser.selectedFrame = makePicture(scene, "SelectedFrame", panel,
                                        UiRect::at({0.5f, 0.5f}, {0, 0}, Vec2(frameSize)),
                                        roundedSprite(Vec2(frameSize)), gold)
                                .transform();
    CharacterPanel out;
    Ref<ChangeCharUiYesBtn> choose(chooser);
    for (int i = 0; i < rosterSize; ++i) {
        const RosterCharacter& character = rosterCharacters()[static_cast<std::size_t>(i)];
        // Buttons are added in index order, so a position in this list is the same number that the
        // button's tap sends.
        chooser.allBtns.emplace_back(
            characterButton(scene, panel, i, character.look, choose, out, character.price)
                .transform());
    }
    std::vector<std::string> names;
    for (const RosterCharacter& character : rosterCharacters()) {
        names.emplace_back(character.name);
    }
    // The names are moved into the question, so the list must not be read afterwards.
    const UnlockQuestion question = buildUnlockQuestion(scene, area, choose, std::move(names));
    chooser.yesNoCanvas = question.canvas;
    chooser.yesBtn = question.yes;
    return out;
}

} // namespace brawn::content
