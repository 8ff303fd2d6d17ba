#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"

namespace brawn {

class ParticleEffect;
class Sprite;

// Bursts a random happy or sad emoji over the crowd when the scene's events ask for one, by
// putting the chosen picture on the emoji particles' material.
class EmojiSelector : public Component {
public:
    // The texture property the emoji picture goes into.
    static inline const std::string MainTex = Material::mainTextureProperty;

    Ref<ParticleEffect> emojiParticle;
    std::vector<std::shared_ptr<Sprite>> loseEmoji;
    std::vector<std::shared_ptr<Sprite>> winEmoji;
    std::shared_ptr<Material> emojiMat;

    // Bound to the scene's events. A list without pictures is logged and shows nothing.
    void SelectEmoji(bool win);
};

} // namespace brawn
