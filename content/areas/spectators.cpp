#include "content/areas/spectators.h"

namespace brawn::content {

void buildSpectators(Scene&, SceneObject&, int, PlayerScript&) {}

} // namespace brawn::content
