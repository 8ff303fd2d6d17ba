/*
 * Judges a drawn tattoo against the one set up for this visit. OnRecognize records in isSame
 * whether the shape is the expected one and in isMatch whether its score is high enough; DoneBtn
 * and CheckResult then act on both flags together, so recognition has to come before them.
 */
#include "game/tattoo/example_gesture_handler.h"

#include <limits>

#include "game/flow/stored_progress.h"
#include "game/tattoo/tattoo_catalogue.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"

namespace brawn {

void ExampleGestureHandler::onFirstFrame() {
    yesNoPanel->setActive(false);
    completeTattoPanel->setActive(false);
}

void ExampleGestureHandler::OnRecognize(const std::optional<GestureResult>& result) {
    if (!result) {
        textResult->setText("No Match");
        return;
    }
    FindTattooIndex(result->name);
    if (!isSame) {
        return;
    }
    const int percent = math::roundToInt(result->score * 100.0f);
    // The rounded percentage is compared: a score of 0.846 counts as 85 and meets a perToMatch of
    // 85.
    if (perToMatch <= static_cast<float>(percent)) {
        isMatch = true;
    }
    textResult->setText("Tattoo Matched: " + std::to_string(percent) + "%");
}

void ExampleGestureHandler::FindTattooIndex(const std::string& id) {
    const auto& patterns = recognizer->recognizer().patterns();
    // The stored number is one ahead of the entry: 3 gives k = 2. With 0, k is -1 and no pattern
    // can match.
    const int visits = storedAmount(keys::TattoIndex, 0, 0, std::numeric_limits<int>::max());
    // The tattoo set up for this visit, also once the catalogue has gone round.
    int k = visits - 1;
    if (k >= 0) {
        if (const TattooCatalogue* catalogue = recognizer->getComponent<TattooCatalogue>()) {
            k = catalogue->entryAfter(k);
        }
    }
    // The range is tested before patterns is indexed, as k may lie beyond the loaded patterns.
    if (k >= 0 && k < static_cast<int>(patterns.size()) &&
        patterns[static_cast<std::size_t>(k)].name == id) {
        isSame = true;
        Log::info("Found tattoo at: " + std::to_string(k));
    }
    Log::info(id);
}

void ExampleGestureHandler::DoneBtn() {
    const bool accepted = isMatch && isSame;
    yesNoPanel->setActive(accepted);
    completeTattoPanel->setActive(!accepted);
}

void ExampleGestureHandler::CheckResult() {
    if (isMatch && isSame) {
        tattooMain->isTattooDrawn = true;
    }
}

} // namespace brawn
