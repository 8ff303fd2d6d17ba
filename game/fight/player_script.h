#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/flow/game_state.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;
class Image;
class Material;
class ParticleEffect;
class SceneObject;
class SkinnedMeshRenderer;

// The player's fighter. In a fight it runs the tug-of-war score against the opponent: taps
// push the score toward 100, the opponent pushes it toward 0 faster with every level, and the
// fight is decided when a push finds it at either end. Taps cost stamina, which comes back
// after a pause; they fill a power bar that drains after a pause, and a full bar can start a
// short over-power with free taps. It also drives the fighters' animators, the win and loss
// sequences that hand the fight to the game state, the body tint of a tired fighter, and in
// the training area (`isTranning`) the punch of every tap.
class PlayerScript : public Component {
public:
    // The displayed level at which the last over-power started; outlives reloads, not launches.
    static inline int overPowerAt = 0;

    // Settings, and the state other components read or write, in the scene's order.
    bool isTranning = false;
    // 100 or more wins, 0 or less loses, when a push finds it there.
    int point = 50;
    // Opponent pushes per second; recomputed from the level at set-up.
    float enemySpeed = 5;
    int pointIncAmount = 0;
    bool once = true;
    bool IsResult = false;
    bool isPlayerBoy = false;
    Ref<SceneObject> BarBg;
    Ref<Image> staminaBar;
    Ref<Image> followStaminaBar;
    // Taken from the single UiManager at set-up.
    Ref<Image> powerBarBg;
    Ref<Image> powerBar;
    // Below 70 power, and from 70 up.
    Color powerBarColor1{};
    Color powerBarColor2{};
    bool isOverPower = false;
    // Seconds of frame time.
    float overPowerTime = 5;
    float timeOverPower = 0;
    float staminaDecAmount = 10;
    float powerIncAmount = 10;
    float incStaminaAmount = 1;
    float powerAmount = 0;
    float staminaAmount = 100;
    // The trailing stamina shown behind the stamina bar.
    float followStaminaAmount = 100;
    int maxStamina = 0;
    int maxPower = 100;
    // Base delay of the refill, trailing and drain countdowns, seconds of frame time.
    float timeToRefill = 1;
    // Base rate of the bar sequences, cycles per real second.
    float refillSpeed = 10;
    float multiToRefill = 0;
    // The countdowns since the last counted tap, and the flags that run them.
    float time = 0;
    float timeFollowStamina = 0;
    float timePower = 0;
    bool countStart = false;
    bool countFollowStamina = false;
    bool countPower = false;
    // Each bar sequence may run while its first flag is set, and may start while its second is.
    bool refilling = false;
    bool refillOnce = true;
    bool followStamina = false;
    bool followStaminaOnce = true;
    bool draining = false;
    bool drainOnce = true;
    Color colorTiered{1, 0, 0, 1};
    // The body materials the tint works on; collected from `boyforMat` shortly after set-up.
    std::vector<std::shared_ptr<Material>> boyMaterial;
    std::vector<Ref<SkinnedMeshRenderer>> boyforMat;
    Ref<ParticleEffect> sweatingPart;
    // The burst shown over the winner; its root carries the effect.
    Prefab cloudBlastPart;
    Vec3 playerWinLoc{1.4f, 4.1f, 0.32f};
    Vec3 botWinLoc{1.37f, 4.1f, 1.92f};
    Ref<SceneObject> overpowerCloseAnim;
    Ref<SceneObject> overpowerOpenAnim;
    // Every animator that follows the fight; the current character's is the last.
    std::vector<Ref<Animator>> playerAnim;
    bool onceBar = true;
    // The push blend last given to the animators.
    float animRot = 0;
    // Either one suspends the fighter's frame steps and the opponent's push.
    bool isUpgrading = false;
    bool isTatoo = false;

    // One tap of the player; ignored outside play and on an inactive fighter.
    void TapTap();
    // Takes the upgrade values again from UiManager and redraws the bars.
    void UpdateAmount();
    void BitSlap() {}
    // Collects the tinted materials from `boyforMat` again; the roster calls it when it hands
    // the fighter another character's body.
    void SetMaterials();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    // Stamina at or below which the fighter sweats.
    static constexpr float sweatBelow = 30;

    static GameState gameState();
    void HitSlap();
    void restartCountdowns();
    void runCountdowns(float dt);
    void OverPowerIsOn();
    void OverPowerIsOff();
    void ChangePowerBarColor();
    void ChangeMaterialColor();
    void stopSweatLoop();

    // A bar sequence: `cycle` is one cycle's flag check and step (false when the flag is
    // clear), run every `interval` seconds of real time, each followed by `stopTest`.
    Sequence barSequence(std::function<bool()> cycle, std::function<double()> interval,
                         std::function<void()> stopTest);
    Sequence DecreaseStamina();
    Sequence InceraseStamina();
    Sequence DecreaseFollowStamina();
    Sequence EnemyPushing();
    // One push of the opponent; false when the push ends instead.
    bool push();
    // The decision at a push test; true when it decided the fight.
    bool decide();
    double realNow() const;

    void fightFrame();
    void trainingFrame();
    // In training: the newest punch has not yet been through a physics step, so its hit is
    // still to come.
    bool punchInFlight() const;
    // Makes every fist tagged "punch" a fresh hit for what it already touches.
    void rearmFists();
    void SetAnimations();
    void setAnimators(const char* parameter, int value);
    void setAnimators(const char* parameter, float value);
    void showBars(bool shown);
    Sequence ChangeAnimToWarm();
    Sequence Winning();
    Sequence Lossing();
    Sequence result(int resultValue, Vec3 cloudAt, bool won);
    Sequence setMaterial();

    // The training punches thrown in this scene, and the physics step count when the newest
    // was posed (none until the animators have posed it).
    std::uint64_t punchesThrown_ = 0;
    std::optional<std::uint64_t> punchPosedAtStep_;
    // A tap to be thrown as soon as the newest punch has landed.
    bool tapWaiting_ = false;
};

} // namespace brawn
