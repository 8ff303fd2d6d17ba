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
// per-tattoo objects hold at least as many entries as the pictures. The visits go through the
// catalogue in order, and round again once it is used up.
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

    // The entry shown on the visit that follows `visits` earlier ones (at least 0): the count
    // taken round the catalogue. 0 while the catalogue is empty.
    int entryAfter(int visits) const;
};

} // namespace brawn
