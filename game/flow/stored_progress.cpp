#include "game/flow/stored_progress.h"

#include "platform/engine/engine.h"

namespace brawn {

namespace keys {
std::string blendShapeOf(int character) {
    return BlendShape + std::to_string(character);
}
std::string unlockedPlayerOf(int character) {
    return UnlockedPlayer + std::to_string(character);
}
} // namespace keys

PreferenceStore& prefs() {
    return Engine::current().prefs();
}

} // namespace brawn
