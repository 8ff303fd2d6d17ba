/*
 * Draws a study as two SVG charts side by side over the levels, upgrade coins on the left and
 * median fight time on the right, with a legend below. A first pass over the results finds the
 * largest values and so fixes both scales; axes and curves are written after that. Small lookup
 * functions feed the curves one value per level, or none where the study has no answer. Coins are
 * plotted on a tenfold scale, and the axis labels turn the scaled values back into amounts.
 */
#include "app/balance/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/balance/report.h"

namespace brawn::app {

namespace {

constexpr double panelWidth = 560;
constexpr double panelHeight = 380;
constexpr double marginLeft = 70;
constexpr double marginTop = 50;
constexpr double marginBottom = 50;
constexpr double gap = 90;
constexpr double legendHeight = 90;

// One colour per bot, in the order of allTapStyles(): continuous tapping in greys and blues,
// bursts in warm colours.
constexpr const char* colours[] = {"#9e9e9e", "#607d8b", "#3f51b5", "#00838f",
                                   "#f9a825", "#ef6c00", "#c62828", "#6a1b9a"};

// Exactly one decimal, so 12.34 becomes "12.3"; the labels of the time axis rely on that when they
// cut the ending off.
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// One chart's place and scale. left and top are the corner of the plot area, inside the margins.
// yMax and yTicks are in plotted units, which for coins means scaled values, and yLabel turns such
// a value into the text shown.
struct Panel {
    double left;
    double top;
    std::string title;
    double yMax;
    std::function<std::string(double)> yLabel;
    std::vector<double> yTicks;
};

double xOf(const Panel& p, int level, int first, int last) {
    // max keeps a study of a single level from dividing by zero; its point lands on the left edge.
    // As a double, span also keeps the division below from being cut to whole numbers.
    const double span = std::max(1, last - first);
    return p.left + (level - first) / span * panelWidth;
}

double yOf(const Panel& p, double value) {
    // SVG's y grows downwards, so the height is taken off the bottom edge: 0 lies at the bottom,
    // yMax at the top, and values outside are held to the frame. yMax must be above 0.
    return p.top + panelHeight - std::clamp(value / p.yMax, 0.0, 1.0) * panelHeight;
}

void axes(const Panel& p, int first, int last, std::ostream& out) {
    out << "<text x='" << num(p.left + panelWidth / 2) << "' y='" << num(p.top - 18)
        << "' text-anchor='middle' font-size='16' font-weight='bold'>" << p.title << "</text>\n";
    out << "<rect x='" << num(p.left) << "' y='" << num(p.top) << "' width='" << num(panelWidth)
        << "' height='" << num(panelHeight) << "' fill='none' stroke='#444'/>\n";
    for (const double t : p.yTicks) {
        const double y = yOf(p, t);
        out << "<line x1='" << num(p.left) << "' x2='" << num(p.left + panelWidth) << "' y1='"
            << num(y) << "' y2='" << num(y) << "' stroke='#ddd'/>\n<text x='" << num(p.left - 8)
            << "' y='" << num(y + 4) << "' text-anchor='end' font-size='12'>" << p.yLabel(t)
            << "</text>\n";
    }
    // Above 16 levels only the first and the multiples of 5 are labelled: 1 to 30 gives 1, 5, 10
    // and so on to 30. With a step of 1 each level is labelled.
    const int step = last - first > 15 ? 5 : 1;
    for (int level = first; level <= last; ++level) {
        if (level != first && level % step != 0) {
            continue;
        }
        const double x = xOf(p, level, first, last);
        out << "<text x='" << num(x) << "' y='" << num(p.top + panelHeight + 18)
            << "' text-anchor='middle' font-size='12'>" << level << "</text>\n";
    }
    out << "<text x='" << num(p.left + panelWidth / 2) << "' y='" << num(p.top + panelHeight + 38)
        << "' text-anchor='middle' font-size='13'>level</text>\n";
}

// A line through the values that exist; a missing value breaks it.
void line(const Panel& p, int first, int last, const std::function<std::optional<double>(int)>& at,
          const char* colour, bool dashed, std::ostream& out) {
    std::string path;
    bool open = false;
    for (int level = first; level <= last; ++level) {
        const auto v = at(level);
        if (!v) {
            open = false;
            continue;
        }
        // M moves without drawing and L draws from the point before. With values at levels 1, 2, 4
        // and 5 the path reads M, L, M, L, and nothing joins 2 to 4.
        path += (open ? " L" : " M") + num(xOf(p, level, first, last)) + " " + num(yOf(p, *v));
        open = true;
    }
    if (path.empty()) {
        return;
    }
    out << "<path d='" << path << "' fill='none' stroke='" << colour << "' stroke-width='"
        << (dashed ? "1.5" : "2.2") << "'" << (dashed ? " stroke-dasharray='5 4'" : "") << "/>\n";
}

// Coins on a scale of tenfold steps with room for 0 at the bottom: 0, 100, 1000, ...
double coinScale(int coins) {
    // 100 coins give 1, 300 about 1.48 and 1000 give 2. Zero has no logarithm, so it gets the
    // place one step below 100.
    return coins <= 0 ? 0 : 1 + std::log10(coins / 100.0);
}

std::string coinLabel(double scaled) {
    if (scaled <= 0) {
        return "0";
    }
    // The inverse of coinScale: a scaled 3 is 100 * 10^2 = 10000 and reads "10k".
    const double coins = 100 * std::pow(10.0, scaled - 1);
    const auto whole = [](double v) {
        // Rounded because pow can end a hair below a whole number, which a plain cast would cut to
        // the number beneath.
        return std::to_string(static_cast<long long>(std::lround(v)));
    };
    if (coins >= 1e6) {
        return whole(coins / 1e6) + "M";
    }
    return coins >= 1000 ? whole(coins / 1000) + "k" : whole(coins);
}

} // namespace

void writeCurvePlot(const StudyResults& study, std::ostream& out) {
    const int first = study.options.firstLevel;
    const int last = study.options.lastLevel;
    const std::size_t styles = study.styles.size();
    auto coinsAt = [&](const FrameRateResults& r, std::size_t s) {
        // r is held by reference, so the function must not outlive the study; s is a copy of the
        // bot's index.
        return [&r, s](int level) -> std::optional<double> {
            const auto c = coinsNeeded(r, level, s);
            return c ? std::optional<double>(coinScale(*c)) : std::nullopt;
        };
    };
    auto timeAt = [&](const FrameRateResults& r, std::size_t s) {
        return [&r, s](int level) -> std::optional<double> {
            const auto l = r.needs.find(level);
            if (l == r.needs.end()) {
                return std::nullopt;
            }
            const auto& byPath = l->second.at(s);
            // Only the Stamina path feeds the time chart. A level not studied, a path not tried or
            // one without an upgrade count gives no value, and the curve breaks there.
            const auto need = byPath.find(UpgradePath::Stamina);
            if (need == byPath.end() || !need->second.upgrades) {
                return std::nullopt;
            }
            return medianDecision(need->second.fights);
        };
    };

    // Both tops start at 1, so yOf never divides by zero even when no bot has a value or none
    // needs coins.
    double coinsTop = 1;
    double timeTop = 1;
    for (const FrameRateResults& r : study.byFps) {
        for (std::size_t s = 0; s < styles; ++s) {
            for (int level = first; level <= last; ++level) {
                coinsTop = std::max(coinsTop, coinsAt(r, s)(level).value_or(0));
                timeTop = std::max(timeTop, timeAt(r, s)(level).value_or(0));
            }
        }
    }
    // Rounded up to a whole tenfold step so that the top tick lies on the frame: 3000 coins scale
    // to 2.48, and the axis ends at 3, which is 10k.
    coinsTop = std::ceil(coinsTop);
    // Up to the next multiple of 5: 12.3 becomes 15, and the lowest top is 5.
    timeTop = std::ceil(timeTop / 5) * 5;
    Panel coins{marginLeft, marginTop, "Coins of upgrades needed to win", coinsTop, coinLabel, {}};
    for (double t = 0; t <= coinsTop; ++t) {
        coins.yTicks.push_back(t);
    }
    // Ticks here are whole seconds, so the label drops the last two characters: "15.0" becomes
    // "15".
    Panel time{marginLeft + panelWidth + gap,
               marginTop,
               "Median seconds to the decision with them",
               timeTop,
               [](double t) { return num(t).substr(0, num(t).size() - 2); },
               {}};
    // Every 5 seconds up to a top of 20, every 10 above it: a top of 35 gets 0, 10, 20 and 30.
    for (double t = 0; t <= timeTop; t += timeTop > 20 ? 10 : 5) {
        time.yTicks.push_back(t);
    }

    // 70 + 2 * 560 + 90 + 30 = 1310 wide and 50 + 380 + 50 + 90 = 570 high.
    const double width = marginLeft + 2 * panelWidth + gap + 30;
    const double height = marginTop + panelHeight + marginBottom + legendHeight;
    out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << num(width) << "' height='"
        << num(height) << "' viewBox='0 0 " << num(width) << ' ' << num(height)
        << "' font-family='sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n";
    axes(coins, first, last, out);
    axes(time, first, last, out);
    // byFps must not be empty, as the iterators are dereferenced at once. With a single frame rate
    // both references name the same entry, which the address comparisons below use to leave out
    // the dashed curves and their note.
    const FrameRateResults& high =
        *std::max_element(study.byFps.begin(), study.byFps.end(),
                          [](const auto& a, const auto& b) { return a.fps < b.fps; });
    const FrameRateResults& low =
        *std::min_element(study.byFps.begin(), study.byFps.end(),
                          [](const auto& a, const auto& b) { return a.fps < b.fps; });
    for (std::size_t s = 0; s < styles; ++s) {
        // The index wraps, so a ninth bot would take the first colour again instead of reading
        // past the array.
        const char* colour = colours[s % std::size(colours)];
        // SVG paints in document order, so a bot's solid curve, written second, lies over its
        // dashed one.
        if (&low != &high) {
            line(coins, first, last, coinsAt(low, s), colour, true, out);
            line(time, first, last, timeAt(low, s), colour, true, out);
        }
        line(coins, first, last, coinsAt(high, s), colour, false, out);
        line(time, first, last, timeAt(high, s), colour, false, out);
    }

    const double legendTop = marginTop + panelHeight + marginBottom + 10;
    for (std::size_t s = 0; s < styles; ++s) {
        // Four entries to a row: entry 5 has column 5 % 4 = 1 and row 5 / 4 = 1, so it stands at x
        // = 70 + 280 = 350, 24 below the first row. The division has to stay in whole numbers,
        // before the cast.
        const double x = marginLeft + static_cast<double>(s % 4) * 280;
        const double y = legendTop + static_cast<double>(s / 4) * 24;
        out << "<line x1='" << num(x) << "' x2='" << num(x + 30) << "' y1='" << num(y) << "' y2='"
            << num(y) << "' stroke='" << colours[s % std::size(colours)]
            << "' stroke-width='2.2'/>\n<text x='" << num(x + 38) << "' y='" << num(y + 4)
            << "' font-size='13'>" << study.styles[s].name() << "</text>\n";
    }
    if (&low != &high) {
        out << "<text x='" << num(marginLeft) << "' y='" << num(legendTop + 56)
            << "' font-size='12'>solid: " << high.fps << " frames a second, dashed: " << low.fps
            << "</text>\n";
    }
    out << "</svg>\n";
}

} // namespace brawn::app
