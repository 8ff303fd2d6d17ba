#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// Opens exactly one play area on every load — training, the tattoo area or the fight level at
// the stored index — from two flags that survive the reload, names it, sets the heads-up
// objects for the mode and starts play. It also owns the level numbers' accessors.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    // The fight level areas in level order, all inactive in the scene.
    std::vector<Ref<SceneObject>> AllLevelPrefabs;
    Ref<SceneObject> trainingLevel;
    Ref<SceneObject> tattooLevel;

    // The next load opens training (true at program start).
    static inline bool moveToTraining = true;
    // The next load opens the tattoo area (counts only when moveToTraining is false).
    static inline bool moveToTattoo = false;

    // The area this load opened; its name tells the mode.
    Ref<SceneObject> ThisLevel;

    static int LevelIndex();
    static void LevelIndex(int index);
    static int LevelDisplay();
    static void LevelDisplay(int level);
    // "LEVEL_" and the displayed level with at least two digits.
    static std::string FightLevelName(int levelDisplay);

    void MoveToFight();
    void MoveToTattoo();

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    enum class Mode { Training, Tattoo, Fight };

    void LevelStartCall();
    void openArea(SceneObject& area, const std::string& name);
    void setHeadsUp(Mode mode);
    void deferredReload();
    static void CallsOnPlayClicked() {}
    static void CallsToHappenOnPlayStateSwitch() {}
};

} // namespace brawn
