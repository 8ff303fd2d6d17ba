#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

// The only place that talks to the haptics and to the device's standard vibration. It has no
// switch of its own: AudioManager decides whether to vibrate.
class VibrationController : public Component {
public:
    static inline Ref<VibrationController> instance;

    // The device's standard vibration.
    void VeryLightVibrate();
    // The short pop.
    void LightVibrate();
    // The peek.
    void MediumVibrate();
    void CustomVibrate(std::int64_t milliseconds);
    void TapCancelVibrate();

protected:
    void onCreated() override;
};

} // namespace brawn
