#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "app/balance/campaign.h"
#include "app/balance/fight_trial.h"
#include "app/balance/loadout.h"
#include "app/balance/tap_style.h"

namespace brawn::app {

class ProgressBar;
class WorkerPool;

// What a balance run covers.
struct StudyOptions {
    std::vector<int> fps{30, 60};
    int firstLevel = 1;
    int lastLevel = 30;
    int seeds = 5;
    // Upgrades a search tries at most along one path.
    int maxUpgrades = 63;
    // Training before each fight of the campaigns, minutes; 0 plays no campaign.
    double trainingMinutes = 3;
    // Campaigns are long: each bot plays this many of them (or fewer, with fewer seeds).
    int campaignSeeds = 3;
    // The upgrades of each kind whose effect the study shows.
    int effectUpgrades = 20;
    TrialSettings trial;
};

// The fewest upgrades along one path with which a bot wins at least half of its fights at a
// level, and those fights.
struct Need {
    // None when even the most upgrades the search tries do not do it.
    std::optional<int> upgrades;
    Loadout loadout;
    std::vector<FightOutcome> fights;
};

// Everything measured for one frame rate.
struct FrameRateResults {
    int fps = 60;
    // By level, then by style (in the order of allTapStyles()): the fights without upgrades.
    std::map<int, std::vector<std::vector<FightOutcome>>> bare;
    // By level, style and path; every style along Stamina, the reference style along all three.
    std::map<int, std::map<std::size_t, std::map<UpgradePath, Need>>> needs;
    // By level, then by bursting style and loadout (effectLoadouts()): what the upgrades do.
    std::map<int, std::map<std::size_t, std::vector<std::vector<FightOutcome>>>> effects;
    // By style, one run per seed.
    std::map<std::size_t, std::vector<std::vector<CampaignLevel>>> campaigns;
};

struct StudyResults {
    StudyOptions options;
    std::vector<TapStyle> styles;
    std::vector<FrameRateResults> byFps;
};

// Plays the whole study on the pool, stage by stage, with the progress on `progress`.
StudyResults runStudy(const StudyOptions& options, WorkerPool& pool, ProgressBar& progress);

// What a worker does with one job line: a fight trial or a campaign.
std::string workOn(const std::string& job, const TrialSettings& settings);

// The loadouts whose effect the study shows: the given number of Stamina upgrades, of Power
// upgrades, and of both.
std::vector<Loadout> effectLoadouts(int upgrades);

// The paths searched for a style.
std::vector<UpgradePath> pathsFor(const TapStyle& style);

// True when at least half of the fights were won.
bool mostlyWon(const std::vector<FightOutcome>& fights);
double winShare(const std::vector<FightOutcome>& fights);
// The median real seconds to the decision of the decided fights; none if none was.
std::optional<double> medianDecision(const std::vector<FightOutcome>& fights);

} // namespace brawn::app
