/*
 * Copies the fighter's score to the animator as "point" each frame and holds "result" at 1,
 * skipping the frame if either reference is missing.
 */
#include "game/fight/player_animation.h"

#include "game/fight/player_script.h"
#include "platform/animation/animator.h"

namespace brawn {

void PlayerAnimation::onFirstFrame() {
    player = getComponent<PlayerScript>();
    prePoints = 50;
}

void PlayerAnimation::onFrame() {
    if (!player || !playerAnim) {
        return;
    }
    curPoints = player->point;
    playerAnim->setInteger("point", curPoints);
    playerAnim->setInteger("result", 1);
    prePoints = player->point;
}

} // namespace brawn
