/*
 * Wraps a visit count round the pictures: with 3 of them, 7 visits give entry 1.
 */
#include "game/tattoo/tattoo_catalogue.h"

namespace brawn {

int TattooCatalogue::entryAfter(int visits) const {
    const auto size = static_cast<int>(tattooBg.size());
    return size > 0 ? visits % size : 0;
}

} // namespace brawn
