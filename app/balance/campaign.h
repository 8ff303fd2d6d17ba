#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/balance/fight_trial.h"
#include "app/balance/loadout.h"
#include "app/balance/tap_style.h"

namespace brawn::app {

// A whole run of the game from a fresh start, as a player who trains between fights plays it:
// before every fight the bot punches the training targets for a while in its own style and
// spends the coins as they come on the cheaper upgrade (Stamina when both cost the same), then
// fights the next level. After a loss it trains again and retries, a few times.
struct Campaign {
    TapStyle style;
    std::uint64_t seed = 1;
    int fps = 60;
    int lastLevel = 30;
    // Training before each fight, real seconds.
    double trainingSeconds = 180;
    // Fights of one level before the run gives up there.
    int tries = 3;
};

// What one level of the run came to.
struct CampaignLevel {
    int level = 1;
    // What the player owned at the first fight of the level.
    Loadout loadout;
    // Coins that training paid before that fight.
    int trainingCoins = 0;
    FightOutcome firstFight;
    // Fights until it was won, or 0 if it never was.
    int wonAtTry = 0;
};

// Plays the run; the levels come in order, up to the last one or the first level never won.
// Throws std::runtime_error when the game reports an error on the way.
std::vector<CampaignLevel> playCampaign(const Campaign& run, const TrialSettings& settings);

std::string toLine(const Campaign& run);
Campaign campaignFromLine(const std::string& line);
std::string toLine(const std::vector<CampaignLevel>& levels);
std::vector<CampaignLevel> campaignLevelsFromLine(const std::string& line);

} // namespace brawn::app
