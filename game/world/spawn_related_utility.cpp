/*
 * Computes layout points and appends them to lists the callers own. The hex shapes share one cell
 * formula and differ in the columns and rows they visit, while the arcs and circles step an angle
 * through onCircle. The rings carry state between steps: GenCircleShape sets the ring fields, then
 * ringStep tries places, skips taken ones and moves outwards. The angle field is shared with
 * GenHalfBowShape, which sets it to 90 at its start.
 */
#include "game/world/spawn_related_utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <glm/gtc/constants.hpp>

#include "game/common/extensions.h"
#include "platform/compat/bit.h"
#include "platform/core/scene.h"
#include "platform/render/bounds.h"

namespace brawn {

namespace {
constexpr float sqrt3 = 1.7320508f;
constexpr float deg2Rad = glm::pi<float>() / 180.0f;
// The default hexagon of the build toggle: 12 cells from the centre, 469 in all.
constexpr float defaultHexRadius = 0.175f;
constexpr int defaultHexSize = 12;

// Each column sits half a cell higher than the one before: with radius 1, column 1 row 0 is at
// (1.5, 0.87). Dividing by 2.0f keeps that half, which whole-number division would drop.
Vec3 hexCell(float radius, int column, int row) {
    return {1.5f * radius * column, sqrt3 * radius * (column / 2.0f + row), 0};
}

Vec3 onCircle(float radius, float degrees) {
    const float radians = degrees * deg2Rad;
    return {radius * std::cos(radians), radius * std::sin(radians), 0};
}

// Rings double their places while their radius grows by a fixed step, so a small radius factor
// packs ever more places onto a few spots of the two-decimal grid (every place of a ring of
// radius 0 is the centre). Past this many places a ring cannot hold anything new in any
// reasonable time, and the ring steps end there.
constexpr int maxRingPlaces = 1 << 18;

// To two decimals, halves to the even neighbour.
float roundTwoDecimals(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0);
}

void shiftAll(std::vector<Vec3>& positions, Vec3 by) {
    for (Vec3& p : positions) {
        p -= by;
    }
}

// Compares squared distances, which order the same way without a root. Empty references are
// skipped, and null comes back when no entry has the wanted state.
Transform* closest(const std::vector<Ref<Transform>>& list, Vec3 from, bool active) {
    Transform* best = nullptr;
    float bestDistance = 0;
    for (const auto& t : list) {
        if (!t || t->object().activeInHierarchy() != active) {
            continue;
        }
        const Vec3 d = t->position() - from;
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = t.get();
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace

void SpawnRelatedUtility::onFrame() {
    if (GenerateHex) {
        GenHexShape(defaultHexRadius, defaultHexSize, defaultHexSize, HexPos, false);
        // Cleared after the build, so one request gives one hexagon; HexPos keeps its earlier
        // points.
        GenerateHex = false;
    }
}

void SpawnRelatedUtility::GenHexShape(float radius, int height, int width,
                                      std::vector<Vec3>& positions, bool /*isPlayer*/) {
    const int n = std::max(width, height);
    for (int i = -n; i <= n; ++i) {
        // Limits j so that i + j also stays within -n to n, which cuts two corners off the square.
        // For n = 1 the rows hold 2, 3 and 2 cells; for n = 12 the total is 3 x 12 x 13 + 1 = 469.
        for (int j = std::max(-n, -i - n); j <= std::min(n, n - i); ++j) {
            // Made before the list is asked, so a point the list already holds still gets an
            // object.
            SceneObject& cell = scene().createObject("P_" + std::to_string(positions.size() + 1));
            if (parentObj) {
                cell.setParent(&parentObj->object(), true);
            }
            const Vec3 p{1.5f * radius * j, 0, sqrt3 * radius * (j / 2.0f + i)};
            cell.transform().setPosition(p);
            Extensions::ListAdds(positions, p);
        }
    }
}

void SpawnRelatedUtility::GenParrallShape(float hexRadius, int mapHeight, int mapWidth,
                                          std::vector<Vec3>& positions) {
    for (int i = 0; i <= mapWidth; ++i) {
        for (int j = 0; j <= mapHeight; ++j) {
            Extensions::ListAdds(positions, hexCell(hexRadius, i, j));
        }
    }
}

void SpawnRelatedUtility::GenTriShape(float hexRadius, int mapHeight, int mapWidth,
                                      std::vector<Vec3>& positions) {
    const int n = std::max(mapWidth, mapHeight);
    for (int i = 0; i <= n; ++i) {
        // Each column is one cell shorter than the last: n = 2 gives 3 + 2 + 1 = 6 cells.
        for (int j = 0; j <= n - i; ++j) {
            Extensions::ListAdds(positions, hexCell(hexRadius, i, j));
        }
    }
    shiftAll(positions, {0.5f, 0.5f, 0});
}

void SpawnRelatedUtility::GenRectShape(float hexRadius, int mapHeight, int mapWidth,
                                       std::vector<Vec3>& positions,
                                       const Ref<Transform>& /*parentPos*/) {
    for (int c = 0; c < mapWidth; ++c) {
        // Starts each column lower by half its number, rounded down, to cancel the climb in
        // hexCell. Columns then begin at 0 or half a cell: column 3 starts at row -1, and 1.5 - 1
        // = 0.5.
        const int half = c / 2;
        for (int r = -half; r < mapHeight - half; ++r) {
            Extensions::ListAdds(positions, hexCell(hexRadius, c, r));
        }
    }
    shiftAll(positions, {1, 0, 0});
}

void SpawnRelatedUtility::GenCircleShape(float tmpRadMul, float /*tmpRadNew*/, int count,
                                         int /*ptMult*/, std::vector<Vec3>& positions) {
    _radiusmultiplier = 0.15f * tmpRadMul;
    radNew = 0.03f * tmpRadMul;
    points = 4;
    _pointsmultiplier = 1;
    TakenPoints taken(positions.begin(), positions.end());
    for (int step = 0; step < count; ++step) {
        // The zeros restart the search within the current ring; which ring that is lives in the
        // fields.
        if (!ringStep(0, 0, positions, taken)) {
            return;
        }
    }
}

// Carries on from the ring fields as they stand, so they must be set first, as GenCircleShape
// does.
bool SpawnRelatedUtility::DrawSomething(int index, int ringIndex, std::vector<Vec3>& positions) {
    TakenPoints taken(positions.begin(), positions.end());
    return ringStep(index, ringIndex, positions, taken);
}

std::size_t SpawnRelatedUtility::PointHash::operator()(const Vec3& p) const {
    std::size_t h = 0;
    for (int i = 0; i < 3; ++i) {
        // Adding zero turns -0 into 0, which compare equal and so must hash alike.
        h = h * 1000003u ^ bitCast<std::uint32_t>(p[i] + 0.0f);
    }
    return h;
}

bool SpawnRelatedUtility::ringStep(int index, int ringIndex, std::vector<Vec3>& positions,
                                   TakenPoints& taken) {
    for (;;) {
        const int places = points * _pointsmultiplier;
        const float ringRadius = radNew * _radiusmultiplier;
        // Also stops the doubling of places well before int overflow, and so ends the recursion
        // below.
        if (places > maxRingPlaces || !std::isfinite(ringRadius)) {
            return false;
        }
        // From index 0 the product is 0, whatever angle was left behind. After a miss angle is 0
        // again, so a ring of 8 tries 0, 45, 90 and so on.
        angle = (angle + 360.0f / static_cast<float>(places)) * static_cast<float>(index);
        const Vec3 candidate = onCircle(ringRadius, angle);
        // Rounding makes near places coincide: with tmpRadMul 1 the first ring has radius 0.0045
        // and all four places become the centre.
        const Vec3 p{roundTwoDecimals(candidate.x), roundTwoDecimals(candidate.y), 0};
        if (taken.insert(p).second) {
            positions.push_back(p);
            return true;
        }
        index = std::min(index + 1, places);
        angle = 0;
        if (index == places) {
            _pointsmultiplier *= 2;
            _radiusmultiplier += 2;
            ++ringIndex;
            // The call adds a point of the new ring, then the loop goes on to find this step's
            // own. With tmpRadMul 1 and an empty list, the second step adds (0.06, 0) and (0.05,
            // 0.05).
            if (!ringStep(0, ringIndex, positions, taken)) {
                return false;
            }
            index = 0;
        }
    }
}

void SpawnRelatedUtility::GenSpiralShape(int Limit, float tmpRradius, float tmpAngle,
                                         std::vector<Vec3>& positions) {
    float theta = 0;
    for (int k = 0; k < Limit; ++k) {
        Extensions::ListAdds(positions, onCircle(tmpRradius, theta));
        theta += tmpAngle;
    }
}

void SpawnRelatedUtility::GetHalfStart(float radius, int arrowlength,
                                       std::vector<Vec3>& positions) {
    float theta = 90;
    float r = radius;
    for (int k = 0; k < arrowlength; ++k) {
        Extensions::ListAdds(positions, onCircle(r, theta));
        r += 0.001f;
        // One sweep has 19 points, 90 to 270; the 20th is at 90 again, 0.019 further out.
        theta = theta + 10 > 270 ? 90 : theta + 10;
    }
}

void SpawnRelatedUtility::GetHalfRightStart(float radius, int arrowlength,
                                            std::vector<Vec3>& positions) {
    float theta = 270;
    float r = radius;
    for (int k = 0; k < arrowlength; ++k) {
        Extensions::ListAdds(positions, onCircle(r, theta));
        r += 0.001f;
        theta = theta + 10 > 450 ? 270 : theta + 10;
    }
}

void SpawnRelatedUtility::GenHalfBowShape(int _arrowLen, float /*radius*/,
                                          std::vector<Vec3>& positions) {
    angle = 90;
    // Whole-number division loses some points: 53 gives 42 inner and 10 outer, 52 in all, with the
    // remainders put in the first column of each group.
    const int inner = (_arrowLen * 80) / 100;
    const int perInner = (_arrowLen * 80) / 500;
    const int outer = (_arrowLen * 20) / 100;
    const int perOuter = (_arrowLen * 20) / 400;
    const std::array<int, 9> columns{perInner + inner % 5, perInner, perInner, perInner, perInner,
                                     perOuter + outer % 4, perOuter, perOuter, perOuter};
    for (const int count : columns) {
        if (count >= 1) {
            const float top = 0.5f * std::sin(angle * deg2Rad);
            const float bottom = 0.5f * std::sin((360 - angle) * deg2Rad);
            const float x = 0.5f * std::cos(angle * deg2Rad);
            const float step = std::abs(top - bottom) / static_cast<float>(count);
            for (int k = 0; k < count; ++k) {
                Extensions::ListAdds(positions, Vec3{x, top - step * static_cast<float>(k), 0});
            }
        }
        // Advances past empty columns too, so the later ones keep their place.
        angle += 10;
    }
}

void SpawnRelatedUtility::AssignMyPositions(const Transform& allChildParent,
                                            const std::vector<Ref<Transform>>& centerT,
                                            std::vector<Vec3>& localPositions) {
    for (const auto& t : centerT) {
        // Entries of centerT must be set, unlike in closest, which skips empty ones.
        Extensions::ListAdds(localPositions, allChildParent.inverseTransformPoint(t->position()));
    }
}

Vec3 SpawnRelatedUtility::GetCenterPoint(const std::vector<Vec3>& targetsMain) const {
    if (targetsMain.empty()) {
        throw std::out_of_range("the centre of no points");
    }
    if (targetsMain.size() == 1) {
        return targetsMain.front();
    }
    Bounds box{targetsMain.front(), Vec3{0}};
    for (const Vec3& p : targetsMain) {
        box.encapsulate(p);
    }
    // The middle of the extremes, not the mean: x values 0, 1 and 10 give 5.
    return box.center;
}

Transform* SpawnRelatedUtility::GetClosestInActiveDoll(const std::vector<Ref<Transform>>& ddList,
                                                       Vec3 fromThis) const {
    return closest(ddList, fromThis, false);
}

Transform* SpawnRelatedUtility::GetClosestActiveDoll(const std::vector<Ref<Transform>>& ddList,
                                                     Vec3 fromThis) const {
    return closest(ddList, fromThis, true);
}

} // namespace brawn
