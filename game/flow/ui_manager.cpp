/*
 * Runs a level from its countdown to its result and keeps the numbers that carry over from one
 * scene to the next. A state change is stored first and then fires its event or starts its delayed
 * sequence, so listeners that ask the static queries already get the new state. Play() takes its
 * own path through BeforePlay, a countdown tween and Play. Level jumps and wins write the level
 * numbers through LevelManager, and rewards go through the win screen's finalCoins before the coin
 * label counts up to the stored total.
 */
#include "game/flow/ui_manager.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/common/amount_text.h"
#include "game/common/extensions.h"
#include "game/common/saturating_math.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/input/input_controller.h"
#include "game/screens/persistent_canvas.h"
#include "game/screens/play_canvas.h"
#include "game/screens/success_canvas.h"
#include "game/screens/tutorial.h"
#include "game/services/game_analytics_manager.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace brawn {

namespace {
// These values repeat the initialisers in the header, so a changed default has to be changed in
// both places.
const bool uiManagerStaticsRegistered = ProgramStatics::add([] {
    UiManager::Instance.reset();
    UiManager::maxStamina = 100;
    UiManager::multiToRefill = 1.1f;
    UiManager::maxPower = 100;
    UiManager::incStaminaAmount = 1.0f;
});

// Far beyond what play reaches, and small enough that the fight's waits stay measurable.
constexpr float maxFactor = 1000.0f;

// A whole decimal number, as a player would type it: optional sign and surrounding spaces.
std::optional<int> parseWholeNumber(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    // std::from_chars accepts a minus sign but no plus sign, so "+7" has to become "7" first.
    if (!text.empty() && text[0] == '+') {
        text.erase(0, 1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Stopping before the end rejects "12a", and the error code rejects a number too large for
    // int, such as 3000000000.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}
} // namespace

bool UiManager::IsPlaying() {
    return Instance && Instance->stGame == GameState::Play;
}
bool UiManager::ClosedGamePlay() {
    return Instance && Instance->stGame == GameState::Closed;
}
bool UiManager::IsBeforePlay() {
    return Instance && Instance->stGame == GameState::BeforePlay;
}

// Needs an existing controller, whereas the queries above answer false without one.
bool UiManager::NotPlayAndClosed() {
    const GameState s = Instance->stGame;
    return s != GameState::Play && s != GameState::Closed && s != GameState::BeforePlay;
}

int UiManager::TotalLevels() {
    return static_cast<int>(LevelManager::Instance->AllLevelPrefabs.size());
}

int UiManager::TotalCoins() {
    return prefs().getInt(keys::Coins, keys::CoinsDefault);
}
void UiManager::TotalCoins(int coins) {
    prefs().setInt(keys::Coins, coins);
}

// Instance is set first, so code reached from here on already finds this controller.
void UiManager::onCreated() {
    Instance = this;
    if (prefs().getInt(keys::Times, 0) == 0) {
        prefs().setInt(keys::Times, 1);
    }
    if (allCanvas.persistent && allCanvas.persistent->coinTxt) {
        allCanvas.persistent->coinTxt->setText(amountText(TotalCoins()));
    }
    maxPower = storedAmount(keys::MaxPower, 100, 1, storedAmountCap);
    multiToRefill = storedFactor(keys::MultiToRefill, 1.1f, maxFactor);
    maxStamina = storedAmount(keys::MaxStamina, 100, 1, storedAmountCap);
    incStaminaAmount = storedFactor(keys::IncStaminaAmount, 1.0f, maxFactor);
}

void UiManager::onFirstFrame() {
    engine().time().setTargetFrameRate(60);
}

// Changes the state without firing its event. Play() relies on this to run its extra calls at
// exact points around the change.
void UiManager::setState(GameState state) {
    stGame = state;
    if (Trace::enabled()) {
        Trace::emit("state", {{"state", toString(state)}});
    }
}

void UiManager::StateOfGame(GameState state) {
    setState(state);
    switch (state) {
    case GameState::Splash:
        splash.invoke();
        break;
    case GameState::BeforePlay:
        beforePlay.invoke();
        break;
    // Closed fires no event of this class; it only changes what the state queries answer.
    case GameState::Closed:
        break;
    case GameState::Play:
        play.invoke();
        break;
    case GameState::Win:
        startSequence(CallSuccessCanvas(timer));
        break;
    case GameState::Loss:
        startSequence(CallGameOverCanvas(timer));
        break;
    default:
        throw std::out_of_range("not a game state: " + std::to_string(static_cast<int>(state)));
    }
}

// The delay is split into halves with a physics step before each: a timer of 2 gives a step, 1 s,
// a step and 1 s, then the analytics event and the win event.
Sequence UiManager::CallSuccessCanvas(float waitTime) {
    // Taken now: the win advances the level as soon as it has been paid.
    const int won = LevelManager::LevelDisplay();
    co_await wait::physicsStep();
    co_await wait::gameSeconds(waitTime * 0.5);
    co_await wait::physicsStep();
    co_await wait::gameSeconds(waitTime * 0.5);
    if (GameAnalyticsManager::Instance) {
        GameAnalyticsManager::Instance->SendLevelCompleteEvent(won);
    }
    win.invoke();
}

Sequence UiManager::CallGameOverCanvas(float waitTime) {
    co_await wait::endOfFrame();
    co_await wait::gameSeconds(waitTime);
    if (GameAnalyticsManager::Instance) {
        // The level can be read after the wait here, because this path does not advance it.
        GameAnalyticsManager::Instance->SendLevelFailEvent(LevelManager::LevelDisplay());
    }
    fail.invoke();
}

void UiManager::Play() {
    setState(GameState::BeforePlay);
    beforePlay.invoke();
    onBeforePlayStartExtraCalls.invoke();
    // Training is recognised by the name of the loaded area, so renaming that area would bring the
    // countdown back.
    const bool training = LevelManager::Instance && LevelManager::Instance->ThisLevel &&
                          LevelManager::Instance->ThisLevel->name() == "Training";
    const float length = training ? 0.0f : 3.0f;
    // The tween system runs the countdown, so both callbacks check that this controller still
    // exists before touching it.
    Ref<UiManager> self(this);
    FloatTween countdown;
    countdown.from = length;
    countdown.to = 0.0f;
    countdown.duration = length;
    countdown.onUpdate = [self](float v) {
        // Rounding up shows 3 for 2.4 and 1 for 0.2. Exactly 0 is skipped, so no "0" appears at
        // the end, nor in training, where the countdown starts at 0.
        if (self && v != 0.0f) {
            self->allCanvas.playArea->PlayTxtAppearAnim(
                std::to_string(static_cast<int>(std::ceil(v))));
        }
    };
    countdown.onComplete = [self] {
        if (!self) {
            return;
        }
        // These listeners still see BeforePlay, so IsPlaying() is false for them; the play
        // listeners below see true.
        self->levelStartExtraCalls.invoke();
        self->setState(GameState::Play);
        self->play.invoke();
        if (GameAnalyticsManager::Instance) {
            GameAnalyticsManager::Instance->SendLevelStartEvent(LevelManager::LevelDisplay());
        }
    };
    engine().tweens().startFloat(std::move(countdown));
}

void UiManager::TapTap() {
    for (const Ref<PlayerScript>& fighter : allPlayers) {
        // Inactive fighters are skipped entirely, so a tap that reaches no active fighter leaves
        // the tutorial where it is.
        if (!fighter->object().activeInHierarchy()) {
            continue;
        }
        fighter->TapTap();
        Tutorial* tutorial = Tutorial::instance.get();
        // The first tap that lands moves the tutorial from step 0 to 1 and stores that. Further
        // fighters in the same loop find curTuto at 1 and change nothing.
        if (tutorial && !tutorial->isComplete && tutorial->curTuto <= 0) {
            tutorial->curTuto = 1;
            prefs().setInt(keys::Tutorial, 1);
        }
    }
}

void UiManager::SetCoinTextPlayArea(int coins, float duration) {
    Ref<Text> label = allCanvas.persistent->coinTxt;
    TextTween countUp;
    // Starting from the shown text lets a count-up that begins during another one continue from
    // the number on screen.
    countUp.from = label->text();
    countUp.to = amountText(coins);
    countUp.duration = duration;
    countUp.richText = true;
    countUp.scramble = TextScramble::None;
    countUp.setText = [label](const std::string& text) {
        if (label) {
            label->setText(text);
        }
    };
    engine().tweens().startText(std::move(countUp));
}

void UiManager::RestartGame() {
    scene().requestReload();
}

// Passing true does not slow the game at once: the scale drops to 0.45 after a wait of 0.3 s, and
// a further wait of 1 s calls this method with false to restore 1. Passing false restores it
// immediately and leaves waits already started running.
void UiManager::SlowFastTime(bool slowTime) {
    if (!slowTime) {
        engine().time().setTimeScale(1.0f);
        return;
    }
    Ref<UiManager> self(this);
    Extensions::Wait(*this, 0.3f, [self] {
        self->engine().time().setTimeScale(0.45f);
        Extensions::Wait(*self, 1.0f, [self] { self->SlowFastTime(false); });
    });
}

void UiManager::SetTries() {
    // Saturation holds the counter at the largest int; wrapping to a negative number would make
    // CheckRetries see no retries.
    prefs().setInt(keys::Tries, addSaturated(prefs().getInt(keys::Tries, 0), 1));
}

void UiManager::CheckRetries() {
    if (prefs().getInt(keys::Tries, 0) > 0) {
        // The button's listeners run while the retry count is still positive; it is cleared only
        // afterwards.
        allCanvas.persistent->btn->onClick.invoke();
        ResetTries();
    }
}

void UiManager::ResetTries() {
    prefs().setInt(keys::Tries, 0);
    LevelManager::moveToTraining = true;
}

void UiManager::SetForFirstCall() {
    // startMove stays set for the life of this controller, and the touch count must be checked
    // before GetTouch, which throws when there is no touch.
    if (startMove || InputController::TouchCount() <= 0) {
        return;
    }
    const Touch touch = InputController::GetTouch(0);
    UiSystem& ui = engine().ui();
    const Ref<SceneObject> selected = ui.currentSelected();
    // Being over some element is not enough: the currently selected object must also carry the
    // drag tag.
    if (ui.isPointerOverElement(touch.fingerId) && selected && selected->compareTag("UiDrag")) {
        allCanvas.persistent->btn->onClick.invoke();
        startMove = true;
    }
}

void UiManager::MakeTf(SceneObject& thisObject) {
    thisObject.setActive(!thisObject.activeSelf());
}

void UiManager::SetLevel(const Text& txtLvl) {
    const std::optional<int> n = parseWholeNumber(txtLvl.text());
    if (!n) {
        return;
    }
    const int levels = TotalLevels();
    // Displayed levels count from 1 and list indexes from 0. With 20 levels, "5" gives display 5
    // and index 4, while "35" keeps display 35 and draws the index at random.
    if (*n >= 1 && *n <= levels) {
        LevelManager::LevelIndex(*n - 1);
        LevelManager::LevelDisplay(*n);
    } else {
        LevelManager::LevelDisplay(*n);
        // With a single fight level there is no other level to draw: stay on it.
        LevelManager::LevelIndex(levels > 1 ? Extensions::RandomNum(0, levels) : 0);
    }
    // Cleared before the reload, so that CheckRetries does not treat the chosen level as a retry.
    prefs().setInt(keys::Tries, 0);
    RestartGame();
}

// Since `d` counts from 1 and the index from 0, `d` is itself the index of the following level:
// winning level 3 of 10 gives display 4 and index 3. With fewer than two levels both numbers stay
// and only the retry counter is cleared.
void UiManager::IncrementLevel(int d) {
    const int levels = TotalLevels();
    if (levels >= 2) {
        LevelManager::LevelDisplay(addSaturated(d, 1));
        if (d >= 0 && d < levels - 1) {
            LevelManager::LevelIndex(d);
        } else {
            LevelManager::LevelIndex(Extensions::RandomNum(0, levels));
        }
    }
    prefs().setInt(keys::Tries, 0);
}

void UiManager::AdvanceLevelForWin() {
    const SuccessCanvas* success = allCanvas.success.get();
    // A call made without the win screen or its label returns before the flag is set, so a later
    // call can still advance the level. Once the flag is set, the second of the two callers does
    // nothing.
    if (levelAdvancedForWin_ || !success || !success->countAdding) {
        return;
    }
    levelAdvancedForWin_ = true;
    IncrementLevel(LevelManager::LevelDisplay());
    LevelManager::moveToTraining = true;
}

// At level 5 with a multiplier of 10, `a` is 50, so `b` is drawn between 250 and 950. If `b` is
// 250, `c` lies between 330 and 870, and 580 to 1120 coins are added besides the bonus.
void UiManager::AwardCoins(int addedBonus, int levelNumber, float stepMultiplier) {
    Random& random = engine().random();
    const int a = static_cast<int>(std::floor(static_cast<float>(levelNumber) * stepMultiplier));
    const int b = random.range(300 - a, a + 900);
    const int c = random.range(b + 80, b + 620);
    SuccessCanvas& success = *allCanvas.success;
    success.finalCoins += addedBonus + b + c;
    Extensions::ScoreAdder(success.finalCoins);
    // The payment has to come first, because the label counts up to whatever total is stored at
    // this point.
    SetCoinTextPlayArea(TotalCoins(), 0.5f);
    Extensions::PlayRealAnim(allCanvas.playArea->coinAnims);
}

// With a multiplier of 2, `a` is 20 and `b` lies between 140 and 190, so the reward is 160 to 210
// plus the bonus.
void UiManager::AwardCoinsAtPool(int addedBonus, float stepMultiplier) {
    const int a = static_cast<int>(std::floor(stepMultiplier * 10.0f));
    const int b = engine().random().range(a + 120, a + 170);
    SuccessCanvas& success = *allCanvas.success;
    success.finalCoins = addedBonus + a + b;
    Extensions::ScoreAdder(success.finalCoins);
    SetCoinTextPlayArea(TotalCoins(), 1.0f);
    Extensions::PlayRealAnim(allCanvas.playArea->coinAnims);
}

} // namespace brawn
