#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// What a screen element is meant to do to the elements around it, where that departs from the
// rule that no text or control overlaps or covers another: the layout check reads it. An
// element without one claims nothing.
class LayoutIntent final : public Component {
public:
    // Drawn on this element by design: a label on its own button, a price on its badge.
    Ref<SceneObject> drawnOn;
    // Covers by design whatever lies under it: the backdrop of a dialog or a result screen.
    bool coversBelow = false;
    // Passes over other elements by design, for a moment or to point at them: a hint hand, a
    // flying coin.
    bool passesOver = false;
};

} // namespace brawn
