/*
 * Takes a random picture from the win or lose list, puts its texture on the material and only then
 * plays the particles.
 */
#include "game/fight/emoji_selector.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite.h"

namespace brawn {

void EmojiSelector::SelectEmoji(bool win) {
    const std::vector<std::shared_ptr<Sprite>>& emojis = win ? winEmoji : loseEmoji;
    if (emojis.empty()) {
        Log::warning(std::string("the emoji selector of '") + name() + "' has no " +
                     (win ? "win" : "lose") + " emoji to show");
        return;
    }
    // With three pictures the call is range(0, 3); the result is used as an index, so it has to be
    // 0, 1 or 2.
    const int pick = engine().random().range(0, static_cast<int>(emojis.size()));
    if (emojiMat) {
        emojiMat->setTexture(MainTex, emojis[static_cast<std::size_t>(pick)]->texture());
    }
    emojiParticle->play();
}

} // namespace brawn
