#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;
class CameraSystem;
class Image;
class Material;
class ParticleEffect;
class PlayerScript;
class SceneObject;
class SkinnedMeshRenderer;

// The roster of playable characters: character 0 (the boy) is free, the others are bought
// with coins. On every load it restores the current character, shows only that character's
// model, and points the fighter, the mode camera and the upgrade system at that character's
// parts with its own stored muscle size. A switch within the scene hands the new character
// what the shown one was showing (its tint, its sweat, its pose). Every per-character list has
// one element per character, in character order.
class ChangePlayerData : public Component {
public:
    // Found in the scene when this component is created. The camera may be absent, and so may
    // the fighter where an area only shows the character off.
    Ref<PlayerScript> playerScript;
    Ref<CameraSystem> cameraSystem;
    int currentPlayer = 0;
    std::vector<Ref<SceneObject>> players;
    bool isPlayerBoy = false;
    // Handed to the fighter for the current character.
    std::vector<Ref<SceneObject>> BarBg;
    std::vector<Ref<Image>> staminaBar;
    std::vector<Ref<Image>> followStaminaBar;
    std::vector<Color> colorTiered;
    std::vector<Ref<ParticleEffect>> sweatingPart;
    std::vector<Ref<Animator>> playerAnim;
    // The body meshes of characters 0, 1 and 2 that the fighter tints.
    std::vector<Ref<SkinnedMeshRenderer>> boyforMat;
    std::vector<Ref<SkinnedMeshRenderer>> BlueforMat;
    std::vector<Ref<SkinnedMeshRenderer>> OrangeforMat;
    // Posed copies for the tattoo chair; may be empty.
    std::vector<Ref<SceneObject>> dummyPlayersForTattoo;
    std::vector<Ref<SceneObject>> headCollider;
    // The current character's stored muscle size, 0 to 100.
    int blendShapeValue = 0;
    // The body meshes of characters 0, 1 and 2 whose blend shape 0 is the muscle size.
    std::vector<Ref<SkinnedMeshRenderer>> blendShapesBoy;
    std::vector<Ref<SkinnedMeshRenderer>> blendShapesBlue;
    std::vector<Ref<SkinnedMeshRenderer>> blendShapesOrange;
    // Bursts when a character is bought.
    Ref<ParticleEffect> blastpart;
    // Where the main camera stands in a fight, per character.
    std::vector<Vec3> cameraPos;

    // Switches to an unlocked character; the current one does nothing. A character outside
    // the roster raises std::out_of_range before anything changes.
    void ChangeCharacter(int no);
    // Buys the character and switches to it; the current one, or too few coins, does nothing.
    void UnlockNewCharacter(int no);
    // The model of the character shown now.
    SceneObject& shownModel() const;

protected:
    void onCreated() override;

private:
    // The stored character, or the first one when the store names none of the roster.
    int storedCharacter();
    static int storedMuscles(int character);
    void checkInRoster(int no) const;
    // Takes the character's stored muscle size and hands its parts out.
    void becomeCurrent(int no);
    void setUpChain();
    // What the fighter shows on the character it is handed, to pass on to the next one.
    struct Showing {
        std::vector<std::shared_ptr<Material>> materials;
        bool sweating = false;
        Ref<Animator> animator;
    };
    Showing showing() const;
    void handOver(const Showing& before);
    void SetupCurrentPlayerDataInCam();
    void SetupPlayerChar();
    void SetupCurrentPlayerData();
    void SetMaterials();
    void SetBlendShape();
    void SetUpCameraPos();
    const std::vector<Ref<SkinnedMeshRenderer>>* musclesOf(int no) const;
};

} // namespace brawn
