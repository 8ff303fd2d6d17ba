#pragma once

#include <vector>

#include "game/flow/game_state.h"
#include "game/screens/all_canvases.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace brawn {

class Image;
class PlayerScript;
class SceneObject;
class Text;

// The game-flow controller of the scene: owns the state of play and every transition (the
// countdown, the switch to play, the win and loss sequences that hand over to the result
// screens), the fighter tuning values that outlive a reload, the coin total, the retry counter
// and the jump to a typed level. Every load creates a new one, which becomes the instance.
class UiManager : public Component {
public:
    // The newest controller; every load replaces it.
    static inline Ref<UiManager> Instance;

    // Scene events wired by the content; win and fail open the result screens.
    Event<> splash{"UiManager.splash"};
    Event<> play{"UiManager.play"};
    Event<> beforePlay{"UiManager.beforePlay"};
    Event<> fail{"UiManager.fail"};
    Event<> win{"UiManager.win"};

    static constexpr const char* CoinString = "Coins";
    static constexpr const char* LvlName = "Level";
    static constexpr const char* LvlDisplay = "LvlDisplay";

    // Called when the countdown has run out, just before the state becomes Play.
    Event<> levelStartExtraCalls;
    // Called when Play() begins, right after the state has become BeforePlay.
    Event<> onBeforePlayStartExtraCalls;

    AllCanvases allCanvas;

    // Fighter tuning shared by all fighters; loaded from the store by every new controller.
    static inline int maxStamina = 100;
    static inline float multiToRefill = 1.1f;
    static inline int maxPower = 100;
    static inline float incStaminaAmount = 1.0f;

    // The fighters that receive taps; every fighter puts itself into slot 0.
    std::vector<Ref<PlayerScript>> allPlayers;
    Ref<Image> powerBarBg;
    Ref<Image> powerBar;
    Ref<SceneObject> overpowerCloseAnim;
    Ref<SceneObject> overpowerOpenAnim;
    Ref<SceneObject> TapInputBtn;
    Ref<SceneObject> trainingUi;
    Ref<SceneObject> tattooUi;
    Ref<SceneObject> applyTattooUi;

    // `startState` and `timer` are the scene's values of the state and of the result delay.
    explicit UiManager(GameState startState = GameState::Splash, float timer = 0.0f)
        : stGame(startState), timer(timer) {}

    static bool IsPlaying();
    static bool ClosedGamePlay();
    // Splash, Win or Loss.
    static bool NotPlayAndClosed();
    // The stored coin total; writing stores it as it is.
    static int TotalCoins();
    static void TotalCoins(int coins);

    GameState StateOfGame() const { return stGame; }
    // Stores the state, then runs its transition; a value outside GameState raises
    // std::out_of_range after it has been stored.
    void StateOfGame(GameState state);
    float Timer() const { return timer; }
    void Timer(float seconds) { timer = seconds; }

    // The countdown (3 s, none in training), then Play.
    void Play();
    // Routes one tap to every active fighter.
    void TapTap();
    // Counts the persistent coin label from its current text to `coins` over `duration`.
    void SetCoinTextPlayArea(int coins, float duration);
    void RestartGame();
    void SlowFastTime(bool slowTime);
    void SetTries();
    void CheckRetries();
    void ResetTries();
    // The first touch on a drag control presses the persistent button, once per load.
    void SetForFirstCall();
    void MakeTf(SceneObject& thisObject);
    // Jumps to the level typed into `txtLvl`; a text that is not a whole number does nothing.
    void SetLevel(const Text& txtLvl);
    // Advances the level numbers after a win of displayed level `d`: in list order, then at
    // random once the list is through, never repeating the level just played.
    void IncrementLevel(int d);
    // The level advance of a win, once per scene: the win screen (when it has its reward
    // label) calls it as it opens, and the win calls it as soon as it is paid, so a game closed
    // in between keeps the won level. It also sends the next load to training.
    void AdvanceLevelForWin();
    // A random reward that grows with the level, added to the win screen's reward and paid.
    void AwardCoins(int addedBonus, int levelNumber, float stepMultiplier);
    // A smaller random reward that replaces the win screen's reward and is paid.
    void AwardCoinsAtPool(int addedBonus, float stepMultiplier);

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    static bool IsBeforePlay();
    static int TotalLevels();
    void setState(GameState state);
    Sequence CallSuccessCanvas(float waitTime);
    Sequence CallGameOverCanvas(float waitTime);

    GameState stGame;
    float timer;
    bool startMove = false;
    bool levelAdvancedForWin_ = false;
};

} // namespace brawn
