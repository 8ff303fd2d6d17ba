#include "game/fight/player_script.h"

namespace brawn {

void PlayerScript::TapTap() {}

} // namespace brawn
