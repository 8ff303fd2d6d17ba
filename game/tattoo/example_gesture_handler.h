#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/gesture/gesture_result.h"

namespace brawn {

class DrawingSurface;
class SceneObject;
class TattooLevelMain;
class Text;

// Judges the drawings of the drawing screen: a recognition of the expected tattoo's pattern
// whose score reaches perToMatch percent accepts the drawing, the result text shows the
// percentage, and once the player confirms, the tattoo controller is told the tattoo is drawn.
// An accepted drawing stays accepted until the scene reloads.
class ExampleGestureHandler : public Component {
public:
    // Settings, and the state, in the scene's order.
    Ref<Text> textResult;
    // The surface whose recognizer's patterns are indexed by the catalogue.
    Ref<DrawingSurface> recognizer;
    // A result has named the expected tattoo's pattern; never cleared.
    bool isSame = false;
    // A result scored while isSame held reached the threshold; never cleared.
    bool isMatch = false;
    // Threshold in percent.
    float perToMatch = 90;
    Ref<TattooLevelMain> tattooMain;
    // Shown by DoneBtn when the drawing is accepted, the other panel when it is not.
    Ref<SceneObject> yesNoPanel;
    Ref<SceneObject> completeTattoPanel;

    // One recognition outcome of the surface.
    void OnRecognize(const std::optional<GestureResult>& result);
    // Shows the accepting or the refusing panel.
    void DoneBtn();
    // On the accepting panel: hands the tattoo to the controller.
    void CheckResult();

protected:
    void onFirstFrame() override;

private:
    void FindTattooIndex(const std::string& id);
};

} // namespace brawn
