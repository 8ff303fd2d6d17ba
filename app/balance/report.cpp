/*
 * Turns the results of a study into text: Markdown tables headed by a list of checks, and a CSV
 * with one row per fight. Results are looked up per frame rate by level, then by the style's index
 * in `study.styles`, then by path or loadout, so that index ties the sections together. The
 * cheapest loadout that suffices at a level gives the coins needed, and the ratios, the comparison
 * of neighbouring levels and the checks build on those coins. No fight is played here; the
 * functions read the study and write to the stream they are given.
 */
#include "app/balance/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brawn::app {

namespace {

// Lies between the price steps 1000/600 = 1.67 and 1500/1000 = 1.5: along a single path, one more
// upgrade goes over the limit up to the 4th purchase and stays under it from the 5th on.
constexpr double ratioLimit = 1.6;

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string seconds(const std::optional<double>& s) {
    return s ? fixed(*s, 1) + " s" : "-";
}

// Rounds to a whole percent, so 299 fights of 300 read "100 %". A check that means every fight has
// to look at the share itself.
std::string percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::string coinsText(const std::optional<int>& coins) {
    return coins ? std::to_string(*coins) : "never";
}

// `study.styles` must hold the reference style. Without it the result is one past the last style,
// and callers use it as an index unchecked.
std::size_t referenceIndex(const StudyResults& study) {
    const auto at = std::find(study.styles.begin(), study.styles.end(), referenceStyle);
    return static_cast<std::size_t>(at - study.styles.begin());
}

// Null means that the results have no entry for this level, style and path. That is not the same
// as an entry whose `upgrades` is empty, which stands for a path that did not reach the goal. The
// pointer leads into `r` and is good only as long as those maps are left alone.
const Need* needOf(const FrameRateResults& r, int level, std::size_t style, UpgradePath path) {
    const auto l = r.needs.find(level);
    if (l == r.needs.end()) {
        return nullptr;
    }
    const auto s = l->second.find(style);
    if (s == l->second.end()) {
        return nullptr;
    }
    const auto p = s->second.find(path);
    return p == s->second.end() ? nullptr : &p->second;
}

void header(std::ostream& out, const std::string& first, const std::vector<std::string>& columns) {
    out << "| " << first;
    for (const std::string& c : columns) {
        out << " | " << c;
    }
    // Markdown takes the lines for a table only if the row of dashes has as many cells as the
    // heading: one for `first` and one for each column. The rows that callers write have to keep
    // to that count too.
    out << " |\n|---";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out << "|---";
    }
    out << "|\n";
}

std::vector<std::string> styleNames(const StudyResults& study) {
    std::vector<std::string> names;
    for (const TapStyle& s : study.styles) {
        names.push_back(s.name());
    }
    return names;
}

// The ratio of the coins a level needs to those of the level before, where both need some.
std::optional<double> costRatio(const FrameRateResults& r, int level, std::size_t style) {
    const auto now = coinsNeeded(r, level, style);
    const auto before = coinsNeeded(r, level - 1, style);
    // The first level of a study has no entry before it and so gets no ratio; a level before that
    // costs 0 would mean dividing by zero. Example: 300 coins after 100 give 3.0.
    if (!now || !before || *before == 0) {
        return std::nullopt;
    }
    return static_cast<double>(*now) / static_cast<double>(*before);
}

// What every bot meets at a level, coarse enough that two levels that feel the same compare
// equal: win shares, the median time to the decision to a tenth of a second, coins needed.
std::string levelFeel(const StudyResults& study, const FrameRateResults& r, int level) {
    // The text serves only for comparing two levels, and its rounding is the tolerance: medians of
    // 12.31 s and 12.34 s both become "12.3 s". Each bot's part ends with a semicolon, so the
    // parts of neighbouring bots stay apart.
    std::string feel;
    for (std::size_t s = 0; s < study.styles.size(); ++s) {
        // at() throws std::out_of_range for a level without bare fights, so each level handed in
        // must have been played without upgrades.
        const auto& bare = r.bare.at(level)[s];
        const Need* need = needOf(r, level, s, UpgradePath::Stamina);
        feel += percent(winShare(bare)) + seconds(medianDecision(bare)) +
                coinsText(coinsNeeded(r, level, s)) +
                (need ? seconds(medianDecision(need->fights)) : "") + ";";
    }
    return feel;
}

// The headings come from `study.styles` and the cells from the lists in `r.bare`, with no index to
// link them. Both must have the same length and order, or shares end up under the wrong bot.
void writeBare(const StudyResults& study, const FrameRateResults& r, std::ostream& out) {
    out << "### Without upgrades\n\nShare of fights won, and the median time from the start of "
           "play to the decision.\n\n";
    header(out, "level", styleNames(study));
    for (const auto& [level, byStyle] : r.bare) {
        out << "| " << level;
        for (const auto& fights : byStyle) {
            out << " | " << percent(winShare(fights)) << ", " << seconds(medianDecision(fights));
        }
        out << " |\n";
    }
    out << '\n';
}

void writeNeeds(const StudyResults& study, const FrameRateResults& r, std::ostream& out) {
    const std::size_t ref = referenceIndex(study);
    // The factors in this text are fixed words that rest on the price rule behind
    // Loadout::coins(): 1 to 5 purchases on one path cost 100, 300, 600, 1000 and 1500 coins
    // together. If the prices change, the text has to change with them.
    out << "### Coins needed\n\nThe fewest coins of upgrades with which the bot wins at least "
           "half of its fights (Stamina upgrades; for "
        << referenceStyle.name()
        << " the cheapest of the three paths), and the median time to the decision with them; "
           "\"never\": not within "
        << study.options.maxUpgrades
        << " upgrades. The last column is the reference player's "
           "coins over those of the level before. As each purchase costs 100 coins more than "
           "the one before, a level that needs one upgrade more than the level before costs 3 "
           "times as much at the 2nd upgrade, 2 times at the 3rd and 1.67 times at the 4th; "
           "from the 5th on such a step is 1.5 times or less.\n\n";
    std::vector<std::string> columns = styleNames(study);
    columns.push_back(referenceStyle.name() + ", × level before");
    header(out, "level", columns);
    for (const auto& [level, byStyle] : r.needs) {
        out << "| " << level;
        for (std::size_t s = 0; s < study.styles.size(); ++s) {
            const auto coins = coinsNeeded(r, level, s);
            const Need* need = needOf(r, level, s, UpgradePath::Stamina);
            out << " | " << coinsText(coins);
            if (coins && need) {
                out << ", " << seconds(medianDecision(need->fights));
            }
        }
        const auto ratio = costRatio(r, level, ref);
        // The dash covers three cases: one of the two levels is never won, there is no level
        // before, or the level before needs no coins.
        out << " | " << (ratio ? fixed(*ratio, 2) : "-") << " |\n";
    }
    out << '\n';
}

void writePaths(const StudyResults& study, const FrameRateResults& r, std::ostream& out) {
    const std::size_t ref = referenceIndex(study);
    const std::vector<UpgradePath> paths = pathsFor(referenceStyle);
    out << "### " << referenceStyle.name()
        << " by upgrade path\n\nThe fewest upgrades along each path that win at least half of "
           "the fights (Both alternates, Stamina first), their coins, the share won and the "
           "median time to the decision with them.\n\n";
    std::vector<std::string> columns;
    for (const UpgradePath p : paths) {
        columns.push_back(std::string(pathName(p)) + ": upgrades, coins, won, time");
    }
    header(out, "level", columns);
    for (const auto& [level, byStyle] : r.needs) {
        out << "| " << level;
        for (const UpgradePath p : paths) {
            const Need* need = needOf(r, level, ref, p);
            // A path without an entry and a path that missed the goal read the same here. The test
            // also guards the dereference of `upgrades` below.
            if (!need || !need->upgrades) {
                out << " | never";
                continue;
            }
            out << " | " << *need->upgrades << ", " << need->loadout.coins() << ", "
                << percent(winShare(need->fights)) << ", " << seconds(medianDecision(need->fights));
        }
        out << " |\n";
    }
    out << '\n';
}

// The median of whole numbers, rounded down.
int median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 give index 2, the
    // 3.
    return values[values.size() / 2];
}

void writeCampaigns(const StudyResults& study, const FrameRateResults& r, std::ostream& out) {
    // A study without training runs leaves the whole section out. Once there are runs, each style
    // needs its own entry, because at() below throws for one that is absent.
    if (r.campaigns.empty()) {
        return;
    }
    out << "### Training between fights\n\nWhole runs from a fresh start: "
        << fixed(study.options.trainingMinutes, 1)
        << " minutes of training before each fight, the coins spent on the cheaper upgrade as "
           "they come. Per level: the share of runs that won its first fight, the median time "
           "to that decision, the median upgrades owned (Stamina+Power) and the median coins "
           "the training paid. An empty cell: no run got that far.\n\n";
    header(out, "level", styleNames(study));
    for (int level = study.options.firstLevel; level <= study.options.lastLevel; ++level) {
        out << "| " << level;
        for (std::size_t s = 0; s < study.styles.size(); ++s) {
            std::vector<FightOutcome> fights;
            std::vector<int> stamina, power, coins;
            // Gathers what the runs have at this level. A run that ended earlier adds nothing, so
            // the share is one of the runs that got here: if 4 of 10 runs reach a level and 2 of
            // them win its first fight, the cell says 50 %.
            for (const auto& run : r.campaigns.at(s)) {
                for (const CampaignLevel& l : run) {
                    if (l.level == level) {
                        fights.push_back(l.firstFight);
                        stamina.push_back(l.loadout.stamina);
                        power.push_back(l.loadout.power);
                        coins.push_back(l.trainingCoins);
                    }
                }
            }
            out << " | ";
            // The four lists grow together, so one test stands for all of them.
            if (!fights.empty()) {
                // Each median is taken on its own; the Stamina and Power numbers side by side need
                // not be the loadout of any single run.
                out << percent(winShare(fights)) << ", " << seconds(medianDecision(fights)) << ", "
                    << median(stamina) << "+" << median(power) << ", " << median(coins);
            }
        }
        out << " |\n";
    }
    out << '\n';
}

// Two sets of fights differ in the share won or in the median time to a tenth of a second.
bool outcomeDiffers(const std::vector<FightOutcome>& a, const std::vector<FightOutcome>& b) {
    // Compares the printed forms, so what counts is the rounding and not the distance: 12.31 s and
    // 12.34 s are equal, 12.34 s and 12.36 s differ. A median that is absent prints as "-" and
    // differs from any time.
    return percent(winShare(a)) != percent(winShare(b)) ||
           seconds(medianDecision(a)) != seconds(medianDecision(b));
}

void writeEffects(const StudyResults& study, const FrameRateResults& r, std::ostream& out) {
    const int e = study.options.effectUpgrades;
    out << "### What upgrades do\n\nThe bursting bots with " << e << " Stamina upgrades, " << e
        << " Power upgrades, and both: share won and median time to the decision.\n\n";
    // The cells below simply follow the order of `r.effects`. It must therefore hold exactly the
    // bursting styles, in the order of `study.styles`, each with three sets of fights in the order
    // S, P, S+P.
    std::vector<std::string> columns;
    for (const TapStyle& style : study.styles) {
        if (style.kind == TapStyle::Kind::Bursts) {
            for (const char* kind : {"S", "P", "S+P"}) {
                columns.push_back(style.name() + ", " + kind);
            }
        }
    }
    header(out, "level", columns);
    for (const auto& [level, byStyle] : r.effects) {
        out << "| " << level;
        for (const auto& [style, byLoadout] : byStyle) {
            for (const auto& fights : byLoadout) {
                out << " | " << percent(winShare(fights)) << ", "
                    << seconds(medianDecision(fights));
            }
        }
        out << " |\n";
    }
    out << '\n';
}

std::string joined(const std::vector<int>& levels) {
    std::string text;
    for (const int l : levels) {
        text += (text.empty() ? "" : ", ") + std::to_string(l);
    }
    return text.empty() ? "none" : text;
}

} // namespace

// Tries the three paths and passes over those without an entry or without success, so a style that
// was studied on one path gets the answer of that path. An empty result means never; a loadout
// without upgrades means that the level needs none.
std::optional<Loadout> cheapestNeed(const FrameRateResults& r, int level, std::size_t style) {
    std::optional<Loadout> best;
    for (const UpgradePath p : {UpgradePath::Stamina, UpgradePath::Power, UpgradePath::Both}) {
        const Need* need = needOf(r, level, style, p);
        // Compares coins, not numbers of upgrades, as the two can disagree: five alternating
        // purchases cost 600 + 300 = 900, four on one path 1000. On a tie the earlier path stays,
        // as with a single purchase, where Both is the same loadout as Stamina.
        if (need && need->upgrades && (!best || need->loadout.coins() < best->coins())) {
            best = need->loadout;
        }
    }
    return best;
}

// Keeps 0 coins apart from no value: the first is a level won with no purchase, the second one
// that is never won.
std::optional<int> coinsNeeded(const FrameRateResults& r, int level, std::size_t style) {
    const auto need = cheapestNeed(r, level, style);
    return need ? std::optional<int>(need->coins()) : std::nullopt;
}

// Builds the lines of the checks afresh for each frame rate, with the rate in each line. The
// levels from `firstLevel` to `lastLevel` must all be in `r.bare`, since they are read with at().
std::vector<std::string> curveChecks(const StudyResults& study) {
    std::vector<std::string> lines;
    const std::size_t ref = referenceIndex(study);
    const StudyOptions& o = study.options;
    for (const FrameRateResults& r : study.byFps) {
        const std::string at = " (" + std::to_string(r.fps) + " fps)";
        // Only a study that includes level 1 gets this line.
        if (r.bare.count(1) != 0) {
            std::vector<std::string> failing;
            for (std::size_t s = 0; s < study.styles.size(); ++s) {
                const auto& fights = r.bare.at(1)[s];
                const bool inTime = std::all_of(fights.begin(), fights.end(), [](const auto& f) {
                    // A fight of exactly 30 s still passes. A single fight that is lost, undecided
                    // or slower is enough to put the bot on the list.
                    return f.result == FightOutcome::Result::Won && f.seconds <= 30;
                });
                if (!inTime) {
                    failing.push_back(study.styles[s].name());
                }
            }
            std::string names;
            for (const std::string& n : failing) {
                names += (names.empty() ? "" : ", ") + n;
            }
            lines.push_back("Level 1 won by every bot in every fight within 30 s, no upgrades" +
                            at + ": " + (failing.empty() ? "yes" : "no: " + names));
        }
        std::vector<int> lostBare;
        // Cut to the levels that were studied, because at() would throw for others: a study of
        // levels 3 to 10 looks at 3 and 4 only.
        for (int level = std::max(2, o.firstLevel); level <= std::min(4, o.lastLevel); ++level) {
            // Takes the share itself and not its rounded percent, so one lost fight among 300
            // still counts.
            if (winShare(r.bare.at(level)[ref]) < 1) {
                lostBare.push_back(level);
            }
        }
        lines.push_back("Levels 2-4 won without upgrades in every fight by " +
                        referenceStyle.name() + at + ": " +
                        (lostBare.empty() ? "yes" : "no, levels " + joined(lostBare)));
        if (!r.campaigns.empty()) {
            std::vector<int> notFirst;
            for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
                bool won = true;
                for (const auto& run : r.campaigns.at(ref)) {
                    const auto l = std::find_if(run.begin(), run.end(),
                                                [&](const auto& c) { return c.level == level; });
                    // A run that never got to this level counts against it, just like one that
                    // needed a second try. The test against end() has to stand before the look at
                    // `wonAtTry`.
                    won = won && l != run.end() && l->wonAtTry == 1;
                }
                if (!won) {
                    notFirst.push_back(level);
                }
            }
            lines.push_back("Every level won at the first fight by " + referenceStyle.name() +
                            " after " + fixed(o.trainingMinutes, 1) + " minutes of training" + at +
                            ": " + (notFirst.empty() ? "yes" : "no, levels " + joined(notFirst)));
        }
        // A level that needs one upgrade more than the level before adds the least a harder
        // level can; the prices alone make such a step steep while few upgrades are owned.
        std::vector<int> steep, oneMore, same, never;
        double largest = 0;
        // Stays 0 until a ratio above 0 turns up, and the summary below reads that 0 as no such
        // pair of levels. A level that needs nothing after one that needs coins gives a ratio of 0
        // and leaves it alone.
        int largestAt = 0;
        for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
            if (!coinsNeeded(r, level, ref)) {
                never.push_back(level);
            }
            // Stands after the test for `never`, so the first level is still judged there; what
            // follows needs a level before it.
            if (level == o.firstLevel) {
                continue;
            }
            if (const auto ratio = costRatio(r, level, ref)) {
                if (*ratio > ratioLimit) {
                    steep.push_back(level);
                    // Both dereferences hold because a ratio exists only where both levels have a
                    // need. Going from 2 to 3 upgrades on one path costs 600/300 = 2.0 and enters
                    // both lists; going from 1 to 3 costs 600/100 = 6.0 and counts as steep only.
                    if (cheapestNeed(r, level, ref)->upgrades() ==
                        cheapestNeed(r, level - 1, ref)->upgrades() + 1) {
                        oneMore.push_back(level);
                    }
                }
                if (*ratio > largest) {
                    largest = *ratio;
                    largestAt = level;
                }
            }
            if (levelFeel(study, r, level) == levelFeel(study, r, level - 1)) {
                same.push_back(level);
            }
        }
        if (!never.empty()) {
            lines.push_back("Levels " + referenceStyle.name() + " never wins" + at + ": " +
                            joined(never));
        }
        lines.push_back("Coins needed by " + referenceStyle.name() + at + ": " +
                        (largestAt == 0
                             ? std::string("no two levels in a row need coins")
                             : "largest step over the level before " + fixed(largest, 2) +
                                   " at level " + std::to_string(largestAt) + "; above " +
                                   fixed(ratioLimit, 1) + " at levels " + joined(steep) +
                                   (steep.empty() ? ""
                                                  : "; of these one upgrade more than the level "
                                                    "before: " +
                                                        joined(oneMore))));
        lines.push_back("Levels that play like the level before for every bot" + at + ": " +
                        joined(same));
        const int e = o.effectUpgrades;
        // The number picks the comparison below: 0 for Stamina, 1 for Power.
        for (const auto& [kind, what] : {std::pair{"Stamina", 0}, std::pair{"Power", 1}}) {
            std::string where;
            for (std::size_t st = 0; st < study.styles.size(); ++st) {
                std::vector<int> levels;
                for (const auto& [level, byStyle] : r.effects) {
                    const auto f = byStyle.find(st);
                    // Styles without fights for this section are passed over; they cannot appear
                    // in the line.
                    if (f == byStyle.end()) {
                        continue;
                    }
                    // Stamina against none; Power against none and on top of Stamina.
                    const auto& bare = r.bare.at(level)[st];
                    // The indexes 0, 1 and 2 are S, P and S+P. Power is tested twice because it
                    // may show only once Stamina is there: with 40 % won bare, 40 % with P, 70 %
                    // with S and 80 % with S+P, the second test finds it.
                    const bool differs = what == 0 ? outcomeDiffers(f->second[0], bare)
                                                   : outcomeDiffers(f->second[1], bare) ||
                                                         outcomeDiffers(f->second[2], f->second[0]);
                    if (differs) {
                        levels.push_back(level);
                    }
                }
                if (!levels.empty()) {
                    where += (where.empty() ? "" : "; ") + study.styles[st].name() + " at " +
                             joined(levels);
                }
            }
            lines.push_back(std::string("Levels where ") + std::to_string(e) + " " + kind +
                            " upgrades change the share won or the median time" + at + ": " +
                            (where.empty() ? "none" : where));
        }
    }
    return lines;
}

void writeTables(const StudyResults& study, const std::string& command, std::ostream& out) {
    const StudyOptions& o = study.options;
    out << "# Balance of the fights\n\nMade by `" << command << "`: " << o.seeds
        << " fights per bot, level and loadout (seeds 1 to " << o.seeds << "); each tap up to "
        << percent(o.trial.jitter) << " early or late; a fight still open after "
        << fixed(o.trial.fightSeconds, 0)
        << " s counts as not won. Each fight is a fresh launch of the game with the upgrades "
           "stored; over-power is as a player has it who started it wherever the rules let him "
           "(levels 3, 6, 9, ...). Bursts tap until the stamina bar is empty and wait until "
           "it is full.\n\n## Checks\n\n";
    // The checks cover all frame rates at once and stand ahead of the tables they are drawn from.
    for (const std::string& line : curveChecks(study)) {
        out << "- " << line << '\n';
    }
    out << '\n';
    for (const FrameRateResults& r : study.byFps) {
        out << "## " << r.fps << " frames a second\n\n";
        writeBare(study, r, out);
        writeNeeds(study, r, out);
        writePaths(study, r, out);
        writeEffects(study, r, out);
        writeCampaigns(study, r, out);
    }
}

// Writes eleven columns per row in two steps: the helper below writes the first nine without
// ending the line, and each caller adds the last two. Only campaigns have values for those; the
// other kinds leave them empty with ",,". The seed is the place in the list counted from 1, so
// fights must be stored in the order of their seeds.
void writeFights(const StudyResults& study, std::ostream& out) {
    out << "kind,fps,level,style,stamina,power,seed,result,seconds,training_coins,won_at_try\n";
    auto fight = [&](const char* kind, int fps, int level, const TapStyle& style,
                     const Loadout& loadout, std::size_t seed, const FightOutcome& f) {
        // The result column is the first word of the outcome's line, up to the first space, so it
        // changes along with that format.
        const std::string line = toLine(f);
        // Nothing is quoted, so a style's code must not contain a comma.
        out << kind << ',' << fps << ',' << level << ',' << style.code() << ',' << loadout.stamina
            << ',' << loadout.power << ',' << seed << ',' << line.substr(0, line.find(' ')) << ','
            << fixed(f.seconds, 3);
    };
    for (const FrameRateResults& r : study.byFps) {
        for (const auto& [level, byStyle] : r.bare) {
            for (std::size_t s = 0; s < byStyle.size(); ++s) {
                for (std::size_t i = 0; i < byStyle[s].size(); ++i) {
                    fight("bare", r.fps, level, study.styles[s], {}, i + 1, byStyle[s][i]);
                    out << ",,\n";
                }
            }
        }
        for (const auto& [level, byStyle] : r.needs) {
            for (const auto& [s, byPath] : byStyle) {
                for (const auto& [path, need] : byPath) {
                    for (std::size_t i = 0; i < need.fights.size(); ++i) {
                        // The kind of these rows is the name of the path, with the loadout found
                        // for it.
                        fight(pathName(path), r.fps, level, study.styles[s], need.loadout, i + 1,
                              need.fights[i]);
                        out << ",,\n";
                    }
                }
            }
        }
        // Made from the same number of upgrades as the fights and matched to them by index alone,
        // so its order must be the one in which `r.effects` keeps its sets.
        const std::vector<Loadout> loadouts = effectLoadouts(study.options.effectUpgrades);
        for (const auto& [level, byStyle] : r.effects) {
            for (const auto& [s, byLoadout] : byStyle) {
                for (std::size_t l = 0; l < byLoadout.size(); ++l) {
                    for (std::size_t i = 0; i < byLoadout[l].size(); ++i) {
                        fight("effect", r.fps, level, study.styles[s], loadouts[l], i + 1,
                              byLoadout[l][i]);
                        out << ",,\n";
                    }
                }
            }
        }
        for (const auto& [s, runs] : r.campaigns) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                // One row for each level a run has, with the outcome of its first fight only;
                // later tries show just as the number in the last column. The seed column holds
                // the run's place here.
                for (const CampaignLevel& l : runs[i]) {
                    fight("campaign", r.fps, l.level, study.styles[s], l.loadout, i + 1,
                          l.firstFight);
                    out << ',' << l.trainingCoins << ',' << l.wonAtTry << '\n';
                }
            }
        }
    }
}

} // namespace brawn::app
