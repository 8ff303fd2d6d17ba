/*
 * Plans the fights of a balance study as job lines, has the pool play them and sorts the result
 * lines back into tables. The stages run in a fixed order: fights without upgrades, a search for
 * the fewest winning upgrades, the effect of fixed upgrades on the bursting bots, and campaigns.
 * The search starts from the fights of the first stage, so that one must come before it. Job lines
 * and results are matched by position alone, so the loops that build jobs and those that read
 * results must nest alike.
 */
#include "app/balance/study.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/balance/progress_bar.h"
#include "app/balance/worker_pool.h"

namespace brawn::app {

namespace {

// Counts from 1, so a smaller study plays the first seeds of a larger one: 3 gives 1, 2 and 3. A
// count of zero or less gives none.
std::vector<std::uint64_t> seedsOf(int count) {
    std::vector<std::uint64_t> seeds;
    for (int i = 1; i <= count; ++i) {
        seeds.push_back(static_cast<std::uint64_t>(i));
    }
    return seeds;
}

// Runs the jobs on the pool with a progress stage of their own.
std::vector<std::string> runStage(WorkerPool& pool, ProgressBar& progress, const std::string& label,
                                  const std::vector<std::string>& jobs) {
    // Sized up front because jobs finish in any order; each result goes into the slot of its job,
    // which keeps the results parallel to the jobs.
    std::vector<std::string> results(jobs.size());
    progress.start(label, jobs.size());
    pool.run(jobs, [&](std::size_t index, const std::string& result) {
        results[index] = result;
        progress.advance();
    });
    progress.finish();
    return results;
}

// One search for the fewest upgrades along a path, halving the range each round.
struct Search {
    // An index into the byFps of the results, as style is an index into their styles; the answer
    // is filed under both.
    std::size_t fpsIndex = 0;
    int level = 1;
    std::size_t style = 0;
    UpgradePath path = UpgradePath::Stamina;
    // The most upgrades known to lose, and the fewest known to win.
    int losing = 0;
    // Empty until a try wins. Zero means the bot wins without upgrades, which ends the search
    // before it plays a fight of its own.
    std::optional<int> winning;
    // The fights by number of upgrades. Entry 0 holds those without upgrades, and the entry of the
    // winning number ends up in the Need.
    std::map<int, std::vector<FightOutcome>> tried;
    bool done = false;
};

// The next number of upgrades the search tries, or none when it knows the answer.
std::optional<int> nextTry(Search& s, int maxUpgrades) {
    if (s.done) {
        return std::nullopt;
    }
    // The maximum is tried first: if even that loses, the answer is none and no smaller number is
    // played. A maximum of 0 counts as tried through the fights without upgrades.
    if (!s.winning) {
        if (s.tried.count(maxUpgrades) != 0) {
            s.done = true;
            return std::nullopt;
        }
        return maxUpgrades;
    }
    // With no number left between the bounds, the winning one is the answer.
    if (*s.winning - s.losing <= 1) {
        s.done = true;
        return std::nullopt;
    }
    // From 0 losing and 63 winning the next try is 31, and 47 if that loses. The gap is at least 2
    // here, so the middle lies strictly between the bounds and each round narrows them. The
    // halving takes it that numbers above a winning one win too; it does not check.
    return (s.losing + *s.winning) / 2;
}

} // namespace

std::vector<Loadout> effectLoadouts(int upgrades) {
    // The position in this list is the index under which the effects are stored. For 20 upgrades
    // it holds {20, 0}, {0, 20} and {20, 20}.
    return {{upgrades, 0}, {0, upgrades}, {upgrades, upgrades}};
}

std::vector<UpgradePath> pathsFor(const TapStyle& style) {
    // Power does not push the score, so Stamina is every bot's cheapest path; the reference
    // player shows what the other two do.
    if (style == referenceStyle) {
        return {UpgradePath::Stamina, UpgradePath::Power, UpgradePath::Both};
    }
    return {UpgradePath::Stamina};
}

// Undecided fights count in the total but not as won: 2 wins in 5 fights give 0.4 whether the
// other 3 were lost or undecided. No fights give 0 instead of a division by zero.
double winShare(const std::vector<FightOutcome>& fights) {
    if (fights.empty()) {
        return 0;
    }
    const auto won = std::count_if(fights.begin(), fights.end(), [](const FightOutcome& f) {
        return f.result == FightOutcome::Result::Won;
    });
    return static_cast<double>(won) / static_cast<double>(fights.size());
}

bool mostlyWon(const std::vector<FightOutcome>& fights) {
    return !fights.empty() && winShare(fights) >= 0.5;
}

std::optional<double> medianDecision(const std::vector<FightOutcome>& fights) {
    std::vector<double> seconds;
    for (const FightOutcome& f : fights) {
        if (f.result != FightOutcome::Result::Undecided) {
            seconds.push_back(f.seconds);
        }
    }
    if (seconds.empty()) {
        return std::nullopt;
    }
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    // An even count averages the two middle values: 4, 6, 9 and 20 seconds give 7.5, while 4, 6
    // and 9 give 6.
    return n % 2 == 1 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
}

std::string workOn(const std::string& job, const TrialSettings& settings) {
    // Tests whether the line starts with the word; any other line is read as a fight.
    if (job.rfind("campaign ", 0) == 0) {
        return toLine(playCampaign(campaignFromLine(job), settings));
    }
    return toLine(playFight(fightTrialFromLine(job), settings));
}

StudyResults runStudy(const StudyOptions& options, WorkerPool& pool, ProgressBar& progress) {
    StudyResults study;
    study.options = options;
    study.styles = allTapStyles();
    const std::vector<std::uint64_t> seeds = seedsOf(options.seeds);
    for (const int fps : options.fps) {
        study.byFps.push_back({});
        study.byFps.back().fps = fps;
    }

    // Every bot at every level without upgrades.
    std::vector<std::string> jobs;
    // With the default options this makes 2 frame rates x 30 levels x 8 styles x 5 seeds = 2400
    // fights.
    for (const FrameRateResults& r : study.byFps) {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            for (const TapStyle& style : study.styles) {
                for (const std::uint64_t seed : seeds) {
                    jobs.push_back(toLine(FightTrial{level, {}, style, seed, r.fps}));
                }
            }
        }
    }
    std::vector<std::string> results = runStage(pool, progress, "without upgrades", jobs);
    // Walks the results in the order the jobs were built: frame rate, level, style, seed. A loop
    // changed in one place only would file fights under the wrong bot without an error.
    std::size_t at = 0;
    for (FrameRateResults& r : study.byFps) {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            auto& byStyle = r.bare[level];
            byStyle.resize(study.styles.size());
            for (std::size_t s = 0; s < study.styles.size(); ++s) {
                for (std::size_t i = 0; i < seeds.size(); ++i) {
                    byStyle[s].push_back(fightOutcomeFromLine(results[at++]));
                }
            }
        }
    }

    // The fewest upgrades that win, by halving.
    std::vector<Search> searches;
    // The reference style has three paths and the other seven have one, which makes 10 searches
    // for each level and frame rate.
    for (std::size_t f = 0; f < study.byFps.size(); ++f) {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            for (std::size_t s = 0; s < study.styles.size(); ++s) {
                for (const UpgradePath path : pathsFor(study.styles[s])) {
                    Search search;
                    search.fpsIndex = f;
                    search.level = level;
                    search.style = s;
                    search.path = path;
                    const auto& bare = study.byFps[f].bare.at(level)[s];
                    // These fights stand for zero upgrades on each path, so they are not played
                    // again.
                    search.tried[0] = bare;
                    if (mostlyWon(bare)) {
                        search.winning = 0;
                    }
                    searches.push_back(std::move(search));
                }
            }
        }
    }
    // All open searches move on together, one try each per round, so the pool gets one large batch
    // instead of a few fights at a time. The loop ends when no search asks for another try.
    for (int round = 1;; ++round) {
        std::vector<std::pair<std::size_t, int>> asked;
        jobs.clear();
        for (std::size_t i = 0; i < searches.size(); ++i) {
            const std::optional<int> upgrades = nextTry(searches[i], options.maxUpgrades);
            if (!upgrades) {
                continue;
            }
            // Finished searches add no jobs, so this list tells which search and which number each
            // run of seeds.size() results belongs to.
            asked.emplace_back(i, *upgrades);
            const Search& s = searches[i];
            for (const std::uint64_t seed : seeds) {
                jobs.push_back(
                    toLine(FightTrial{s.level, loadoutOf(s.path, *upgrades), study.styles[s.style],
                                      seed, study.byFps[s.fpsIndex].fps}));
            }
        }
        if (asked.empty()) {
            break;
        }
        results = runStage(pool, progress, "coins needed, step " + std::to_string(round), jobs);
        at = 0;
        for (const auto& [index, upgrades] : asked) {
            Search& s = searches[index];
            auto& fights = s.tried[upgrades];
            for (std::size_t i = 0; i < seeds.size(); ++i) {
                fights.push_back(fightOutcomeFromLine(results[at++]));
            }
            // Each try moves one bound. If 20 is the fewest that wins out of 63, the tries are 63,
            // 31, 15, 23, 19, 21 and 20, which leaves 19 losing and 20 winning.
            if (mostlyWon(fights)) {
                s.winning = upgrades;
            } else {
                s.losing = std::max(s.losing, upgrades);
            }
        }
    }
    for (const Search& s : searches) {
        Need need;
        need.upgrades = s.winning;
        // Without a win the loadout and the fights keep their defaults, so only the empty upgrades
        // tell that the search found no answer. A winning number is always a key of tried.
        if (s.winning) {
            need.loadout = loadoutOf(s.path, *s.winning);
            need.fights = s.tried.at(*s.winning);
        }
        study.byFps[s.fpsIndex].needs[s.level][s.style][s.path] = need;
    }

    // What a number of upgrades of each kind does to the bursting bots.
    jobs.clear();
    const std::vector<Loadout> loadouts = effectLoadouts(options.effectUpgrades);
    // Used both where the jobs are built and where the results are read, so the two skip the same
    // styles.
    auto bursting = [&](std::size_t s) { return study.styles[s].kind == TapStyle::Kind::Bursts; };
    for (const FrameRateResults& r : study.byFps) {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            for (std::size_t s = 0; s < study.styles.size(); ++s) {
                for (const Loadout& loadout : loadouts) {
                    for (const std::uint64_t seed : seeds) {
                        if (bursting(s)) {
                            jobs.push_back(
                                toLine(FightTrial{level, loadout, study.styles[s], seed, r.fps}));
                        }
                    }
                }
            }
        }
    }
    results = runStage(pool, progress, "upgrade effects", jobs);
    at = 0;
    for (FrameRateResults& r : study.byFps) {
        for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
            for (std::size_t s = 0; s < study.styles.size(); ++s) {
                if (!bursting(s)) {
                    continue;
                }
                // The key is the index in styles, where the continuous styles come first, so the
                // bursting ones have keys 4 to 7.
                auto& byLoadout = r.effects[level][s];
                byLoadout.resize(loadouts.size());
                for (std::size_t l = 0; l < loadouts.size(); ++l) {
                    for (std::size_t i = 0; i < seeds.size(); ++i) {
                        byLoadout[l].push_back(fightOutcomeFromLine(results[at++]));
                    }
                }
            }
        }
    }

    // Whole runs with training between the fights.
    if (options.trainingMinutes > 0) {
        jobs.clear();
        // The smaller count wins: 5 seeds and 3 campaign seeds give 3 runs for each bot.
        const std::vector<std::uint64_t> runSeeds =
            seedsOf(std::min(options.seeds, options.campaignSeeds));
        // One job is a whole run and its result line holds the levels, so there is no loop over
        // levels here.
        for (const FrameRateResults& r : study.byFps) {
            for (const TapStyle& style : study.styles) {
                for (const std::uint64_t seed : runSeeds) {
                    Campaign run;
                    run.style = style;
                    run.seed = seed;
                    run.fps = r.fps;
                    run.lastLevel = options.lastLevel;
                    run.trainingSeconds = options.trainingMinutes * 60;
                    jobs.push_back(toLine(run));
                }
            }
        }
        results = runStage(pool, progress, "campaigns", jobs);
        at = 0;
        for (FrameRateResults& r : study.byFps) {
            for (std::size_t s = 0; s < study.styles.size(); ++s) {
                for (std::size_t i = 0; i < runSeeds.size(); ++i) {
                    r.campaigns[s].push_back(campaignLevelsFromLine(results[at++]));
                }
            }
        }
    }
    return study;
}

} // namespace brawn::app
