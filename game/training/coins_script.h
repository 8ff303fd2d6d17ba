#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class AudioSource;

// The clinks of the flying-coin animations: their clip events call PlayThisCoinSound with
// the index of the sound. The clink is heard only outside play (the result screens), while
// the pop vibration comes whenever vibration is on.
class CoinsScript : public Component {
public:
    std::vector<Ref<AudioSource>> audios;

    // An index outside `audios` is a wiring fault and raises std::out_of_range.
    void PlayThisCoinSound(int index);
};

} // namespace brawn
