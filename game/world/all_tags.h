#pragma once

#include <cstdint>
#include <string>

namespace brawn {

// Tags a contact relay can filter on; the name of a value is the tag's name in the scene.
enum class AllTags : std::int32_t {
    None = 0,
    Player = 1,
    Childs = 2,
    CollidingObstacle = 3,
    RampEntrance = 4,
    Ramp = 5,
    Gap = 6,
    Boss = 7,
    BossWeapon = 8,
};

// The tag name of the value; a value outside AllTags raises std::out_of_range.
std::string toString(AllTags tag);

} // namespace brawn
