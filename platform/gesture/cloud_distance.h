#pragma once

#include <cstddef>

namespace brawn {

class PointCloud;

// How far apart two drawings of the same resolution n lie. Each point of one cloud is matched in
// turn, from a start point onwards, with the nearest point of the other cloud not yet taken, and
// the match distances are summed with weights falling from 1 to 1/n (early points had the widest
// choice). The distance is the least such sum over every start point and both directions,
// divided by (n + 1) / 2, the sum of the weights: a weighted mean distance in units of the
// unit box, 0 for the same shape.
//
// This is the plain form of that definition, with no shortcut: the reference that the bounded
// search in cloud_search.h must agree with exactly, to the last bit.
double exhaustiveCloudDistance(const PointCloud& a, const PointCloud& b);

// The weight of the k-th matched point out of n, and the sum of all n weights.
inline double matchWeight(std::size_t k, std::size_t n) {
    return 1.0 - static_cast<double>(k) / static_cast<double>(n);
}
inline double weightSum(std::size_t n) {
    return static_cast<double>(n + 1) / 2.0;
}

} // namespace brawn
