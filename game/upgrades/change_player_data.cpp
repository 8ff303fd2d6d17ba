/*
 * Keeps the stored character number, the fighter, the camera and the upgrade system pointing at
 * the same character. Loading, switching and buying all go through setUpChain(), which notes what
 * the fighter shows, hands out the new character's parts, carries the look across and sets the
 * muscle size. That last step reads the character back from the store, so a switch has to write it
 * there before the chain runs.
 */
#include "game/upgrades/change_player_data.h"

#include <stdexcept>
#include <string>

#include "game/camera/camera_system.h"
#include "game/common/saturating_math.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/upgrades/upgrade_system.h"
#include "platform/animation/animator.h"
#include "platform/core/scene.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

namespace {
constexpr float unlockCoinSeconds = 0.1f;
constexpr int maxMuscles = 100;
// The training pose (guard, punch, tired) a switch carries over to the new character.
constexpr const char* poseParameter = "player";

UpgradeSystem* upgradeSystem() {
    return LevelManager::Instance ? LevelManager::Instance->getComponent<UpgradeSystem>() : nullptr;
}

std::size_t slot(int character) {
    return static_cast<std::size_t>(character);
}
} // namespace

void ChangePlayerData::onCreated() {
    currentPlayer = storedCharacter();
    blendShapeValue = storedMuscles(currentPlayer);
    // The current character counts as owned, so a fresh store gets the flag for character 0 here.
    prefs().setInt(keys::unlockedPlayerOf(currentPlayer), 1);
    playerScript = scene().findFirst<PlayerScript>();
    cameraSystem = scene().findFirst<CameraSystem>();
    setUpChain();
    // Only a training fighter keeps the camera where the scene put it.
    if (!playerScript || !playerScript->isTranning) {
        SetUpCameraPos();
    }
}

int ChangePlayerData::storedCharacter() {
    const int roster = static_cast<int>(players.size());
    // With a roster of three, a stored 7 comes back as 0, differs from the raw value and is
    // written over. A missing key reads as 0 both times and writes nothing.
    const int character = storedIndex(keys::CurrentPlayer, 0, roster);
    if (character != prefs().getInt(keys::CurrentPlayer, 0)) {
        // Stored at once, so the upgrades grow the muscles of the character that is shown.
        prefs().setInt(keys::CurrentPlayer, character);
    }
    return character;
}

int ChangePlayerData::storedMuscles(int character) {
    return storedAmount(keys::blendShapeOf(character), 0, 0, maxMuscles);
}

SceneObject& ChangePlayerData::shownModel() const {
    return *players.at(slot(currentPlayer));
}

void ChangePlayerData::checkInRoster(int no) const {
    if (no < 0 || slot(no) >= players.size()) {
        throw std::out_of_range("no character " + std::to_string(no) + " in a roster of " +
                                std::to_string(players.size()));
    }
}

void ChangePlayerData::ChangeCharacter(int no) {
    if (no == currentPlayer) {
        return;
    }
    checkInRoster(no);
    becomeCurrent(no);
    setUpChain();
}

// The price is read before anything is written, so a character without one raises
// std::out_of_range with coins and store untouched. The flag and the new character are stored
// early because the chain and the panel refresh read them back.
void ChangePlayerData::UnlockNewCharacter(int no) {
    if (no == currentPlayer) {
        return;
    }
    checkInRoster(no);
    Ref<UpgradeSystem> upgrade = upgradeSystem();
    const int price = upgrade->playerUnlockCoin.at(slot(no));
    // The buttons only offer what the coins can pay, but the total must never go below zero.
    if (UiManager::TotalCoins() < price) {
        return;
    }
    prefs().setInt(keys::unlockedPlayerOf(no), 1);
    becomeCurrent(no);
    UiManager::TotalCoins(subtractSaturated(UiManager::TotalCoins(), price));
    UiManager::Instance->SetCoinTextPlayArea(UiManager::TotalCoins(), unlockCoinSeconds);
    if (blastpart) {
        blastpart->play();
    }
    setUpChain();
    // The bought character's button drops its price at once.
    upgrade->CheckIsPlayerAlreadyUnlocked();
}

// Writes the store as well as the field: SetBlendShape() takes the character from the store and
// would go back to the old one if only the field changed.
void ChangePlayerData::becomeCurrent(int no) {
    currentPlayer = no;
    prefs().setInt(keys::CurrentPlayer, no);
    blendShapeValue = storedMuscles(no);
}

void ChangePlayerData::setUpChain() {
    // Taken before the steps below replace the fighter's animator and sweat effect, which
    // handOver() needs from the old character.
    const Showing before = showing();
    if (cameraSystem) {
        SetupCurrentPlayerDataInCam();
    }
    SetupPlayerChar();
    SetupCurrentPlayerData();
    handOver(before);
    SetBlendShape();
}

void ChangePlayerData::SetupCurrentPlayerDataInCam() {
    const std::size_t n = slot(currentPlayer);
    cameraSystem->player = players.at(n)->transform();
    if (!dummyPlayersForTattoo.empty()) {
        cameraSystem->dummyPlayerForTattoo = dummyPlayersForTattoo.at(n);
    }
    cameraSystem->playerTrainAnim = playerAnim.at(n);
    cameraSystem->headCollider = headCollider.at(n);
}

void ChangePlayerData::SetupPlayerChar() {
    // Every model goes off first, so the switch need not know which one was shown before.
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i]->setActive(false);
        if (!dummyPlayersForTattoo.empty()) {
            dummyPlayersForTattoo.at(i)->setActive(false);
        }
    }
    const std::size_t n = slot(currentPlayer);
    players.at(n)->setActive(true);
    if (!dummyPlayersForTattoo.empty()) {
        dummyPlayersForTattoo.at(n)->setActive(true);
    }
}

void ChangePlayerData::SetupCurrentPlayerData() {
    const std::size_t n = slot(currentPlayer);
    isPlayerBoy = currentPlayer == 0;
    if (!playerScript) {
        // Needed without a fighter too, as it also hands the muscle meshes to the upgrade system.
        SetMaterials();
        return;
    }
    PlayerScript& fighter = *playerScript;
    fighter.isPlayerBoy = isPlayerBoy;
    fighter.BarBg = BarBg.at(n);
    fighter.staminaBar = staminaBar.at(n);
    fighter.followStaminaBar = followStaminaBar.at(n);
    fighter.colorTiered = colorTiered.at(n);
    fighter.sweatingPart = sweatingPart.at(n);
    // The model's animator is the last in the fighter's list: it is replaced in place and earlier
    // entries stay. Either branch leaves the list filled, which handOver() relies on when it calls
    // back().
    if (fighter.playerAnim.empty()) {
        fighter.playerAnim.push_back(playerAnim.at(n));
    } else {
        fighter.playerAnim.back() = playerAnim.at(n);
    }
    SetMaterials();
}

ChangePlayerData::Showing ChangePlayerData::showing() const {
    if (!playerScript) {
        return {};
    }
    const PlayerScript& fighter = *playerScript;
    Showing now;
    // Copies the shared pointers, so the old materials can still be reset after the fighter has
    // moved on to its new ones.
    now.materials = fighter.boyMaterial;
    // Only a looping effect counts, so a single burst is not carried over.
    now.sweating =
        fighter.sweatingPart && fighter.sweatingPart->isPlaying() && fighter.sweatingPart->loop;
    if (!fighter.playerAnim.empty()) {
        now.animator = fighter.playerAnim.back();
    }
    return now;
}

void ChangePlayerData::handOver(const Showing& before) {
    if (!playerScript) {
        return;
    }
    PlayerScript& fighter = *playerScript;
    // Before the fighter has collected its materials (at set-up) there is nothing to hand on.
    if (!before.materials.empty()) {
        // The last material present gives the tint, and the old ones go back to white so the
        // character left behind does not keep it. Two red materials turn white, and the new
        // character's turn red.
        Color tint = Color::white();
        for (const std::shared_ptr<Material>& material : before.materials) {
            if (material) {
                tint = material->color();
                material->setColor(Color::white());
            }
        }
        // Has to sit between the two loops: boyforMat already holds the new character's meshes,
        // and the loop below must tint the new list, not the one just whitened.
        fighter.SetMaterials();
        for (const std::shared_ptr<Material>& material : fighter.boyMaterial) {
            if (material) {
                material->setColor(tint);
            }
        }
    }
    if (before.sweating && fighter.sweatingPart && !fighter.sweatingPart->isPlaying()) {
        fighter.sweatingPart->loop = true;
        fighter.sweatingPart->play();
    }
    const Ref<Animator>& animator = fighter.playerAnim.back();
    // Models posed alike take on the pose the one before was in.
    if (before.animator && animator && before.animator != animator &&
        before.animator->controller() == animator->controller()) {
        animator->setInteger(poseParameter, before.animator->getInteger(poseParameter));
    }
}

// SetMaterials() dereferences this result after its own switch has let through 0, 1 and 2, so both
// switches must accept the same numbers.
const std::vector<Ref<SkinnedMeshRenderer>>* ChangePlayerData::musclesOf(int no) const {
    switch (no) {
    case 0:
        return &blendShapesBoy;
    case 1:
        return &blendShapesBlue;
    case 2:
        return &blendShapesOrange;
    default:
        return nullptr;
    }
}

void ChangePlayerData::SetMaterials() {
    const std::vector<Ref<SkinnedMeshRenderer>>* bodies = nullptr;
    switch (currentPlayer) {
    case 0:
        bodies = &boyforMat;
        break;
    case 1:
        bodies = &BlueforMat;
        break;
    case 2:
        bodies = &OrangeforMat;
        break;
    default:
        return;
    }
    if (playerScript) {
        playerScript->boyforMat = *bodies;
    }
    if (UpgradeSystem* upgrade = upgradeSystem()) {
        upgrade->blendShapes = *musclesOf(currentPlayer);
    }
}

// Reads the character and its size from the store again, so what is shown matches what was saved.
// A stored 30 gives blend shape 0 a weight of 30.
void ChangePlayerData::SetBlendShape() {
    currentPlayer = storedCharacter();
    blendShapeValue = storedMuscles(currentPlayer);
    const std::vector<Ref<SkinnedMeshRenderer>>* muscles = musclesOf(currentPlayer);
    if (!muscles) {
        return;
    }
    for (const Ref<SkinnedMeshRenderer>& body : *muscles) {
        if (body && body->blendShapeCount() > 0) {
            body->setBlendShapeWeight(0, static_cast<float>(blendShapeValue));
        }
    }
}

// Called only from onCreated(), once the character is known; a later switch does not move the main
// camera from here.
void ChangePlayerData::SetUpCameraPos() {
    if (SceneObject* camera = scene().findWithTag("MainCamera")) {
        camera->transform().setPosition(cameraPos.at(slot(currentPlayer)));
    }
}

} // namespace brawn
