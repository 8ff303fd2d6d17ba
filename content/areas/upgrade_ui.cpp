/*
 * Builds the training area's two upgrade buttons, the muscle-up screen and their particle effects,
 * and wires them to an UpgradeSystem that it adds to the "Game" object. A tap plays the click
 * sound and then calls PowerUpgrade or StaminaUpgrade through a Ref; the system in turn holds the
 * value and price labels of those buttons. The training screen must be built first, because both
 * buttons are placed from a spot found on it.
 */
#include "content/areas/upgrade_ui.h"

#include <string>

#include "content/areas/character_roster.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/refusal_feedback.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/camera/camera_system.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "game/training/training_objects.h"
#include "game/upgrades/enable_button.h"
#include "game/upgrades/upgrade_btn_properties.h"
#include "game/upgrades/upgrade_system.h"
#include "platform/core/scene.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color powerColor{0.93f, 0.45f, 0.12f, 1};
constexpr Color staminaColor{0.18f, 0.66f, 0.36f, 1};
// The upgrade buttons are wide, low and side by side above the Fight and Tattoo buttons.
constexpr Vec2 upgradeSize{420, 180};

// Makes an effect that waits to be played. Rate times duration gives `count`, and the burst is
// half of it: 30 sparks over 0.3 seconds is 100 a second with a burst of 15. `seconds` must not be
// zero, as it divides.
ParticleEffect& sparkle(Scene& scene, const std::string& name, SceneObject& area, Vec3 at,
                        Color color, int count, float seconds) {
    SceneObject& o = scene.createObject(name, &area);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({-90, 0, 0}); // the sparks rise around the fighter
    ParticleEffect& effect = o.addComponent<ParticleEffect>();
    effect.playOnActivate = false;
    effect.duration = seconds;
    effect.rate = static_cast<float>(count) / seconds;
    effect.burstCount = count / 2;
    effect.startColor = color;
    effect.startSize = 0.12f;
    effect.startLifetime = 1.1f;
    effect.startSpeed = 2.2f;
    effect.spreadAngle = 70;
    effect.shapeRadius = 0.6f;
    effect.gravityModifier = 0.15f;
    effect.material = flatMaterial(name, color);
    return effect;
}

// Refers to labels the scene holds, so that buildUpgradeUi can hand them to the UpgradeSystem once
// the button is made.
struct UpgradeButton {
    Text& value;
    Text& price;
};

// One upgrade: its name, its value in large figures and its price on a coin badge. The
// button speaks for the upgrade and greys out while the price is out of reach.
UpgradeButton upgradeButton(Scene& scene, const std::string& name, const std::string& caption,
                            SceneObject& parent, UiRect rect, Color color,
                            std::function<void()> buy, ParticleEffect& spark) {
    Button& button = makeRoundButton(
        scene, name + "Upgrade", parent, rect, "", color,
        [buy = std::move(buy)] {
            // The click sounds before the purchase runs, and the purchase still runs when there is
            // no AudioManager.
            if (AudioManager::Instance) {
                AudioManager::Instance->UpgradeButtonClick();
            }
            buy();
        },
        false);
    answerRefusedTaps(button);
    SceneObject& o = button.object();
    Text& captionLabel = makeText(scene, name + "Caption", o,
                                  UiRect::at({0.5f, 1}, {-70, -36}, {250, 56}), caption, 44);
    Text& value =
        makeText(scene, name + "Value", o, UiRect::at({0.5f, 0.5f}, {-70, -20}, {250, 96}), "", 84);
    Image& badge =
        makeRoundPanel(scene, name + "PriceBadge", o, UiRect::at({1, 0.5f}, {-78, 0}, {136, 152}),
                       Color{ink.r, ink.g, ink.b, 0.45f});
    // The badge covers part of the button, so it must not take the taps meant for the button.
    badge.setRaycastTarget(false);
    makePicture(scene, name + "Coin", badge.object(), UiRect::at({0.5f, 0.5f}, {0, 32}, {64, 64}),
                coinSprite());
    Text& price = makeText(scene, name + "Price", badge.object(),
                           UiRect::at({0.5f, 0.5f}, {0, -36}, {136, 60}), "", 42, gold);
    for (Text* label : {&captionLabel, &value, &price}) {
        outline(*label);
        drawOn(label->object(), o);
    }
    o.addComponent<CanvasGroup>();
    o.addComponent<EnableButton>();
    UpgradeBtnProperties& look = o.addComponent<UpgradeBtnProperties>();
    look.btn = button;
    look.levelTxt = value;
    look.coinTxt = price;
    look.coinParentObject = badge.object();
    look.myBtnParticle = spark;
    // The listener outlives this function, so it keeps a Ref by value. It is separate from the
    // callback above and learns nothing of what buy() did.
    Ref<UpgradeBtnProperties> shown(look);
    button.onClick.addListener([shown] { shown->PlayMyParticles(); });
    return {value, price};
}

// Band and title share one anchor and offset, so they must be moved together; the title is 20
// smaller each way to stay inside the band.
SceneObject& buildMuscleUpScreen(Scene& scene, SceneObject& area) {
    SceneObject& canvas = makeCanvas(scene, "MuscleUpUi", 4, false);
    canvas.setParent(&area);
    // Under the caption, on one line.
    makeRoundPanel(scene, "MuscleUpBand", canvas, UiRect::at({0.5f, 1}, {0, -480}, {900, 180}),
                   Color{ink.r, ink.g, ink.b, 0.8f})
        .setRaycastTarget(false);
    makeText(scene, "MuscleUpTitle", canvas, UiRect::at({0.5f, 1}, {0, -480}, {880, 160}),
             "MUSCLES UP!", 100, gold);
    return canvas;
}

} // namespace

UpgradeSystem& buildUpgradeUi(Scene& scene, SceneObject& area, SceneObject& fighter,
                              const CharacterPanel& characters) {
    // These lookups are dereferenced without a check: "Game" with its UiManager, the training
    // screen and its "PowerUpgradeSpot" must all exist by now.
    SceneObject& game = *scene.findAny("Game");
    UiManager& ui = *game.getComponent<UiManager>();
    UpgradeSystem& upgrades = game.addComponent<UpgradeSystem>();
    upgrades.trainingCamSys = area.getComponentInChildren<CameraSystem>(true);
    // Finds only a TrainingObjects already on the area, so the training row has to be built before
    // this call.
    upgrades.trainingMain = area.getComponent<TrainingObjects>();
    upgrades.trainingUi = ui.trainingUi;
    upgrades.muscleUpUi = buildMuscleUpScreen(scene, area);
    // Taken once, 1.6 above the fighter's position. The effects hang under the area, so they do
    // not follow the fighter if he moves later.
    const Vec3 chest = fighter.transform().position() + Vec3(0, 1.6f, 0);
    upgrades.muscleUpPart = sparkle(scene, "MuscleUpBurst", area, chest, gold, 120, 2.5f);

    // The Power button fills the place the tutorial points at; Stamina mirrors it.
    SceneObject& screen = *ui.trainingUi;
    SceneObject& spot = *screen.findChild("PowerUpgradeSpot");
    const RectTransform& spotRect = *spot.getComponent<RectTransform>();
    // Stamina takes the spot's anchor and offset but not its size. Negating x mirrors it about the
    // anchor: a spot at -230 would put Stamina at 230.
    UiRect staminaRect = UiRect::at(spotRect.anchorMin(), spotRect.anchoredPosition(), upgradeSize);
    staminaRect.position.x = -staminaRect.position.x;

    Ref<UpgradeSystem> system(upgrades);
    // Power is a child of the spot and sits at its centre, so it moves with the spot; Stamina is a
    // child of the screen and keeps the offset worked out above.
    const UpgradeButton power = upgradeButton(
        scene, "Power", "POWER", spot, UiRect::at({0.5f, 0.5f}, {0, 0}, upgradeSize), powerColor,
        [system] { system->PowerUpgrade(); },
        sparkle(scene, "PowerSparkle", area, chest, powerColor, 30, 0.3f));
    const UpgradeButton stamina = upgradeButton(
        scene, "Stamina", "STAMINA", screen, staminaRect, staminaColor,
        [system] { system->StaminaUpgrade(); },
        sparkle(scene, "StaminaSparkle", area, chest, staminaColor, 30, 0.3f));
    upgrades.upgradePowerTxt = {power.value};
    upgrades.upgradeStaminaTxt = {stamina.value};
    upgrades.upgradePowerCoinTxt = {power.price};
    upgrades.upgradeStaminaCoinTxt = {stamina.price};

    upgrades.playerUnlockBtn = characters.buttons;
    upgrades.playerUnlockCoinTxt = characters.priceLabels;
    upgrades.playerUnlockCoin = characters.prices;
    return upgrades;
}

} // namespace brawn::content
