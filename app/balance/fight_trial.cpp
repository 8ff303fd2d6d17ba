/*
 * Plays one fight in a freshly launched game and turns trials and outcomes into lines of text and
 * back. The trial's level and loadout go into the stored preferences during the launch; the bot
 * then presses the fight button, waits for a fight area and taps until the decision or the time
 * limit. fightToTheDecision is the step that campaigns use as well, and it expects a fight already
 * on screen.
 */
#include "app/balance/fight_trial.h"

#include <sstream>
#include <stdexcept>

#include "app/balance/bot_player.h"
#include "app/balance/launch.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"

namespace brawn::app {

namespace {
// A person finds the fight button on the training screen in about this long.
constexpr double toTheFight = 0.5;
// Applies to the button and again to the start of the fight, each with its own full wait.
constexpr double countdownPatience = 10;

// Used for writing and for reading back, so a changed word makes lines saved earlier unreadable.
const char* resultCode(FightOutcome::Result result) {
    switch (result) {
    case FightOutcome::Result::Won:
        return "won";
    case FightOutcome::Result::Lost:
        return "lost";
    case FightOutcome::Result::Undecided:
        return "open";
    }
    return "";
}
} // namespace

// Whole-number division gives the last multiple of 3 below the level: levels 1 to 3 give 0, 4 to 6
// give 3, and level 10 gives 9.
int overPowerAtBefore(int level) {
    return 3 * ((level - 1) / 3);
}

FightOutcome playFight(const FightTrial& trial, const TrialSettings& settings) {
    Launch game(trial.seed, [&](PreferenceStore& prefs) {
        trial.loadout.store(prefs);
        prefs.setInt(keys::LvlDisplay, trial.level);
        // Counts from 0 and starts over after the last area: with 5 areas, level 7 would be stored
        // as 6 % 5 = 1, while the displayed level stays 7.
        prefs.setInt(keys::Level, (trial.level - 1) % Launch::fightAreas());
        // A player this far on has long finished the tutorial.
        prefs.setInt(keys::Tutorial, Launch::tutorialDone);
    });
    // A static member, shared by all fights in the process, so each trial sets it anew instead of
    // inheriting the value of the one before.
    PlayerScript::overPowerAt = overPowerAtBefore(trial.level);
    BotPlayer bot(game.engine(), trial.style, 1.0 / trial.fps, trial.seed, settings.jitter);
    bot.wait(toTheFight);
    if (!bot.clickWhenUsable("Fight", countdownPatience)) {
        throw std::runtime_error("the training screen shows no fight button");
    }
    const bool playing = bot.waitUntil(
        [] {
            return UiManager::IsPlaying() && LevelManager::Instance &&
                   LevelManager::Instance->ThisLevel &&
                   LevelManager::Instance->ThisLevel->name().rfind("LEVEL_", 0) == 0;
        },
        countdownPatience);
    // Thrown ahead of the message below, so that an error inside the game is not reported as a
    // fight that never began.
    game.throwOnError();
    if (!playing) {
        throw std::runtime_error("the fight at level " + std::to_string(trial.level) +
                                 " never began");
    }
    const FightOutcome outcome = fightToTheDecision(bot, settings);
    game.throwOnError();
    return outcome;
}

FightOutcome fightToTheDecision(BotPlayer& bot, const TrialSettings& settings) {
    PlayerScript& fighter = *UiManager::Instance->allPlayers.at(0);
    const double start = bot.now();
    const bool decided =
        bot.tapUntil([&] { return fighter.IsResult; }, *fighter.staminaBar, settings.fightSeconds);
    FightOutcome outcome;
    // For a fight without a decision this comes to about settings.fightSeconds.
    outcome.seconds = bot.now() - start;
    if (decided) {
        // The decision leaves the score at 99 for a win and sets it back to 50 for a loss.
        outcome.result =
            fighter.point >= 99 ? FightOutcome::Result::Won : FightOutcome::Result::Lost;
    }
    return outcome;
}

std::string toLine(const FightTrial& t) {
    std::ostringstream line;
    // fightTrialFromLine reads the fields in this same order: "12 3 2 b8 5 60" is level 12, 3
    // stamina, 2 power, style b8, seed 5 and 60 frames a second.
    line << t.level << ' ' << t.loadout.stamina << ' ' << t.loadout.power << ' ' << t.style.code()
         << ' ' << t.seed << ' ' << t.fps;
    return line.str();
}

FightTrial fightTrialFromLine(const std::string& text) {
    std::istringstream line(text);
    FightTrial t;
    std::string style;
    line >> t.level >> t.loadout.stamina >> t.loadout.power >> style >> t.seed >> t.fps;
    const auto parsed = TapStyle::fromCode(style);
    if (!line || !parsed) {
        throw std::invalid_argument("not a fight trial: " + text);
    }
    t.style = *parsed;
    return t;
}

std::string toLine(const FightOutcome& o) {
    std::ostringstream line;
    line.precision(4);
    // With fixed, the precision counts digits after the point, so 12.5 is written "12.5000".
    line << resultCode(o.result) << ' ' << std::fixed << o.seconds;
    return line.str();
}

FightOutcome fightOutcomeFromLine(const std::string& text) {
    std::istringstream line(text);
    std::string result;
    FightOutcome o;
    line >> result >> o.seconds;
    if (!line) {
        throw std::invalid_argument("not a fight outcome: " + text);
    }
    // A result added to the enum needs a place here too, or it would be written but refused on
    // reading.
    for (const auto r :
         {FightOutcome::Result::Won, FightOutcome::Result::Lost, FightOutcome::Result::Undecided}) {
        if (result == resultCode(r)) {
            o.result = r;
            return o;
        }
    }
    throw std::invalid_argument("not a fight outcome: " + text);
}

} // namespace brawn::app
