#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;
class Text;

// The home screen's level caption, and the image that blocks it for a moment after a load.
class HomeCanvas : public Component {
public:
    Ref<Text> levelTxt;
    Ref<SceneObject> blockingImg;

protected:
    void onFirstFrame() override;

private:
    Sequence SetLevel();
};

} // namespace brawn
