/*
 * Computes the distance of two equal-sized clouds by trying every start point in both directions
 * and keeping the least greedy matching, scaled by the sum of the weights. Both directions are
 * needed because a greedy matching depends on which cloud picks first. The work grows with the
 * cube of the resolution.
 */
#include "platform/gesture/cloud_distance.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/gesture/point_cloud.h"

namespace brawn {
namespace {

double matchedSum(const PointCloud& a, const PointCloud& b, std::size_t start,
                  std::vector<char>& taken) {
    const std::size_t n = a.size();
    taken.assign(n, 0);
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        // With n = 4 and start = 2 the points go in the order 2, 3, 0, 1, weighted 1, 0.75, 0.5,
        // 0.25.
        const std::size_t i = (start + k) % n;
        double nearest = std::numeric_limits<double>::infinity();
        std::size_t partner = 0;
        for (std::size_t j = 0; j < n; ++j) {
            if (taken[j] != 0) {
                continue;
            }
            const double dx = a.xs()[i] - b.xs()[j];
            const double dy = a.ys()[i] - b.ys()[j];
            const double d = std::sqrt(dx * dx + dy * dy);
            // Strict, so the first of equal distances wins.
            if (d < nearest) {
                nearest = d;
                partner = j;
            }
        }
        taken[partner] = 1;
        sum += matchWeight(k, n) * nearest;
    }
    return sum;
}

} // namespace

double exhaustiveCloudDistance(const PointCloud& a, const PointCloud& b) {
    if (a.size() != b.size()) {
        throw std::invalid_argument("point clouds of different resolutions cannot be compared");
    }
    std::vector<char> taken;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t start = 0; start < a.size(); ++start) {
        best = std::min(best, matchedSum(a, b, start, taken));
        best = std::min(best, matchedSum(b, a, start, taken));
    }
    return best / weightSum(a.size());
}

} // namespace brawn
