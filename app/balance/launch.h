#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace brawn {
class Engine;
class PreferenceStore;
} // namespace brawn

namespace brawn::app {

// A fresh launch of the whole game in this process, headless on the virtual clock, on an
// in-memory store that `prepare` fills first: what a player's device would hold at that point.
// The game keeps one engine per process (its single instances are process-wide), so launches
// follow one another, never overlap.
class Launch {
public:
    // A stored tutorial step past the last one: the tutorial is done.
    static constexpr int tutorialDone = 1000;
    // The fight areas of the scene; levels past them reuse them.
    static int fightAreas();

    Launch(std::uint64_t seed, const std::function<void(PreferenceStore&)>& prepare);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    Engine& engine() { return *engine_; }
    // Throws std::runtime_error naming the count when the game has reported errors.
    void throwOnError() const;

private:
    std::unique_ptr<Engine> engine_;
};

} // namespace brawn::app
