/*
 * A software joystick attached through SDL stands in for a real pad, so the rumble code can be
 * checked without hardware. Each request that SDL passes to the pad lands in a list on the object,
 * and the tests compare that list with the order of the calls made on the haptics. One test runs
 * with no pad at all, and the other attaches one after the haptics object already exists.
 */
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "frontend/haptics/rumble_haptics.h"
#include "frontend/sdl/sdl_subsystem.h"

namespace brawn::frontend {
namespace {

struct Rumble {
    Uint16 low;
    Uint16 high;
    friend bool operator==(const Rumble&, const Rumble&) = default;
};

// A game controller made in software, which keeps the rumbles it is asked for.
class VirtualController {
public:
    VirtualController() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        desc.userdata = this;
        // The lambda captures nothing because SDL takes a plain function pointer, so the object
        // comes back through `userdata`. That stored address is also why the class cannot be
        // copied.
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualController*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualController() { SDL_JoystickDetachVirtual(index_); }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool attached() const { return index_ >= 0; }

    std::vector<Rumble> rumbles;

private:
    int index_;
};

TEST(RumbleHapticsTest, WithoutAControllerEveryCallQuietlyDoesNothing) {
    RumbleHaptics haptics;
    haptics.vibrate(100);
    haptics.pop();
    haptics.cancel();
    EXPECT_FALSE(haptics.hasController());
}

TEST(RumbleHapticsTest, AControllerPluggedInLaterRumblesForEachKindOfVibration) {
    // Declared before the pad and so destroyed after it: the pad must detach while the controller
    // subsystem is still up.
    const SdlSubsystem controllers(SDL_INIT_GAMECONTROLLER);
    RumbleHaptics haptics;
    haptics.vibrate(100);
    ASSERT_FALSE(haptics.hasController());

    VirtualController pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    haptics.vibrate(100);
    ASSERT_TRUE(haptics.hasController());
    haptics.pop();
    haptics.peek();
    haptics.vibrateDevice();
    haptics.cancel();
    // The four vibrations and the cancel each ask for at least one rumble. The first `vibrate` ran
    // before the pad existed and leaves no entry.
    ASSERT_GE(pad.rumbles.size(), 5u);
    EXPECT_EQ(pad.rumbles.front(), (Rumble{0xFFFF, 0xFFFF}));
    EXPECT_GT(pad.rumbles[1].high, pad.rumbles[2].high);
    EXPECT_EQ(pad.rumbles.back(), (Rumble{0, 0}));
}

} // namespace
} // namespace brawn::frontend
