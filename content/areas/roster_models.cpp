#include "content/areas/roster_models.h"

#include <string>

#include "content/kit/sweat.h"
#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/upgrades/change_player_data.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

// How much of a figure's height its build stretches (legs and torso; the head keeps its
// size): the camera rises by this much per unit of extra height.
constexpr float stretchedHeight = 2.1f;
constexpr int maxMuscles = 100;

CharacterLook boyLook() {
    return CharacterLook{};
}

// Tall and lean, blue-skinned and bald, in black trunks with gold trim and white gloves.
CharacterLook blueLook() {
    return {.name = "Blue",
            .skin = {0.33f, 0.52f, 0.95f, 1},
            .trunks = palette::charcoal,
            .trim = palette::gold,
            .gloves = palette::snow,
            .shoes = palette::charcoal,
            .hair = palette::charcoal,
            .hairStyle = HairStyle::Bald,
            .bulk = 0.9f,
            .height = 1.08f};
}

// Short and stocky, orange-skinned with a red mohawk and a beard, in green trunks and black
// gloves.
CharacterLook orangeLook() {
    return {.name = "Orange",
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
            .height = 0.94f};
}

// The tints multiply the skin: each keeps its character's skin recognisable and flushes it,
// peach toward red, blue toward violet, orange toward scarlet.
const std::array<RosterCharacter, rosterSize> characters{{
    {"Boy", boyLook(), {1.0f, 0.55f, 0.5f, 1}, 0},
    {"Blue", blueLook(), {1.0f, 0.5f, 0.62f, 1}, 1000},
    {"Orange", orangeLook(), {1.0f, 0.55f, 0.45f, 1}, 2500},
}};

} // namespace

const std::array<RosterCharacter, rosterSize>& rosterCharacters() {
    return characters;
}

int storedCharacter() {
    return storedIndex(keys::CurrentPlayer, 0, rosterSize);
}

int storedMuscles(int character) {
    return storedAmount(keys::blendShapeOf(character), 0, 0, maxMuscles);
}

std::vector<RosterModel> buildRosterModels(Scene& scene, SceneObject& fighter,
                                           const RosterStyle& style) {
    std::vector<RosterModel> models;
    for (const RosterCharacter& character : characters) {
        CharacterLook look = character.look;
        look.scale = style.scale;
        SceneObject& root = scene.createObject(character.name, &fighter, false);
        const CharacterModel body = buildCharacter(scene, root, look, style.fists);
        if (style.punches) {
            // An object of its own, so nothing that looks for the renderers behind colliders
            // takes the glove for an obstacle.
            SceneObject& hit = scene.createObject("FistHit", &body.fistR);
            hit.setTag("punch");
            hit.addComponent<SphereCollider>(0.5f).setTrigger(true);
        }
        ParticleEffect& sweat = makeSweat(scene, body.head);
        Animator& animator = root.addComponent<Animator>(style.poses);
        models.push_back({root, body, animator, sweat});
    }
    return models;
}

ChangePlayerData& buildRoster(Scene& scene, SceneObject& area,
                              const std::vector<RosterModel>& models, PlayerScript* fighter,
                              Vec3 cameraAt, const RosterStyle& style) {
    ChangePlayerData& roster =
        scene.createObject("CharacterRoster", &area).addComponent<ChangePlayerData>();
    for (std::size_t n = 0; n < models.size(); ++n) {
        const RosterModel& model = models[n];
        const RosterCharacter& character = characters.at(n);
        roster.players.emplace_back(model.root);
        roster.BarBg.push_back(fighter ? fighter->BarBg : Ref<SceneObject>());
        roster.staminaBar.push_back(fighter ? fighter->staminaBar : Ref<Image>());
        roster.followStaminaBar.push_back(fighter ? fighter->followStaminaBar : Ref<Image>());
        roster.colorTiered.push_back(character.tired);
        roster.sweatingPart.emplace_back(model.sweat);
        roster.playerAnim.emplace_back(model.animator);
        roster.headCollider.emplace_back();
        const float taller = (character.look.height - 1.0f) * stretchedHeight * style.scale;
        roster.cameraPos.push_back(cameraAt + Vec3(0, taller, 0));
        // The boy's tint goes on the second material of his first body, the trunks (the
        // fighter's rule for him); the others' on their torso.
        const std::vector<Ref<SkinnedMeshRenderer>> bodies =
            n == 0
                ? model.body.tintedBodies()
                : std::vector<Ref<SkinnedMeshRenderer>>{Ref<SkinnedMeshRenderer>(model.body.torso)};
        const std::vector<Ref<SkinnedMeshRenderer>> muscles{
            Ref<SkinnedMeshRenderer>(model.body.torso)};
        switch (n) {
        case 0:
            roster.boyforMat = bodies;
            roster.blendShapesBoy = muscles;
            break;
        case 1:
            roster.BlueforMat = bodies;
            roster.blendShapesBlue = muscles;
            break;
        default:
            roster.OrangeforMat = bodies;
            roster.blendShapesOrange = muscles;
            break;
        }
    }
    return roster;
}

} // namespace brawn::content
