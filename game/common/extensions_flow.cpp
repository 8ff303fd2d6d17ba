/*
 * Runs callbacks at once or from a sequence, and draws from the engine's random source.
 */
#include "game/common/extensions.h"
#include "game/flow/stored_progress.h"
#include "platform/core/component.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

void Extensions::Wait(Component& owner, float delay, std::function<void()> action) {
    owner.startSequence(ExecuteAction(delay, std::move(action)));
}

// Taking the action by value lets the coroutine keep its own copy across both waits, after the
// caller has returned.
Sequence Extensions::ExecuteAction(float delay, std::function<void()> action) {
    co_await wait::physicsStep();
    co_await wait::gameSeconds(delay);
    action();
}

void Extensions::ExtensionCall(Component&, const std::function<void()>& action) {
    if (action) {
        action();
    }
}

int Extensions::RandomNum(int min, int max) {
    const int stored = prefs().getInt(keys::Level, 0);
    // With min 0, max 3 and a stored 1, each 1 is drawn again, which leaves 0 and 2 equally
    // likely.
    int r = randomIndex(min, max);
    while (r == stored) {
        r = randomIndex(min, max);
    }
    return r;
}

int Extensions::randomIndex(int min, int max) {
    return Engine::current().random().range(min, max);
}

} // namespace brawn
