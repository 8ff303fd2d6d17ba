#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

// Counts launches of the game: the first copy survives reloads and counts once; later copies
// made by reloads destroy themselves.
class GameSessionCounter : public Component {
public:
    // The number of the current launch.
    int gameCounterMain = 0;

protected:
    void onCreated() override;

private:
    static inline Ref<GameSessionCounter> instance;
    static constexpr const char* gameCountString = "gameCounter";
    static int gameCount();
    static void gameCount(int value);
    friend struct GameSessionCounterStatics;
};

} // namespace brawn
