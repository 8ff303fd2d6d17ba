#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace brawn {

class RectTransform;
class Text;

// The goal counter of one team on the play screen: icons shown one by one and a count.
class TeamClass {
public:
    std::vector<Ref<RectTransform>> ballTeam;
    // The count, with at least two digits.
    Ref<Text> txtTeam;

    // Hides every icon and counts from 0 again.
    void ResetTeamGoals();
    // Shows the next icon; the count stops at the last one.
    void SetActivationStatusOfBallIcons();

private:
    void showCount();
    int currentIndex = 0;
};

} // namespace brawn
