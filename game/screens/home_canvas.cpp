/*
 * Writes the caption shortly after the first frame, then removes the blocking image one wait
 * later.
 */
#include "game/screens/home_canvas.h"

#include <cstdio>

#include "game/common/extensions.h"
#include "game/flow/level_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace brawn {

void HomeCanvas::onFirstFrame() {
    startSequence(SetLevel());
}

Sequence HomeCanvas::SetLevel() {
    co_await wait::realSeconds(0.1);
    const Ref<SceneObject>& area = LevelManager::Instance->ThisLevel;
    // An area that is still missing after the wait gets the numbered caption.
    if (area && area->name() == "Training") {
        levelTxt->setText("Training");
    } else {
        char digits[16];
        // Level 7 reads "07" and 123 stays "123"; 16 bytes hold any int with its terminator.
        std::snprintf(digits, sizeof digits, "%02d", LevelManager::LevelDisplay());
        levelTxt->setText(std::string("Level ") + digits);
    }
    // The callback runs after this sequence has ended, so it holds its own reference.
    Ref<SceneObject> blocking = blockingImg;
    Extensions::Wait(*this, 1.0f, [blocking] {
        if (blocking) {
            blocking->setActive(false);
        }
    });
}

} // namespace brawn
