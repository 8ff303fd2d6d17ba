#include <array>
#include <memory>
#include <string>

#include "content/areas/areas.h"
#include "content/areas/arena.h"
#include "content/areas/fighters.h"
#include "content/areas/ringside.h"
#include "content/areas/roster_models.h"
#include "content/kit/character_model.h"
#include "content/kit/shapes.h"
#include "content/kit/ui_kit.h"
#include "content/screens/screen_parts.h"
#include "content/screens/stamina_bar.h"
#include "game/fight/bot_level.h"
#include "game/fight/player_animation.h"
#include "game/fight/player_level_txt.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// Balance of the push, measured with `brawn balance` (README). The score starts at 50 and a
// fight needs 50 points either way; the opponent takes 1 point per push, 5 pushes a second at
// level 1 and 3 more per level, 92 at level 30. A scoring tap gives 16 points and costs 20 of
// the 100 stamina, so a full tank is five taps and every Stamina upgrade adds one. At 8 taps a
// second a burst outscores the opponent up to 128 pushes a second (level 42). 16 is the least
// score with which the tank that bursts at 8 taps a second need grows by at most a tap a level
// up to level 30 (with 14 or 15 it grows by two at the top), so the coins needed never step up
// by more than one purchase: such bursts win levels 1-19 without upgrades and need 4 Stamina
// upgrades at level 30; slower tappers need them sooner. Stamina comes back 1 s after the last
// counted tap and refills a tank in under half a second: fast enough that even a player who
// never pauses scores now and then (a tap at 12 a second finds the 20 it needs), slow enough
// that bursts are worth it. A tap fills the power bar by 6, so over-power (at every third level)
// needs a tank of 18 taps at the bar's first size and 3 more taps for every Power upgrade: a
// reward for a big tank, out of reach of the tanks the levels need.
constexpr int pointPerTap = 16;
constexpr float staminaPerTap = 20;
constexpr float powerPerTap = 6;
constexpr float refillDelay = 1.0f;
constexpr float barCyclesPerSecond = 252;

constexpr Color powerLow{1.0f, 0.62f, 0.1f, 1};
constexpr Color powerHigh{1.0f, 0.16f, 0.08f, 1};

// The fighters stand where the win and loss bursts go off, far enough apart that bent arms
// put each one's gloves on the other's chest without reaching through it.
constexpr Vec3 arenaCentre{1.4f, 0, 1.12f};
constexpr Vec3 fighterSpot{0, 0, -1.0f};

struct Opponent {
    CharacterLook look;
    Vec3 spot;
    float yaw;
};

CharacterLook opponentLook(Color skin, Color trunks, Color hair, HairStyle style, float bulk,
                           float muscles) {
    CharacterLook look;
    look.name = "Opponent";
    look.skin = skin;
    look.trunks = trunks;
    look.hair = hair;
    look.hairStyle = style;
    look.bulk = bulk;
    look.muscles = muscles;
    look.scale = arenaScale;
    look.scowl = true;
    return look;
}

// Every level's opponent is a little bigger than the last and stands a little differently.
const std::array<Opponent, fightLevelCount> opponents{{
    {opponentLook(palette::bronze, palette::scarlet, palette::ink, HairStyle::Buzz, 0.95f, 0),
     {-0.03f, 0, 1.0f},
     180},
    {opponentLook(palette::peach, palette::emerald, palette::blonde, HairStyle::Quiff, 1.0f, 25),
     {0.04f, 0, 1.02f},
     176},
    {opponentLook(palette::tan, palette::tangerine, palette::blonde, HairStyle::Spikes, 1.05f, 45),
     {-0.1f, 0, 1.05f},
     184},
    {opponentLook(palette::umber, palette::violet, palette::ink, HairStyle::Bald, 1.12f, 65),
     {0.08f, 0, 1.04f},
     178},
    {opponentLook(palette::peach, palette::gold, palette::scarlet, HairStyle::Mohawk, 1.15f, 80),
     {-0.06f, 0, 1.08f},
     182},
    {opponentLook(palette::bronze, palette::charcoal, palette::ink, HairStyle::Bald, 1.22f, 100),
     {0, 0, 1.1f},
     180},
}};

Image& makeBarImage(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                    Color color, Image::FillMethod method, float fill) {
    Image& image = makeImage(scene, name, parent, rect, color);
    image.setType(Image::Type::Filled);
    image.setFillMethod(method);
    image.setFillAmount(fill);
    image.setRaycastTarget(false); // taps go through to the tap control below
    return image;
}

UiRect inset(float border) {
    UiRect r = UiRect::fill();
    r.size = {-2 * border, -2 * border};
    return r;
}

// The power bar belongs to the controller and serves every fighter of the game, so it is
// made once, on a screen of its own; at 0 power both images are see-through.
void buildPowerBar(Scene& scene, UiManager& ui) {
    if (ui.powerBar) {
        return;
    }
    SceneObject& canvas = makeCanvas(scene, "PowerBarCanvas", 1);
    // Down the left edge, under the over-power indicator and clear of the stamina bar.
    Image& bg = makeImage(scene, "PowerBarBg", canvas, UiRect::at({0, 0.5f}, {90, -140}, {84, 640}),
                          Color{1, 1, 1, 0});
    bg.setRaycastTarget(false);
    ui.powerBarBg = bg;
    ui.powerBar = makeBarImage(scene, "PowerBar", bg.object(), inset(10), powerLow,
                               Image::FillMethod::Vertical, 0);
}

// A burst of dust over the winner of a fight.
SceneObject& cloudBlast(Scene& scene, SceneObject* parent) {
    SceneObject& o = scene.createObject("CloudBlast", parent);
    ParticleEffect& cloud = o.addComponent<ParticleEffect>();
    cloud.playOnActivate = false;
    cloud.destroyWhenDone = true;
    cloud.duration = 0.4f;
    cloud.rate = 0;
    cloud.burstCount = 40;
    cloud.startColor = {0.92f, 0.9f, 0.86f, 0.9f};
    cloud.startSize = 0.5f;
    cloud.startLifetime = 1.1f;
    cloud.startSpeed = 2.5f;
    cloud.spreadAngle = 180;
    cloud.shapeRadius = 0.3f;
    cloud.material = flatMaterial("CloudBlast", cloud.startColor);
    return o;
}

// A disc on the floor that slides toward whoever is losing ground.
Animator& buildPushMarker(Scene& scene, SceneObject& level) {
    SceneObject& marker = makeShape(scene, "PushMarker", &level, Shape::Cylinder, {0, 0.03f, 0},
                                    {0.5f, 0.04f, 0.5f}, gold);
    static const auto controller =
        AnimatorControllerBuilder("PushMarker")
            .intParameter("point", 50)
            .intParameter("result")
            .state(
                "Follow", 1.0f, true,
                [](PoseContext& c) {
                    const float share = static_cast<float>(c.getInteger("point")) / 100.0f;
                    c.setPosition("", {0, 0.03f, math::lerp(fighterSpot.z, -fighterSpot.z, share)});
                })
            .build();
    return marker.addComponent<Animator>(controller);
}

} // namespace

SceneObject& buildFightLevel(Scene& scene, int index) {
    UiManager& ui = *scene.findAny("Game")->getComponent<UiManager>();
    buildPowerBar(scene, ui);
    const Opponent& opponent = opponents.at(static_cast<std::size_t>(index));

    SceneObject& level =
        scene.createObject("FightLevel" + std::to_string(index + 1), nullptr, false);
    level.transform().setPosition(arenaCentre);
    buildArena(scene, level, arenaLook(index));

    Animator& opponentAnim =
        buildOpponentFighter(scene, level, opponent.spot, opponent.yaw, opponent.look);
    SceneObject& opponentHud = scene.createObject("OpponentHud", &opponentAnim.object());
    opponentHud.addComponent<Canvas>().sortingOrder = 1;
    // Below the caption, over the opponent's side of the ring.
    Text& opponentLevel = makeText(scene, "OpponentLevel", opponentHud,
                                   UiRect::at({0.5f, 1}, {160, -440}, {300, 90}), "", 72, gold);
    outline(opponentLevel);
    opponentLevel.object().addComponent<BotLevel>();

    SceneObject& root = scene.createObject("Fighter", &level);
    root.transform().setLocalPosition(fighterSpot);
    const RosterStyle style{.scale = arenaScale, .poses = fighterController(false)};
    const std::vector<RosterModel> models = buildRosterModels(scene, root, style);
    SceneObject& hud = scene.createObject("FightHud", &level);
    hud.addComponent<Canvas>().sortingOrder = 1;
    const StaminaBar bars =
        buildStaminaBar(scene, "BarBg", hud, UiRect::at({0.5f, 0}, {0, 430}, {760, 56}));
    Text& playerLevel = makeText(scene, "PlayerLevel", hud,
                                 UiRect::at({0.5f, 0}, {-250, 520}, {200, 70}), "", 56, gold);
    outline(playerLevel);
    playerLevel.object().addComponent<PlayerLevelTxt>();

    PlayerScript& fighter = root.addComponent<PlayerScript>();
    fighter.pointIncAmount = pointPerTap;
    fighter.staminaDecAmount = staminaPerTap;
    fighter.powerIncAmount = powerPerTap;
    fighter.timeToRefill = refillDelay;
    fighter.refillSpeed = barCyclesPerSecond;
    fighter.powerBarColor1 = powerLow;
    fighter.powerBarColor2 = powerHigh;
    fighter.BarBg = bars.root;
    fighter.staminaBar = bars.stamina;
    fighter.followStaminaBar = bars.followStamina;
    fighter.cloudBlastPart = cloudBlast;
    // The last slot is the current character's, which the roster puts in.
    fighter.playerAnim = {opponentAnim, models[0].animator};
    root.addComponent<PlayerAnimation>().playerAnim = buildPushMarker(scene, level);
    buildRoster(scene, level, models, &fighter,
                level.transform().transformPoint(arenaCameraInLevel), style);

    buildRingside(scene, level, index, fighter, models);
    return level;
}

} // namespace brawn::content
