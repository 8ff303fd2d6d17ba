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
// chair: the next tattoo's dotted outline shown faintly to trace over, its finished picture
// in a corner, the surface that takes the finger's strokes, the matching percentage, and the
// panels that accept the drawing (it is applied a moment later, or at once with "APPLY") or
// ask for more tracing. A "TURN" button turns the fighter to its other side. `pictures` are
// the catalogue's finished pictures, in catalogue order.
SceneObject& buildTattooDrawingScreen(Scene& scene, SceneObject& area, TattooLevelMain& main,
                                      CameraSystem& cam,
                                      const std::vector<std::shared_ptr<Sprite>>& pictures);

} // namespace brawn::content
