#pragma once

#include <memory>
#include <vector>

namespace brawn {
class Sprite;
} // namespace brawn

namespace brawn::content {

// Small round faces drawn in code for the crowd's emoji bursts: happy ones for a win, sad and
// angry ones for a loss. Each sprite has a texture of its own, as the burst shows one at a time.
std::vector<std::shared_ptr<Sprite>> winEmojiSprites();
std::vector<std::shared_ptr<Sprite>> loseEmojiSprites();

} // namespace brawn::content
