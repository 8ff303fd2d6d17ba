#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Text;

// The player's level label: one level for every upgrade bought, worked out once per scene from
// the stored maximum stamina and power.
class PlayerLevelTxt : public Component {
public:
    // The label on its own object, found before the first frame.
    Ref<Text> lvltxt;
    // 0 while the stored values are below their starting sum.
    int curlevel = 0;

protected:
    void onFirstFrame() override;
};

} // namespace brawn
