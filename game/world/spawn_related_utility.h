#pragma once

#include <unordered_set>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

// Geometric generators that lay out positions for groups of objects: hex-cell hexagons,
// parallelograms, triangles and rectangles, rings of points, half-circle arcs, a filled half
// disc and points on a circle; plus local positions, the centre of a set of points and the
// nearest active or inactive object of a list.
//
// Every generator appends to the caller's list and never adds a point the list holds already,
// so a list is a set of distinct points; the check scans the list, which makes n points cost
// on the order of n² comparisons (the rings, which try many places per point, use a set). The
// generators are meant for building layouts on demand, never every frame. Angles are in degrees;
// hex layouts put column c, row r of cells of radius R at (1.5 R c, sqrt(3) R (c / 2 + r)).
class SpawnRelatedUtility : public Component {
public:
    // Parent of the cell objects the hexagon generator creates.
    Ref<Transform> parentObj;
    // When set, the next frame builds the default hexagon (469 cells) into HexPos.
    bool GenerateHex = false;
    std::vector<Vec3> HexPos;
    // The ring generator's state, kept between its steps.
    float angle = 0;
    float _radiusmultiplier = 0;
    float radNew = 0;
    int points = 0;
    int _pointsmultiplier = 0;

    // A hexagon of radius max(width, height) cells in the x-z plane, with one object per cell
    // named "P_" and the list's length plus 1 at the time it was made.
    void GenHexShape(float radius, int height, int width, std::vector<Vec3>& positions,
                     bool isPlayer);
    // (mapWidth + 1) x (mapHeight + 1) cells in the x-y plane.
    void GenParrallShape(float hexRadius, int mapHeight, int mapWidth,
                         std::vector<Vec3>& positions);
    // A triangle of cells in the x-y plane; then the whole list, earlier points included,
    // moves by (-0.5, -0.5, 0).
    void GenTriShape(float hexRadius, int mapHeight, int mapWidth, std::vector<Vec3>& positions);
    // mapWidth x mapHeight cells in the x-y plane; then the whole list, earlier points
    // included, moves by (-1, 0, 0).
    void GenRectShape(float hexRadius, int mapHeight, int mapWidth, std::vector<Vec3>& positions,
                      const Ref<Transform>& parentPos);
    // Concentric rings around the origin, one new point per step for `count` steps; ring k
    // has 4 x 2^k places at radius 0.03 t (0.15 t + 2k) for t = tmpRadMul. The steps end early
    // when the rings can offer nothing more: a radius factor of 0, or one so small that the
    // rings' places outgrow the spots on them, gives only the few points it can; one that makes
    // the radius infinite or not a number gives none.
    void GenCircleShape(float tmpRadMul, float tmpRadNew, int count, int ptMult,
                        std::vector<Vec3>& positions);
    // One ring step: the first free place of the current ring, moving on to the next ring
    // (and adding its first free place as well) when this one is full. Returns false when it
    // gave up, the rings having no free place left worth trying.
    bool DrawSomething(int index, int ringIndex, std::vector<Vec3>& positions);
    // `Limit` points on the circle of radius tmpRradius, tmpAngle degrees apart from 0.
    void GenSpiralShape(int Limit, float tmpRradius, float tmpAngle, std::vector<Vec3>& positions);
    // Sweeps of the left half circle from top to bottom, 10 degrees apart, each point 0.001
    // further out than the one before.
    void GetHalfStart(float radius, int arrowlength, std::vector<Vec3>& positions);
    // The same on the right half circle, from bottom to top.
    void GetHalfRightStart(float radius, int arrowlength, std::vector<Vec3>& positions);
    // The left half of the disc of diameter 1 filled with about _arrowLen points in nine
    // columns, four fifths of them in the five columns nearest the vertical axis.
    void GenHalfBowShape(int _arrowLen, float radius, std::vector<Vec3>& positions);
    // The world positions of `centerT` in the local space of `allChildParent`.
    void AssignMyPositions(const Transform& allChildParent,
                           const std::vector<Ref<Transform>>& centerT,
                           std::vector<Vec3>& localPositions);
    // The centre of the points' bounding box; an empty list raises std::out_of_range.
    Vec3 GetCenterPoint(const std::vector<Vec3>& targetsMain) const;
    // The nearest transform whose object is inactive in the hierarchy; ties keep the earlier.
    Transform* GetClosestInActiveDoll(const std::vector<Ref<Transform>>& ddList,
                                      Vec3 fromThis) const;
    // The nearest transform whose object is active in the hierarchy; ties keep the earlier.
    Transform* GetClosestActiveDoll(const std::vector<Ref<Transform>>& ddList, Vec3 fromThis) const;

protected:
    void onFrame() override;

private:
    struct PointHash {
        std::size_t operator()(const Vec3& p) const;
    };
    // The points of the caller's list, for a ring step to look up at once.
    using TakenPoints = std::unordered_set<Vec3, PointHash>;
    bool ringStep(int index, int ringIndex, std::vector<Vec3>& positions, TakenPoints& taken);
};

} // namespace brawn
