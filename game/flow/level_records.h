#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace brawn {

// Level data assets the scene may hold; no component reads them.
struct LevelParameters {};
struct LevelPrefabs {};

// One row of the upgrade table asset.
struct Parameters {
    std::string name;
    int level = 0;
    int upgradeRequiredCoins = 0;
    int perKillCoins = 0;
};

struct UpgradeParameter {
    std::vector<Parameters> parameters;
};

// The six borders of a play volume: left/right bound x, down/up bound y, back/forward bound z.
struct Limits {
    Ref<Transform> leftBorder;
    Ref<Transform> rightBorder;
    Ref<Transform> forwardBorder;
    Ref<Transform> backBorder;
    Ref<Transform> upBorder;
    Ref<Transform> downBorder;
};

} // namespace brawn
