#include "game/training/hit_money_canvas.h"

#include <string>

#include "platform/ui/text.h"

namespace brawn {

void HitMoneyCanvas::onFirstFrame() {
    moneyTxt->setText("+" + std::to_string(moneyAmount));
}

} // namespace brawn
