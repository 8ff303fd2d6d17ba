#include "game/fight/followers.h"

#include <string>

#include "game/flow/stored_progress.h"
#include "platform/animation/clip_player.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"

namespace brawn {

namespace {
// Clip "10" for one tattoo down to "2" for nine; "1" for none and for ten or more.
std::string clipFor(int tattoos) {
    return tattoos >= 1 && tattoos <= 9 ? std::to_string(11 - tattoos) : "1";
}
} // namespace

void Followers::onActivated() {
    ShowFollowers();
}

void Followers::onFirstFrame() {
    ShowFollowers();
}

void Followers::ShowFollowers() {
    tattoIndex = prefs().getInt(keys::TattoIndex, 0);
    startSequence(Reveal());
}

Sequence Followers::Reveal() {
    co_await wait::realSeconds(0.5);
    followerAnim->play(clipFor(tattoIndex));
    amount->setText(std::to_string(static_cast<long long>(tattoIndex) * 100 + 150));
}

} // namespace brawn
