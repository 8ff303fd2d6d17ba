// Measures the tattoo recognizer on a file of human drawings (one block per drawing, see
// gesture_drawing_file.h): how often it names the right shape, how often the game's rule accepts
// a genuine drawing and a drawing of another shape, and how much faster its bounded search is
// than plain point-cloud matching (every start point, both directions, no bounds), run on the
// same draws in alternating blocks.
//
//   taskset -c 2,3 bench_gesture_recognize DRAWINGS [--seeds N] [--references 1,3,9]
//   bench_gesture_recognize DRAWINGS --fit [--seeds N]
//
// Each block is one seed: in every (person, speed) cell, k references and one candidate of every
// shape are drawn without overlap, and each candidate is recognised against all 16k references.
// A candidate is accepted as itself when its nearest reference is of its own shape and the
// game's rule accepts that score; as another shape when, against the other shapes' references
// alone, the nearest one's score is accepted. The latter is given per drawing (accepted as any
// other shape) and per asked-for shape (a drawing is accepted as at most one of the 15 others).
//
// --fit derives the recognizer's likeness distance from one reference per shape: the lowest
// passing score is put midway between the distance within which 95 % of the candidates would be
// accepted as themselves and the distance from which 1 % of the drawings of other shapes would
// be accepted per asked-for shape; then again with each person held out, scoring that person's
// drawings with what the others gave.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/cloud_distance.h"
#include "platform/gesture/cloud_search.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/gesture/point_cloud.h"

#include "bench/gesture_drawing_file.h"

namespace brawn::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Clouds = std::vector<std::optional<PointCloud>>;

constexpr int resolution = GestureRecognizer::defaultResolution;
// The tattoo check's threshold, in percent of the score.
constexpr int acceptPercent = 90;

bool accepted(double distance, double likeness = GestureRecognizer::likenessDistance) {
    return math::roundToInt(GestureRecognizer::scoreFor(distance, likeness) * 100.0f) >=
           acceptPercent;
}

PointCloud cloudOf(const HumanDrawing& d) {
    auto cloud = PointCloud::fromStrokes(d.strokes, resolution);
    if (!cloud) {
        throw std::runtime_error("a drawing of " + d.shape + " by " + d.person +
                                 " has fewer than two distinct points");
    }
    return *std::move(cloud);
}

CloudMatch plainNearest(const PointCloud& drawing, const Clouds& references,
                        std::vector<double>& distances) {
    CloudMatch best{0, std::numeric_limits<double>::infinity()};
    distances.assign(references.size(), std::numeric_limits<double>::infinity());
    for (std::size_t r = 0; r < references.size(); ++r) {
        distances[r] = exhaustiveCloudDistance(drawing, *references[r]);
        if (distances[r] < best.distance) {
            best = {r, distances[r]};
        }
    }
    return best;
}

// What one recognition of one candidate found.
struct Trial {
    std::string person;
    bool plainRight = false;
    bool oursRight = false;
    bool agree = false;
    // Nearest reference of the candidate's own shape when it is the nearest of all, else inf.
    double genuine = std::numeric_limits<double>::infinity();
    // Nearest reference of another shape.
    double impostor = std::numeric_limits<double>::infinity();
};

struct Block {
    std::vector<Trial> trials;
    double plainSeconds = 0;
    double oursSeconds = 0;
};

Block runBlock(const DrawingSet& set, std::size_t perShape, std::uint64_t seed, bool timePlain) {
    Block block;
    std::mt19937_64 random(seed * 7919 + perShape);
    for (const DrawingCell& cell : set.cells) {
        const auto draw = drawCell(cell, perShape, random);
        if (!draw) {
            continue;
        }
        Clouds references;
        for (const HumanDrawing* d : draw->references) {
            references.push_back(cloudOf(*d));
        }
        const std::size_t shapes = draw->candidates.size();
        std::vector<CloudMatch> plain(shapes);
        std::vector<CloudMatch> ours(shapes);
        std::vector<std::vector<double>> plainDistances(shapes);
        const auto runPlain = [&] {
            const auto begin = Clock::now();
            for (std::size_t s = 0; s < shapes; ++s) {
                plain[s] =
                    plainNearest(cloudOf(*draw->candidates[s]), references, plainDistances[s]);
            }
            block.plainSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        };
        const auto runOurs = [&] {
            const auto begin = Clock::now();
            for (std::size_t s = 0; s < shapes; ++s) {
                const PointCloud drawing = cloudOf(*draw->candidates[s]);
                ours[s] = *CloudSearch(drawing).nearest(references);
            }
            block.oursSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        };
        // Alternate which goes first, so neither always finds the caches warm.
        if (timePlain && seed % 2 == 0) {
            runPlain();
        }
        runOurs();
        if (timePlain && seed % 2 == 1) {
            runPlain();
        }
        for (std::size_t s = 0; s < shapes; ++s) {
            Trial& t = block.trials.emplace_back();
            t.person = cell.person;
            const PointCloud drawing = cloudOf(*draw->candidates[s]);
            Clouds others = references;
            for (std::size_t r = 0; r < others.size(); ++r) {
                if (draw->referenceShape[r] == s) {
                    others[r].reset();
                }
            }
            t.impostor = CloudSearch(drawing).nearest(others)->distance;
            t.oursRight = draw->referenceShape[ours[s].index] == s;
            if (t.oursRight) {
                t.genuine = ours[s].distance;
            }
            if (timePlain) {
                t.plainRight = draw->referenceShape[plain[s].index] == s;
                double plainImpostor = std::numeric_limits<double>::infinity();
                for (std::size_t r = 0; r < references.size(); ++r) {
                    if (draw->referenceShape[r] != s) {
                        plainImpostor = std::min(plainImpostor, plainDistances[s][r]);
                    }
                }
                t.agree = plain[s].index == ours[s].index &&
                          plain[s].distance == ours[s].distance && plainImpostor == t.impostor;
            }
        }
    }
    return block;
}

double percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const DrawingSet& set, std::size_t perShape, int seeds) {
    std::vector<Trial> trials;
    std::vector<double> ratios;
    std::vector<double> plainMicros;
    std::vector<double> oursMicros;
    for (int seed = 0; seed < seeds; ++seed) {
        Block block = runBlock(set, perShape, static_cast<std::uint64_t>(seed), true);
        const double count = static_cast<double>(block.trials.size());
        ratios.push_back(block.plainSeconds / block.oursSeconds);
        plainMicros.push_back(block.plainSeconds * 1e6 / count);
        oursMicros.push_back(block.oursSeconds * 1e6 / count);
        trials.insert(trials.end(), block.trials.begin(), block.trials.end());
        std::fprintf(stderr, "\r%zu per shape: block %d of %d", perShape, seed + 1, seeds);
    }
    std::fprintf(stderr, "\n");
    std::size_t plainRight = 0;
    std::size_t oursRight = 0;
    std::size_t agree = 0;
    std::size_t genuine = 0;
    std::size_t impostor = 0;
    for (const Trial& t : trials) {
        plainRight += t.plainRight;
        oursRight += t.oursRight;
        agree += t.agree;
        genuine += accepted(t.genuine);
        impostor += accepted(t.impostor);
    }
    const std::size_t n = trials.size();
    std::printf("%zu per shape, %zu references, %zu recognitions in %d blocks\n", perShape,
                perShape * set.shapes.size(), n, seeds);
    std::printf("  top-1 accuracy     plain %.2f %%   ours %.2f %%   same answer %zu of %zu\n",
                percent(plainRight, n), percent(oursRight, n), agree, n);
    const std::size_t others = set.shapes.size() - 1;
    std::printf("  accepted at %d %%   as itself %.2f %%   as the asked-for other shape %.3f %%"
                "   as any other shape %.2f %%\n",
                acceptPercent, percent(genuine, n), percent(impostor, n * others),
                percent(impostor, n));
    std::printf("  per recognition    plain %.1f us   ours %.2f us (medians over blocks)\n",
                median(plainMicros), median(oursMicros));
    std::printf("  speed-up           %.1f x (blocks: min %.1f, max %.1f)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

struct Acceptance {
    double genuine = 0;
    double askedFor = 0;
    double anyOther = 0;
};

Acceptance acceptance(const std::vector<const Trial*>& trials, std::size_t others,
                      double likeness) {
    std::size_t genuine = 0;
    std::size_t impostor = 0;
    for (const Trial* t : trials) {
        genuine += accepted(t->genuine, likeness);
        impostor += accepted(t->impostor, likeness);
    }
    const std::size_t n = trials.size();
    return {percent(genuine, n), percent(impostor, n * others), percent(impostor, n)};
}

double fitLikeness(const std::vector<const Trial*>& trials, std::size_t others) {
    std::vector<double> genuine;
    std::vector<double> impostor;
    for (const Trial* t : trials) {
        genuine.push_back(t->genuine);
        impostor.push_back(t->impostor);
    }
    std::sort(genuine.begin(), genuine.end());
    std::sort(impostor.begin(), impostor.end());
    const std::size_t n = trials.size();
    const double enoughGenuine = genuine[(n * 95 + 99) / 100 - 1];
    const std::size_t allowed = n * others / 100;
    const double firstImpostor =
        allowed < n ? impostor[allowed] : std::numeric_limits<double>::infinity();
    // The score is rounded to a whole percent, so 89.5 % passes: place that score midway.
    const double passing = (acceptPercent - 0.5) / 100.0;
    return (enoughGenuine + firstImpostor) / 2 / std::sqrt((1.0 - passing) / 0.1);
}

void fit(const DrawingSet& set, int seeds) {
    std::vector<Trial> trials;
    for (int seed = 0; seed < seeds; ++seed) {
        Block block = runBlock(set, 1, static_cast<std::uint64_t>(seed), false);
        trials.insert(trials.end(), block.trials.begin(), block.trials.end());
    }
    const std::size_t others = set.shapes.size() - 1;
    std::vector<const Trial*> all;
    std::vector<std::string> people;
    for (const Trial& t : trials) {
        all.push_back(&t);
        if (std::find(people.begin(), people.end(), t.person) == people.end()) {
            people.push_back(t.person);
        }
    }
    const auto line = [&](const std::string& what, double likeness, const Acceptance& a) {
        std::printf("%-26s likeness %.4f   as itself %.2f %%   as the asked-for other shape "
                    "%.3f %%   as any other shape %.2f %%\n",
                    what.c_str(), likeness, a.genuine, a.askedFor, a.anyOther);
    };
    std::printf("1 per shape, %zu recognitions in %d blocks\n", all.size(), seeds);
    const double likeness = fitLikeness(all, others);
    line("fitted on everyone", likeness, acceptance(all, others, likeness));
    line("as built", GestureRecognizer::likenessDistance,
         acceptance(all, others, GestureRecognizer::likenessDistance));
    for (const std::string& person : people) {
        std::vector<const Trial*> fitting;
        std::vector<const Trial*> held;
        for (const Trial* t : all) {
            (t->person == person ? held : fitting).push_back(t);
        }
        const double own = fitLikeness(fitting, others);
        line("person " + person + " held out", own, acceptance(held, others, own));
    }
}

std::vector<std::size_t> parseList(const std::string& text) {
    std::vector<std::size_t> out;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        out.push_back(static_cast<std::size_t>(std::stoul(item)));
    }
    return out;
}

int run(int argc, char** argv) {
    std::string path;
    int seeds = 20;
    std::vector<std::size_t> perShape{1, 3, 9};
    bool fitting = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fit") {
            fitting = true;
        } else if (arg == "--seeds" && i + 1 < argc) {
            seeds = std::stoi(argv[++i]);
        } else if (arg == "--references" && i + 1 < argc) {
            perShape = parseList(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
            path = arg;
        } else {
            path.clear();
            break;
        }
    }
    if (path.empty() || seeds < 1) {
        std::cerr << "usage: bench_gesture_recognize DRAWINGS [--seeds N] [--references 1,3,9]\n"
                     "       bench_gesture_recognize DRAWINGS --fit [--seeds N]\n";
        return 2;
    }
    const std::vector<HumanDrawing> drawings = readHumanDrawings(path);
    const DrawingSet set = groupDrawings(drawings);
    std::printf("%zu drawings of %zu shapes in %zu cells; resolution %d\n", drawings.size(),
                set.shapes.size(), set.cells.size(), resolution);
    if (fitting) {
        fit(set, seeds);
        return 0;
    }
    for (const std::size_t k : perShape) {
        report(set, k, seeds);
    }
    return 0;
}

} // namespace
} // namespace brawn::bench

int main(int argc, char** argv) {
    try {
        return brawn::bench::run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "bench_gesture_recognize: " << e.what() << "\n";
        return 1;
    }
}
