#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/kit/character_model.h"
#include "platform/core/math.h"

namespace brawn {
class Animator;
class AnimatorController;
class ChangePlayerData;
class ParticleEffect;
class PlayerScript;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// A playable character. Character 0, the boy, is free; the others are sold on the training
// area's character panel.
struct RosterCharacter {
    // The name of its models, and of the character in the trace.
    const char* name;
    CharacterLook look;
    // The skin's tint while the character is tired.
    Color tired;
    int price;
};

inline constexpr int rosterSize = 3;

// Every character, in roster order.
const std::array<RosterCharacter, rosterSize>& rosterCharacters();
// The current character as stored; the boy when the stored number names no character.
int storedCharacter();
// A character's stored muscle size, 0 to 100.
int storedMuscles(int character);

// How an area shows its fighter.
struct RosterStyle {
    // The size of the figures (fight arenas show them bigger).
    float scale = 1.0f;
    FistMount fists = FistMount::Forearm;
    // The poses of every character; each model runs them on an animator of its own.
    std::shared_ptr<const AnimatorController> poses;
    // A volume tagged "punch" on the right fist, for the training targets.
    bool punches = false;
};

// One character's model in an area.
struct RosterModel {
    SceneObject& root;
    CharacterModel body;
    Animator& animator;
    ParticleEffect& sweat;
};

// A model of every character under `fighter`, in roster order, each hidden until a roster
// shows it. Every area builds its characters here, so they look the same everywhere.
std::vector<RosterModel> buildRosterModels(Scene& scene, SceneObject& fighter,
                                           const RosterStyle& style);

// The roster component of an area, on an object of its own under `area` made after the
// fighter's (so that it finds the fighter and its mode camera when the area opens). It hands
// `fighter` (null where the area only shows the character off) each character's models and
// effects, and outside training places the main camera at `cameraAt`, raised or lowered for
// the character's height.
ChangePlayerData& buildRoster(Scene& scene, SceneObject& area,
                              const std::vector<RosterModel>& models, PlayerScript* fighter,
                              Vec3 cameraAt, const RosterStyle& style);

} // namespace brawn::content
