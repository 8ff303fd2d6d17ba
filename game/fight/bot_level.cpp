/*
 * Writes the level at the start, then on each frame writes it again or empties the text, depending
 * on the game's state and the opponent's animation.
 */
#include "game/fight/bot_level.h"

#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace brawn {

namespace {
std::string levelText() {
    return "Lv." + std::to_string(LevelManager::LevelDisplay());
}
} // namespace

void BotLevel::onFirstFrame() {
    Anim = object().getComponentInParent<Animator>();
    lvltxt = getComponent<Text>();
    if (lvltxt) {
        lvltxt->setText(levelText());
    }
}

void BotLevel::onFrame() {
    if (!lvltxt) {
        return;
    }
    // The manager and the animator are tested before they are used, so if either is missing the
    // label is blank.
    const bool pushing = UiManager::Instance &&
                         UiManager::Instance->StateOfGame() == GameState::Play && Anim &&
                         Anim->currentStateName(0) == "Blend Tree";
    lvltxt->setText(pushing ? levelText() : std::string());
}

} // namespace brawn
