#pragma once

#include <memory>
#include <vector>

namespace brawn {
class CameraSystem;
class Scene;
class SceneObject;
class Sprite;
class TattooLevelMain;
} // namespace brawn

namespace brawn::content {

// The drawing screen of the tattoo shop, "DrawCanvas", closed until the fighter sits in the
// chair: the next tattoo's dotted outline to trace over, its finished picture and name at the
// top with a "TURN" button that turns the fighter to its other side, the surface that takes the
// finger's strokes and shows them in ink, and the matching percentage. "DONE" asks for the
// verdict: an accepted drawing offers "APPLY", a refused one "RETRY" (which wipes it). A button
// at the bottom left goes back to training at any time. `pictures` are the catalogue's finished
// pictures, in catalogue order.
SceneObject& buildTattooDrawingScreen(Scene& scene, SceneObject& area, TattooLevelMain& main,
                                      CameraSystem& cam,
                                      const std::vector<std::shared_ptr<Sprite>>& pictures);

} // namespace brawn::content
