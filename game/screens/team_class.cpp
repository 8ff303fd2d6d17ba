/*
 * Keeps one team's goal icons and its number in step through currentIndex, which is both the count
 * shown and the next icon to light.
 */
#include "game/screens/team_class.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brawn {

void TeamClass::showCount() {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", currentIndex);
    txtTeam->setText(digits);
}

void TeamClass::ResetTeamGoals() {
    for (const auto& icon : ballTeam) {
        icon->object().setActive(false);
    }
    currentIndex = 0;
    showCount();
}

// With 5 icons, the fourth call lights icon 3 and shows "04"; later calls stay on icon 4 and "04".
void TeamClass::SetActivationStatusOfBallIcons() {
    ballTeam.at(static_cast<std::size_t>(currentIndex))->object().setActive(true);
    currentIndex = std::clamp(currentIndex + 1, 0, static_cast<int>(ballTeam.size()) - 1);
    showCount();
}

} // namespace brawn
