/*
 * Maps a tag value to its name with one case per value; a number that fits no case drops out of
 * the switch.
 */
#include "game/world/all_tags.h"

#include <stdexcept>

namespace brawn {

std::string toString(AllTags tag) {
    switch (tag) {
    case AllTags::None:
        return "None";
    case AllTags::Player:
        return "Player";
    case AllTags::Childs:
        return "Childs";
    case AllTags::CollidingObstacle:
        return "CollidingObstacle";
    case AllTags::RampEntrance:
        return "RampEntrance";
    case AllTags::Ramp:
        return "Ramp";
    case AllTags::Gap:
        return "Gap";
    case AllTags::Boss:
        return "Boss";
    case AllTags::BossWeapon:
        return "BossWeapon";
    }
    // A value such as 9, cast from a number, ends here.
    throw std::out_of_range("AllTags value " + std::to_string(static_cast<std::int32_t>(tag)));
}

} // namespace brawn
