#pragma once

namespace brawn {
class Button;
} // namespace brawn

namespace brawn::content {

// Answers every tap on `button` while it takes no clicks (a character or an upgrade the coins
// do not reach yet): the button shakes for a moment and a short buzz sounds, if sound is on.
// Nothing else changes.
void answerRefusedTaps(Button& button);

} // namespace brawn::content
