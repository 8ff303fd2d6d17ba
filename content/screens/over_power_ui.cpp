#include "content/screens/over_power_ui.h"

namespace brawn::content {

void buildOverPowerUi(Scene&, SceneObject&, UiManager&) {}

} // namespace brawn::content
