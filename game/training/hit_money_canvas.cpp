#include "game/training/hit_money_canvas.h"

#include <string>

#include "platform/ui/text.h"

namespace brawn {

void HitMoneyCanvas::onFirstFrame() {
    // Appending, not "+" + string: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
    std::string text = "+";
    text += std::to_string(moneyAmount);
    moneyTxt->setText(text);
}

} // namespace brawn
