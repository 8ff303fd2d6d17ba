#include "game/screens/persistent_canvas.h"

#include "game/flow/ui_manager.h"
#include "platform/ui/text.h"

namespace brawn {

void PersistentCanvas::onActivated() {
    coinTxt->setText(std::to_string(UiManager::TotalCoins()));
}

} // namespace brawn
