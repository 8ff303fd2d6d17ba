#pragma once

#include <cstdint>
#include <string>

#include "app/balance/loadout.h"
#include "app/balance/tap_style.h"

namespace brawn::app {

// One fight of the real game as a bot plays it: a fresh launch with the upgrades stored, the
// way to the fight from training, and taps until the fight is decided.
struct FightTrial {
    int level = 1;
    Loadout loadout;
    TapStyle style;
    std::uint64_t seed = 1;
    int fps = 60;
};

struct FightOutcome {
    enum class Result { Won, Lost, Undecided };
    Result result = Result::Undecided;
    // Real seconds from the start of play to the decision (or to the limit).
    double seconds = 0;
};

struct TrialSettings {
    // A fight still open after this long counts as not won.
    double fightSeconds = 60;
    // The largest share by which a bot's tap comes early or late.
    double jitter = 0.15;
};

// The displayed level at which a player who started over-power wherever the rules let them
// last started it, coming to `level`: over-power is possible only 3 levels after the last one,
// so such a player has it at levels 3, 6, 9, ...
int overPowerAtBefore(int level);

class BotPlayer;

// Plays the trial; throws std::runtime_error when the game reports an error on the way.
FightOutcome playFight(const FightTrial& trial, const TrialSettings& settings);
// Taps in the bot's style from now, when play has just begun in a fight, until the fight is
// decided or the settings' limit has passed.
FightOutcome fightToTheDecision(BotPlayer& bot, const TrialSettings& settings);

// The trial and its outcome as one line of text, for the worker processes and the raw table.
std::string toLine(const FightTrial& trial);
FightTrial fightTrialFromLine(const std::string& line);
std::string toLine(const FightOutcome& outcome);
FightOutcome fightOutcomeFromLine(const std::string& line);

} // namespace brawn::app
