#include "game/training/hit_money_canvas.h"

#include <string>

#include "game/common/amount_text.h"
#include "platform/ui/text.h"

namespace brawn {

void HitMoneyCanvas::onFirstFrame() {
    // Appending, not "+" + string: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
    std::string text = "+";
    text += amountText(moneyAmount);
    moneyTxt->setText(text);
}

} // namespace brawn
