#include "content/screens/over_power_ui.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/fight/over_power_effect.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color closedColor{0.16f, 0.14f, 0.22f, 0.9f};
constexpr Color buttonColor{0.85f, 0.35f, 0.1f, 1};
constexpr Color openColor{0.92f, 0.32f, 0.06f, 1};
constexpr Color glowColor{1.0f, 0.85f, 0.3f, 1};

// Above the power bar, on the left edge of the screen, under the followers.
const UiRect indicatorRect = UiRect::at({0, 0.5f}, {135, 330}, {200, 200});

// Shows the closed indicator only where a fighter can wear the look (not in training, where
// there is no over-power to wait for). Checked each time the closed indicator is shown: when
// an area opens and when over-power ends.
class OverPowerButtonGate : public Component {
public:
    Ref<SceneObject> look;

protected:
    void onActivated() override {
        look->setActive(scene().findFirst<OverPowerEffect>() != nullptr);
    }
};

// The open indicator throbs while over-power lasts.
std::shared_ptr<const AnimationClip> pulseClip() {
    return std::make_shared<AnimationClip>("Pulse", 0.5f, true, [](SceneObject& o, float t) {
        const float s = 1.0f + 0.12f * std::sin(2 * std::numbers::pi_v<float> * t);
        o.transform().setLocalScale(Vec3(s, s, 1));
    });
}

SceneObject& buildClosed(Scene& scene, SceneObject& canvas) {
    SceneObject& closed = makePanel(scene, "OverPowerClosed", canvas, indicatorRect, false);
    SceneObject& look = makePanel(scene, "OverPowerClosedLook", closed, UiRect::fill());
    makeRounded(makeImage(scene, "OverPowerClosedBadge", look, UiRect::fill(), closedColor),
                indicatorRect.size);
    makeText(scene, "OverPowerClosedLabel", look, UiRect::at({0.5f, 1}, {0, -45}, {180, 50}),
             "POWER", 36);
    Scene* world = &scene;
    Button& button =
        makeButton(scene, "OverPowerButton", look, UiRect::at({0.5f, 0}, {0, 65}, {180, 90}), "",
                   buttonColor, [world] {
                       if (auto* effect = world->findFirst<OverPowerEffect>()) {
                           effect->OverPowerButton();
                       }
                   });
    Text& label =
        makeText(scene, "OverPowerButtonLabel", button.object(), UiRect::fill(), "POWER UP", 26);
    outline(label);
    drawOn(label.object(), button.object());
    closed.addComponent<OverPowerButtonGate>().look = look;
    return closed;
}

SceneObject& buildOpen(Scene& scene, SceneObject& canvas) {
    SceneObject& open = makePanel(scene, "OverPowerOpen", canvas, indicatorRect, false);
    Image& glow = makeImage(scene, "OverPowerOpenGlow", open, UiRect::fill(), openColor);
    makeRounded(glow, indicatorRect.size);
    glow.setRaycastTarget(false);
    // Two short lines well inside the badge, which throbs with them.
    Text& label =
        makeText(scene, "OverPowerOpenLabel", open, UiRect::fill(), "OVER\nPOWER!", 36, glowColor);
    outline(label);
    ClipPlayer& pulse = open.addComponent<ClipPlayer>();
    pulse.addClip(pulseClip());
    pulse.setPlayAutomatically(true);
    return open;
}

} // namespace

void buildOverPowerUi(Scene& scene, SceneObject& canvas, UiManager& ui) {
    ui.overpowerCloseAnim = buildClosed(scene, canvas);
    ui.overpowerOpenAnim = buildOpen(scene, canvas);
}

} // namespace brawn::content
