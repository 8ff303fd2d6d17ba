#pragma once

namespace brawn {
class Scene;
}

namespace brawn::content {

// Builds the one scene of the game: every area, screen and control, all wired.
void buildScene(Scene& scene);

} // namespace brawn::content
