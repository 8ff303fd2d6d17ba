#include "platform/gesture/cloud_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "platform/gesture/cloud_distance.h"
#include "platform/gesture/point_cloud.h"

namespace brawn {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// The bounds are summed in another order than the matchings they bound: this much of the sum
// of nearest distances covers their rounding many times over.
constexpr double roundingSlack = 1e-9;

// Lower bounds of the weighted sums from every start when point i can do no better than
// nearest[i]. Moving the start on by one point lowers every other point's rank by one and
// sends the old start to the back: the bounds follow one from the other in O(n).
void startBounds(const std::vector<double>& nearest, double* out) {
    const std::size_t n = nearest.size();
    const double count = static_cast<double>(n);
    double total = 0.0;
    double ranked = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        total += nearest[i];
        ranked += static_cast<double>(i) * nearest[i];
    }
    const double slack = roundingSlack * total;
    for (std::size_t s = 0; s < n; ++s) {
        out[s] = total - ranked / count - slack;
        ranked += count * nearest[s] - total;
    }
}

} // namespace

CloudSearch::CloudSearch(const PointCloud& drawing)
    : drawing_(drawing), n_(drawing.size()), table_(n_ * n_), rowNearest_(n_), columnNearest_(n_),
      order_(2 * n_), free_(n_) {}

void CloudSearch::squaredDistances(const PointCloud& reference) {
    if (reference.size() != n_) {
        throw std::invalid_argument("point clouds of different resolutions cannot be compared");
    }
    const double* rx = reference.xs().data();
    const double* ry = reference.ys().data();
    for (std::size_t i = 0; i < n_; ++i) {
        const double x = drawing_.xs()[i];
        const double y = drawing_.ys()[i];
        double* row = table_.data() + i * n_;
        for (std::size_t j = 0; j < n_; ++j) {
            const double dx = x - rx[j];
            const double dy = y - ry[j];
            row[j] = dx * dx + dy * dy;
        }
    }
}

CloudSearch::Bounds CloudSearch::boundsOf(const PointCloud& reference, std::size_t index) {
    squaredDistances(reference);
    std::fill(columnNearest_.begin(), columnNearest_.end(), infinity);
    for (std::size_t i = 0; i < n_; ++i) {
        const double* row = table_.data() + i * n_;
        double least = infinity;
        for (std::size_t j = 0; j < n_; ++j) {
            least = std::min(least, row[j]);
            columnNearest_[j] = std::min(columnNearest_[j], row[j]);
        }
        rowNearest_[i] = std::sqrt(least);
    }
    for (double& d : columnNearest_) {
        d = std::sqrt(d);
    }
    Bounds bounds{index, 0.0, std::vector<double>(2 * n_)};
    startBounds(rowNearest_, bounds.perStart.data());
    startBounds(columnNearest_, bounds.perStart.data() + n_);
    bounds.least = *std::min_element(bounds.perStart.begin(), bounds.perStart.end());
    return bounds;
}

double CloudSearch::matchedSum(std::size_t start, bool fromDrawing, double limit) {
    // Partners are looked for in ascending order and the first of equals is taken, as the plain
    // matcher does, so both build the same matching.
    const std::size_t rowStride = fromDrawing ? n_ : 1;
    const std::size_t columnStride = fromDrawing ? 1 : n_;
    std::iota(free_.begin(), free_.end(), std::size_t{0});
    std::size_t left = n_;
    double sum = 0.0;
    for (std::size_t k = 0; k < n_; ++k) {
        const double* row = table_.data() + ((start + k) % n_) * rowStride;
        double nearest = infinity;
        std::size_t at = 0;
        for (std::size_t p = 0; p < left; ++p) {
            const double d = row[free_[p] * columnStride];
            if (d < nearest) {
                nearest = d;
                at = p;
            }
        }
        std::copy(free_.begin() + static_cast<std::ptrdiff_t>(at + 1),
                  free_.begin() + static_cast<std::ptrdiff_t>(left),
                  free_.begin() + static_cast<std::ptrdiff_t>(at));
        --left;
        sum += matchWeight(k, n_) * nearest;
        // The weights are never negative, so the sum only grows from here.
        if (sum > limit) {
            return infinity;
        }
    }
    return sum;
}

double CloudSearch::bestSum(const PointCloud& reference, const Bounds& bounds, double limit) {
    squaredDistances(reference);
    for (double& d : table_) {
        d = std::sqrt(d);
    }
    const std::vector<double>& perStart = bounds.perStart;
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::sort(order_.begin(), order_.end(),
              [&](std::size_t a, std::size_t b) { return perStart[a] < perStart[b]; });
    double best = infinity;
    for (const std::size_t candidate : order_) {
        if (perStart[candidate] > limit) {
            break;
        }
        const bool fromDrawing = candidate < n_;
        const double sum = matchedSum(fromDrawing ? candidate : candidate - n_, fromDrawing, limit);
        if (sum < best) {
            best = sum;
            limit = sum;
        }
    }
    return best;
}

std::optional<CloudMatch>
CloudSearch::nearest(std::span<const std::optional<PointCloud>> references) {
    std::vector<Bounds> candidates;
    candidates.reserve(references.size());
    for (std::size_t r = 0; r < references.size(); ++r) {
        if (references[r]) {
            candidates.push_back(boundsOf(*references[r], r));
        }
    }
    // Nearest-looking first, so the best sum so far soon cuts the rest short.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Bounds& a, const Bounds& b) { return a.least < b.least; });
    std::optional<CloudMatch> found;
    double best = infinity;
    for (const Bounds& bounds : candidates) {
        if (bounds.least > best) {
            break;
        }
        const double sum = bestSum(*references[bounds.reference], bounds, best);
        if (sum < best || (found && sum == best && bounds.reference < found->index)) {
            best = sum;
            found = CloudMatch{bounds.reference, sum};
        }
    }
    if (found) {
        found->distance = best / weightSum(n_);
    }
    return found;
}

double CloudSearch::distanceTo(const PointCloud& reference) {
    return bestSum(reference, boundsOf(reference, 0), infinity) / weightSum(n_);
}

} // namespace brawn
