/*
 * Brings up one headless engine on a store that the caller fills first, and takes it down again,
 * with the process-wide statics reset both before and after it.
 */
#include "app/balance/launch.h"

#include <stdexcept>
#include <string>

#include "content/areas/areas.h"
#include "content/game_content.h"
#include "platform/core/log.h"
#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn::app {

int Launch::fightAreas() {
    return content::fightLevelCount;
}

Launch::Launch(std::uint64_t seed, const std::function<void(PreferenceStore&)>& prepare) {
    // Developer info lines of thousands of launches would drown the report.
    Log::setQuiet(true);
    ProgramStatics::resetAll();
    EngineServices services = EngineServices::recording();
    // The store is filled before the services move into the engine and before start(), so the game
    // finds these values from its first read.
    prepare(*services.prefs);
    engine_ = std::make_unique<Engine>(std::move(services), seed);
    engine_->setSceneBuilder(content::buildScene);
    engine_->start();
}

Launch::~Launch() {
    // The engine goes first, so that its teardown still meets the statics it ran with.
    engine_.reset();
    ProgramStatics::resetAll();
}

void Launch::throwOnError() const {
    if (engine_->errorCount() != 0) {
        throw std::runtime_error("the game reported " + std::to_string(engine_->errorCount()) +
                                 " error(s); see the lines above");
    }
}

} // namespace brawn::app
