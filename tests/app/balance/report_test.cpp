/*
 * Checks what the balance tool makes of a study: the sentences of its curve checks, its Markdown
 * tables, its list of fights as CSV and its SVG plot. Most tests use madeUpStudy, whose wins,
 * losses and upgrade counts are set by hand, so the expected text can be worked out without
 * playing a fight. The last test plays real fights through runStudy and a WorkerPool and reads the
 * same structures. The plot is read back with regular expressions, so gridLineOf and pointsOf
 * depend on the exact order of the attributes in the SVG.
 */
#include <algorithm>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/curve_plot.h"
#include "app/balance/progress_bar.h"
#include "app/balance/report.h"
#include "app/balance/study.h"
#include "app/balance/worker_pool.h"

namespace brawn::app {
namespace {

// The times differ so that output can be traced to its fight: the won one shows up below as 1.0 s
// in the tables and 1.000 in the CSV.
constexpr FightOutcome won{FightOutcome::Result::Won, 1.0};
constexpr FightOutcome lost{FightOutcome::Result::Lost, 2.0};

// A style that is not in the list gives the list's size, which is no valid index, so callers ask
// for styles the list holds.
std::size_t indexOf(const std::vector<TapStyle>& styles, const TapStyle& style) {
    return static_cast<std::size_t>(std::find(styles.begin(), styles.end(), style) -
                                    styles.begin());
}

// Five levels: two that every bot wins as they are and that play alike, then three that need
// 1, 3 and 4 Stamina upgrades (100, 600 and 1000 coins: two upgrades more, 6 times the coins,
// then one more, 1.67 times); Power changes level 3.
StudyResults madeUpStudy() {
    StudyResults study;
    study.options.lastLevel = 5;
    study.options.fps = {60};
    study.options.seeds = 1;
    study.options.trainingMinutes = 0;
    study.options.effectUpgrades = 1;
    study.styles = allTapStyles();
    FrameRateResults r;
    const std::size_t ref = indexOf(study.styles, referenceStyle);
    // Indexed by level - 1. Prices climb by 100 within a kind, so 3 upgrades cost 100 + 200 + 300
    // = 600 coins and 4 cost 1000.
    const int needed[] = {0, 0, 1, 3, 4};
    for (int level = 1; level <= 5; ++level) {
        for (std::size_t s = 0; s < study.styles.size(); ++s) {
            // One fight for each bot, to match the single seed. Bots are pushed in the order of
            // study.styles, so index s means the same bot here, in needs and in effects.
            r.bare[level].push_back({level <= 2 ? won : lost});
            Need need;
            need.upgrades = needed[level - 1];
            need.loadout = {*need.upgrades, 0};
            need.fights = {won};
            r.needs[level][s][UpgradePath::Stamina] = need;
            if (study.styles[s].kind == TapStyle::Kind::Bursts) {
                const bool powerTells = s == ref && level == 3;
                // Three lists of fights. The second differs from the first at levels 3 to 5, which
                // the Stamina sentence must report; the third differs for the reference style at
                // level 3 alone, which the Power sentence must report.
                r.effects[level][s] = {{won}, {level <= 2 ? won : lost}, {powerTells ? lost : won}};
            }
        }
    }
    study.byFps.push_back(r);
    return study;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(CurveChecksTest, FindTheStepsTheSameLevelsAndWhatEachUpgradeChanges) {
    const std::vector<std::string> checks = curveChecks(madeUpStudy());
    // The steps follow from the coins 0, 0, 100, 600, 1000: 600 / 100 = 6.00 at level 4 and 1000 /
    // 600 = 1.67 at level 5, both above 1.6. Level 3 follows a level that needs no coins and is
    // not listed as a step. From 3 to 4 upgrades is one more, hence level 5 at the end.
    for (const char* expected : {
             "Level 1 won by every bot in every fight within 30 s, no upgrades (60 fps): yes",
             "Levels 2-4 won without upgrades in every fight by bursts 8/s (60 fps): no, levels "
             "3, 4",
             "Coins needed by bursts 8/s (60 fps): largest step over the level before 6.00 at "
             "level 4; above 1.6 at levels 4, 5; of these one upgrade more than the level "
             "before: 5",
             "Levels that play like the level before for every bot (60 fps): 2",
         }) {
        EXPECT_TRUE(hasLine(checks, expected)) << expected;
    }
    const auto power = std::find_if(checks.begin(), checks.end(), [](const std::string& l) {
        return l.find("1 Power upgrades change") != std::string::npos;
    });
    // This must stop the test, as the end iterator may not be dereferenced in the next check.
    ASSERT_NE(power, checks.end());
    EXPECT_NE(power->find("bursts 8/s at 3"), std::string::npos) << *power;
    const auto stamina = std::find_if(checks.begin(), checks.end(), [](const std::string& l) {
        return l.find("1 Stamina upgrades change") != std::string::npos;
    });
    ASSERT_NE(stamina, checks.end());
    EXPECT_NE(stamina->find("bursts 8/s at 3, 4, 5"), std::string::npos) << *stamina;
}

TEST(BalanceReportTest, WritesTheTablesEveryFightAndThePlot) {
    const StudyResults study = madeUpStudy();
    std::ostringstream tables;
    writeTables(study, "brawn balance --levels 1-5", tables);
    const std::string md = tables.str();
    EXPECT_NE(md.find("`brawn balance --levels 1-5`"), std::string::npos);
    EXPECT_NE(md.find("| 4 | 600, 1.0 s |"), std::string::npos) << "coins needed by level";
    // The step closes the row of level 4, which the start of row 5 right after it proves.
    EXPECT_NE(md.find("| 6.00 |\n| 5 |"), std::string::npos) << "the step over the level before";

    std::ostringstream fights;
    writeFights(study, fights);
    const std::string csv = fights.str();
    // One line a fight: without upgrades, with the coins needed, and the upgrade effects.
    const auto lines = std::count(csv.begin(), csv.end(), '\n');
    // A header, then 5 levels by 8 bots without upgrades, the same again with the one upgrade path
    // that was filled in, and 5 levels by 4 bursting bots by 3 lists: 1 + 40 + 40 + 60 = 141.
    EXPECT_EQ(lines, 1 + 5 * 8 + 5 * 8 + 5 * 4 * 3);
    EXPECT_NE(csv.find("stamina,60,5,b8,4,0,1,won,1.000,,"), std::string::npos);

    std::ostringstream plot;
    writeCurvePlot(study, plot);
    const std::string svg = plot.str();
    // Searching backwards from position 0 can match at the very start only, so this asks whether
    // the text begins with the tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 20, true);
    EXPECT_NE(svg.find("bursts 8/s"), std::string::npos) << "the legend";
}

// The y of a value label on the plot's axes, where its grid line runs.
std::optional<double> gridLineOf(const std::string& svg, const std::string& label) {
    std::smatch m;
    // The bracket before the label and the closing tag after it make the whole text match, so
    // asking for 0 does not find 100.
    const std::regex tick("y='([0-9.]+)' text-anchor='end' font-size='12'>" + label + "</text>");
    if (!std::regex_search(svg, m, tick)) {
        return std::nullopt;
    }
    // The label's baseline lies 4 units below its grid line, and y grows downwards in SVG.
    return std::stod(m[1]) - 4;
}

// The points of the first solid line drawn in a colour: the coins panel's.
std::vector<std::pair<double, double>> pointsOf(const std::string& svg, const std::string& colour) {
    std::smatch m;
    // The tag has to close right after the width, so a line with a further attribute, such as a
    // dash pattern, is passed over.
    const std::regex path("<path d='([^']*)' fill='none' stroke='" + colour +
                          "' stroke-width='2.2'/>");
    std::vector<std::pair<double, double>> points;
    if (!std::regex_search(svg, m, path)) {
        return points;
    }
    std::istringstream d(m[1].str());
    std::string move;
    double x = 0;
    double y = 0;
    // A point is read as two words, the first with the path command stuck to its x: from M60 200
    // come 60, once the letter is cut off, and 200.
    while (d >> move >> y) {
        x = std::stod(move.substr(1));
        points.emplace_back(x, y);
    }
    return points;
}

TEST(CurvePlotTest, PutsEachLevelsCoinsOnTheirTenfoldScale) {
    std::ostringstream plot;
    writeCurvePlot(madeUpStudy(), plot);
    const std::string svg = plot.str();
    const auto none = gridLineOf(svg, "0");
    const auto hundred = gridLineOf(svg, "100");
    const auto thousand = gridLineOf(svg, "1k");
    ASSERT_TRUE(none && hundred && thousand) << svg;
    EXPECT_FALSE(gridLineOf(svg, "10k")) << "the scale ends at the dearest level";
    // The reference player's red line: 0, 0, 100, 600 and 1000 coins, left to right.
    const auto points = pointsOf(svg, "#c62828");
    ASSERT_EQ(points.size(), 5u) << svg;
    // Zero has no place on a tenfold scale, so levels that need no coins must sit on the separate
    // line labelled 0.
    EXPECT_DOUBLE_EQ(points[0].second, *none);
    EXPECT_DOUBLE_EQ(points[1].second, *none);
    EXPECT_DOUBLE_EQ(points[2].second, *hundred);
    // More coins means a smaller y, so 600 lies above the line of 100 and below that of 1k.
    EXPECT_LT(points[3].second, *hundred);
    EXPECT_GT(points[3].second, *thousand);
    EXPECT_DOUBLE_EQ(points[4].second, *thousand);
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].first, points[i - 1].first) << "levels left to right";
    }
}

// The whole study on worker processes, kept small: two levels, one seed, one frame rate.
TEST(StudyTest, MeasuresEveryBotAtEveryLevelAndSearchesTheCoinsNeeded) {
    StudyOptions options;
    options.fps = {60};
    options.firstLevel = 10;
    options.lastLevel = 11;
    options.seeds = 1;
    options.maxUpgrades = 3;
    options.trainingMinutes = 0;
    options.effectUpgrades = 1;
    // The trial settings are copied into the job function, so a later change to options would not
    // reach the workers.
    WorkerPool pool(
        2, [settings = options.trial](const std::string& job) { return workOn(job, settings); });
    std::ostringstream log;
    ProgressBar progress(log, false);
    const StudyResults study = runStudy(options, pool, progress);
    ASSERT_EQ(study.byFps.size(), 1u);
    const FrameRateResults& r = study.byFps[0];
    const std::size_t ref = indexOf(study.styles, referenceStyle);
    const std::size_t slow = indexOf(study.styles, {TapStyle::Kind::Bursts, 3});
    // With one seed the share is either 0 or 1, so it can be compared exactly.
    EXPECT_EQ(winShare(r.bare.at(10)[ref]), 1.0);
    EXPECT_EQ(coinsNeeded(r, 10, ref), 0);
    // Slow bursts do not win level 11 as they are and need a tank two taps bigger.
    EXPECT_EQ(winShare(r.bare.at(11)[slow]), 0.0);
    // Two upgrades of one kind, 100 + 200 coins, which is within the limit of three set above.
    EXPECT_EQ(coinsNeeded(r, 11, slow), 300);
    EXPECT_EQ(r.effects.at(11).size(), 4u) << "the bursting bots";
    EXPECT_NE(log.str().find("without upgrades: 100%"), std::string::npos);
}

} // namespace
} // namespace brawn::app
