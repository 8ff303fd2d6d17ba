/*
 * Each activation turns the stored visit count into a catalogue entry, shows that entry and stores
 * the count one higher.
 */
#include "game/tattoo/tatto_setup.h"

#include <limits>

#include "game/common/saturating_math.h"
#include "game/flow/stored_progress.h"
#include "game/tattoo/tattoo_catalogue.h"
#include "platform/core/scene_object.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"

namespace brawn {

void TattoSetup::onActivated() {
    SetUpTattoo();
}

void TattoSetup::SetUpTattoo() {
    tattoIndex = storedAmount(keys::TattoIndex, 0, 0, std::numeric_limits<int>::max());
    totalTatto = tattoIndex;
    recognizer = getComponent<DrawingSurface>();
    const Ref<TattooCatalogue> catalogue = getComponent<TattooCatalogue>();
    tattoIndex = catalogue->entryAfter(tattoIndex);
    const auto entry = static_cast<std::size_t>(tattoIndex);
    // An empty catalogue gives entry 0, and at() throws here before the count is stored.
    catalogue->tattooBgUi->setSprite(catalogue->tattooBg.at(entry));
    catalogue->tattooDotedUi->setSprite(catalogue->tattooDoted.at(entry));
    catalogue->tattooDrawObjs.at(entry)->setActive(true);
    // The stored count itself is not wrapped: with 4 entries, a count of 5 shows entry 1, leaves
    // tattoIndex at 2 and stores 6.
    ++tattoIndex;
    totalTatto = addSaturated(totalTatto, 1);
    prefs().setInt(keys::TattoIndex, totalTatto);
}

} // namespace brawn
