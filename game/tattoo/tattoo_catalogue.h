#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Image;
class SceneObject;
class Sprite;

// The tattoo catalogue, carried by the object of the drawing surface beside its reference
// patterns: entry i of each list, and pattern i, belong to tattoo i. The dotted outlines and
// per-tattoo objects hold at least as many entries as the pictures.
class TattooCatalogue : public Component {
public:
    // The finished picture of each tattoo.
    std::vector<std::shared_ptr<Sprite>> tattooBg;
    // The dotted outline of each tattoo, to be traced.
    std::vector<std::shared_ptr<Sprite>> tattooDoted;
    // Activated on the drawing screen when that tattoo is set up.
    std::vector<Ref<SceneObject>> tattooDrawObjs;
    Ref<Image> tattooBgUi;
    Ref<Image> tattooDotedUi;
};

} // namespace brawn
