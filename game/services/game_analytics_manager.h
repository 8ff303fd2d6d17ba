#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

// The one component that reports fight levels to the analytics service: started, completed
// and failed, each labelled "Level_" and the displayed level number.
class GameAnalyticsManager : public Component {
public:
    static inline Ref<GameAnalyticsManager> Instance;

    void SendLevelStartEvent(int levelNo);
    void SendLevelCompleteEvent(int levelNo);
    void SendLevelFailEvent(int levelNo);

    // "Level_" and the number without leading zeros.
    static std::string levelLabel(int levelNo) { return "Level_" + std::to_string(levelNo); }

protected:
    void onCreated() override;
    void onFirstFrame() override;
};

} // namespace brawn
