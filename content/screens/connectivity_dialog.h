#pragma once

namespace brawn {
class Scene;
} // namespace brawn

namespace brawn::content {

// The no-internet dialog on its own canvas above every screen, with the probe that shows it
// while the internet is unreachable. The dialog is a card, not a full-screen cover, so the
// game behind it stays playable offline.
void buildConnectivityDialog(Scene& scene);

} // namespace brawn::content
