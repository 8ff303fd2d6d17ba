/*
 * Gathers interval rows, error texts and stall counts while a soak runs, then turns them into a
 * printed verdict. Errors and stalls are shown as they come in and also stored, so the summary can
 * total them again at the end. Its checks run one after another and each can only lower the
 * verdict, so one report lists every fault found. Clock readings in the last interval stand for
 * the whole run, while progress counts belong to single intervals and have to be summed.
 */
#include "app/soak/soak_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace brawn::app {

namespace {
// Output past 255 characters is cut, so error texts, whose length is unknown, are streamed after
// the formatted part. The pattern must match the argument types exactly, because snprintf reads
// them by the pattern alone.
std::string format(const char* pattern, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

int fights(const Autoplay::Progress& p) {
    return p.fightsWon + p.fightsLost;
}
} // namespace

void SoakReport::noteError(double virtualSeconds, const std::string& text, std::ostream& out) {
    // A new text enters the map with count 0, so the test holds only for its first sighting;
    // repeats are counted silently.
    if (errors_[text]++ == 0) {
        out << format("  error at %.0f s: ", virtualSeconds) << text << '\n';
    }
}

void SoakReport::noteStall(double virtualSeconds, std::ostream& out) {
    ++stalls_;
    out << format("  stuck at %.0f s: the bot got nothing done (no load, fight or purchase) for "
                  "%.0f s\n",
                  virtualSeconds, Autoplay::stallSeconds);
}

void SoakReport::printHeader(std::ostream& out) {
    out << "  hour   real s   RSS MiB  level  loads  won  lost  bought  tattoos  errors\n";
}

void SoakReport::printInterval(const Interval& i, std::ostream& out) {
    out << format("%6.1f %8.0f %9.1f %6d %6d %4d %5d %7d %8d %7d\n", i.virtualHours, i.realSeconds,
                  i.residentMiB, i.level, i.done.loads, i.done.fightsWon, i.done.fightsLost,
                  i.done.purchases, i.done.tattoos, i.errors);
}

bool SoakReport::printSummary(std::ostream& out) const {
    bool sound = true;
    // This return also guards the front, middle and back lookups below, which need at least one
    // interval.
    if (intervals_.empty()) {
        out << "soak: FAILED, not one interval was played\n";
        return false;
    }
    const Interval& first = intervals_.front();
    // With ten intervals this is index 5, compared with index 9. With one or two intervals it is
    // the last one itself, so the growth comes out as 0.
    const Interval& middle = intervals_[intervals_.size() / 2];
    const Interval& last = intervals_.back();
    // Ten virtual hours in 600 real seconds give 36000 / 600, or 60x; a real time of zero is
    // replaced by 1 to keep the division defined.
    out << format("soak: %.1f virtual hours in %.0f real seconds (%.0fx real time)\n",
                  last.virtualHours, last.realSeconds,
                  last.virtualHours * 3600.0 / (last.realSeconds > 0 ? last.realSeconds : 1));
    double peak = 0;
    for (const Interval& i : intervals_) {
        peak = std::max(peak, i.residentMiB);
    }
    const double growth = last.residentMiB - middle.residentMiB;
    out << format("memory: %.1f MiB at hour %.1f, %.1f MiB at hour %.1f, %.1f MiB at hour %.1f, "
                  "peak %.1f MiB (%+.1f MiB over the second half)\n",
                  first.residentMiB, first.virtualHours, middle.residentMiB, middle.virtualHours,
                  last.residentMiB, last.virtualHours, peak, growth);
    if (growth > flatGrowthMiB) {
        out << format("FAULT: memory grew by more than %.0f MiB over the second half\n",
                      flatGrowthMiB);
        sound = false;
    }
    Autoplay::Progress total;
    int idle = 0;
    for (const Interval& i : intervals_) {
        total.loads += i.done.loads;
        total.fightsWon += i.done.fightsWon;
        total.fightsLost += i.done.fightsLost;
        total.purchases += i.done.purchases;
        total.tattoos += i.done.tattoos;
        // Lacking either loads or fights is enough to count as idle: five loads and no fight adds
        // 1.
        idle += i.done.loads == 0 || fights(i.done) == 0;
    }
    const double hours = last.virtualHours > 0 ? last.virtualHours : 1;
    out << format("progress: %d loads, %d fights won, %d lost, %d purchases, %d tattoos "
                  "(per virtual hour: %.1f loads, %.1f fights, %.1f purchases, %.1f tattoos); "
                  "level %d at the end\n",
                  total.loads, total.fightsWon, total.fightsLost, total.purchases, total.tattoos,
                  total.loads / hours, fights(total) / hours, total.purchases / hours,
                  total.tattoos / hours, last.level);
    if (idle > 0) {
        out << format("FAULT: %d intervals without a load or a fight\n", idle);
        sound = false;
    }
    if (stalls_ > 0) {
        out << format("FAULT: the bot was stuck %d times (%.0f s without a load, fight or "
                      "purchase)\n",
                      stalls_, Autoplay::stallSeconds);
        sound = false;
    }
    int errorCount = 0;
    for (const auto& [text, count] : errors_) {
        errorCount += count;
    }
    out << "errors: " << errorCount << (errors_.empty() ? "" : ", by text:") << '\n';
    for (const auto& [text, count] : errors_) {
        out << format("  %6d x ", count) << text << '\n';
    }
    // A single error fails the run, however often it was repeated.
    sound = sound && errors_.empty();
    out << (sound ? "soak: sound\n" : "soak: FAILED\n");
    return sound;
}

} // namespace brawn::app
