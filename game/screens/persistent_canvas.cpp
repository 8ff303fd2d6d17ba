/*
 * Rewrites the coin label from the stored total each time the screen is activated.
 */
#include "game/screens/persistent_canvas.h"

#include "game/common/amount_text.h"
#include "game/flow/ui_manager.h"
#include "platform/ui/text.h"

namespace brawn {

void PersistentCanvas::onActivated() {
    coinTxt->setText(amountText(UiManager::TotalCoins()));
}

} // namespace brawn
