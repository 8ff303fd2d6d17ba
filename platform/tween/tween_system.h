#pragma once

namespace brawn {

// Runs every tween of the game in game time.
class TweenSystem {
public:
    void update(float gameDeltaTime);
    void killAll();
};

} // namespace brawn
