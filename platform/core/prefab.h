#pragma once

#include <functional>

namespace brawn {

class Scene;
class SceneObject;

// A template of objects: a function that builds a fresh copy under the given parent (or at the
// root) and returns its root. The content defines its templates this way, so a copy never
// shares state with its template.
using Prefab = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;

} // namespace brawn
