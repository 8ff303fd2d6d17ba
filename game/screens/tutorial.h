#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// Leads a first-time player through a fixed sequence of actions with a pointing hand. It
// keeps and stores the current step; other components recognise the actions and advance it.
class Tutorial : public Component {
public:
    static inline Ref<Tutorial> instance;

    Ref<SceneObject> tutoHand;
    // One object per step, in step order; the hand points at the current one.
    std::vector<Ref<SceneObject>> tutorialobjs;
    // The current step from 0; the number of steps means done.
    int curTuto = 0;
    bool isComplete = false;

protected:
    void onCreated() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    int stepCount() const { return static_cast<int>(tutorialobjs.size()); }
    void complete();
};

} // namespace brawn
