/*
 * Decides on each scene load which area opens: training first, then the tattoo area, otherwise the
 * stored fight level. The choice travels in two static flags, which outlive the reload that the
 * Move methods request, and opening an area uses up its flag. UiManager::Instance must be set
 * before the first frame, since opening an area goes through it.
 */
#include "game/flow/level_manager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/common/extensions.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/home_canvas.h"
#include "game/services/audio_manager.h"
#include "game/upgrades/change_player_data.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/text.h"

namespace brawn {

namespace {
// A new run starts in training again, whatever flags the last one left.
const bool levelManagerStaticsRegistered = ProgramStatics::add([] {
    LevelManager::Instance.reset();
    LevelManager::moveToTraining = true;
    LevelManager::moveToTattoo = false;
});

void setActiveIf(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}
} // namespace

int LevelManager::LevelIndex() {
    return prefs().getInt(keys::Level, 0);
}
void LevelManager::LevelIndex(int index) {
    prefs().setInt(keys::Level, index);
}
int LevelManager::LevelDisplay() {
    return prefs().getInt(keys::LvlDisplay, 1);
}
void LevelManager::LevelDisplay(int level) {
    prefs().setInt(keys::LvlDisplay, level);
}

// Pads but does not cut: 7 gives LEVEL_07 and 123 gives LEVEL_123. Sixteen characters hold any
// 32-bit int with its sign and terminator.
std::string LevelManager::FightLevelName(int levelDisplay) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", levelDisplay);
    return std::string("LEVEL_") + digits;
}

void LevelManager::onCreated() {
    Instance = this;
    engine().tweens().killAll();
}

void LevelManager::onFirstFrame() {
    LevelStartCall();
}

void LevelManager::LevelStartCall() {
    if (moveToTraining) {
        openArea(*trainingLevel, "Training");
        setHeadsUp(Mode::Training);
        moveToTraining = false;
    } else if (moveToTattoo) {
        openArea(*tattooLevel, "Tattoo");
        setHeadsUp(Mode::Tattoo);
        // Tattooing sets the state directly, whereas a fight goes through UiManager::Play and
        // training leaves the state alone here.
        UiManager::Instance->StateOfGame(GameState::Play);
        moveToTattoo = false;
    } else {
        // An index outside the list, such as 12 with ten areas, reads as 0, so at() throws only if
        // the list is empty. The name comes from LevelDisplay, which is stored apart from the
        // index.
        const int index = storedIndex(keys::Level, 0, static_cast<int>(AllLevelPrefabs.size()));
        openArea(*AllLevelPrefabs.at(static_cast<std::size_t>(index)),
                 FightLevelName(LevelDisplay()));
        if (AudioManager::Instance) {
            AudioManager::Instance->PlayTrivialSounds(AudioManager::Instance->audiance.get());
        }
        setHeadsUp(Mode::Fight);
        UiManager::Instance->Play();
    }
    engine().tweens().setCapacity(1000, 5);
    UiManager::Instance->onBeforePlayStartExtraCalls.addListener(CallsOnPlayClicked);
    UiManager::Instance->levelStartExtraCalls.addListener(CallsToHappenOnPlayStateSwitch);
}

void LevelManager::openArea(SceneObject& area, const std::string& name) {
    ThisLevel = area;
    area.setActive(true);
    setActiveIf(UiManager::Instance->allCanvas.loading, false);
    const Ref<HomeCanvas>& home = UiManager::Instance->allCanvas.home;
    if (home && home->levelTxt) {
        home->levelTxt->setText(name);
    }
    area.setName(name);
    if (Trace::enabled()) {
        nlohmann::json fields{{"area", name}};
        // The roster has shown its character as the area opened.
        if (const ChangePlayerData* roster = area.getComponentInChildren<ChangePlayerData>()) {
            fields["character"] = roster->shownModel().name();
        }
        Trace::emit("load", std::move(fields));
    }
}

void LevelManager::setHeadsUp(Mode mode) {
    UiManager& ui = *UiManager::Instance;
    setActiveIf(ui.overpowerCloseAnim, mode != Mode::Tattoo);
    setActiveIf(ui.TapInputBtn, mode != Mode::Tattoo);
    setActiveIf(ui.trainingUi, mode == Mode::Training);
    // The tattoo screen starts hidden in every mode, tattooing included.
    setActiveIf(ui.tattooUi, false);
}

// Callers set both flags first, because the LevelStartCall after the reload reads them. The
// callback holds the UiManager and not this manager, so it needs nothing from this object when the
// 0.02 seconds are over.
void LevelManager::deferredReload() {
    Ref<UiManager> ui = UiManager::Instance;
    Extensions::Wait(*ui, 0.02f, [ui] { ui->RestartGame(); });
}

void LevelManager::MoveToFight() {
    moveToTraining = false;
    moveToTattoo = false;
    deferredReload();
}

void LevelManager::MoveToTattoo() {
    moveToTraining = false;
    moveToTattoo = true;
    deferredReload();
}

} // namespace brawn
