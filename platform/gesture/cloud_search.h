#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace brawn {

class PointCloud;

// The reference a drawing lies nearest to, and how near.
struct CloudMatch {
    std::size_t index = 0;
    double distance = 0.0;
};

// Finds the nearest of many reference clouds to one drawing by the distance of cloud_distance.h,
// with exactly its answers but without trying every matching. A lower bound of every start
// point's sum comes cheaply from each point's nearest partner, ignoring who took it; references
// are visited from the lowest bound up, a start point is matched only while its bound is below
// the best sum so far, and a matching is abandoned once its running sum passes that best. Ties
// go to the earlier reference.
class CloudSearch {
public:
    // The drawing must outlive the search.
    explicit CloudSearch(const PointCloud& drawing);

    // Empty references never match; empty when no reference is given. All clouds must have the
    // drawing's resolution.
    std::optional<CloudMatch> nearest(std::span<const std::optional<PointCloud>> references);
    double distanceTo(const PointCloud& reference);

private:
    // Lower bounds of the matched sums of one reference: entry s for matching the drawing onto
    // it from start s, entry n + s the other way round.
    struct Bounds {
        std::size_t reference = 0;
        double least = 0.0;
        std::vector<double> perStart;
    };

    void squaredDistances(const PointCloud& reference);
    Bounds boundsOf(const PointCloud& reference, std::size_t index);
    // The least matched sum with `reference` that does not exceed `limit`; infinity if none.
    double bestSum(const PointCloud& reference, const Bounds& bounds, double limit);
    double matchedSum(std::size_t start, bool fromDrawing, double limit);

    const PointCloud& drawing_;
    std::size_t n_;
    // The n x n squared distances, then distances, between the drawing's points (rows) and the
    // reference's (columns).
    std::vector<double> table_;
    std::vector<double> rowNearest_;
    std::vector<double> columnNearest_;
    std::vector<std::size_t> order_;
    std::vector<std::size_t> free_;
};

} // namespace brawn
