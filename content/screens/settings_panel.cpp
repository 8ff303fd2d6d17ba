/*
 * Builds the settings overlay and ties its switches to a SettingScreen component on the same
 * canvas. A press only asks that component to flip the setting; the button's look changes when the
 * component raises the matching on or off event. Closing deactivates the canvas instead of
 * destroying it, so the same objects and listeners serve the next opening.
 */
#include "content/screens/settings_panel.h"

#include <string>

#include "content/screens/screen_parts.h"
#include "game/services/setting_screen.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/press_hold_on_close.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// Shows a switch as on or off: its colour and its label, in the events of the screen.
void wireLook(Event<>& on, Event<>& off, Button& button, const std::string& what) {
    Ref<Image> face(button.object().getComponent<Image>());
    // The label is looked up by name, "SoundLabel" for the button "Sound", and used unchecked, so
    // renaming it in the kit breaks this.
    Ref<Text> label(
        button.object().findChild(button.object().name() + "Label")->getComponent<Text>());
    label->setFontSize(62);
    // Held by value in both listeners, which outlive this call. Until one of them fires, the
    // button keeps the colour and plain label it was built with.
    auto show = [face, label, what](bool isOn) {
        face->setColor(isOn ? green : grey);
        label->setText(what + (isOn ? ": ON" : ": OFF"));
    };
    on.addListener([show] { show(true); });
    off.addListener([show] { show(false); });
}

} // namespace

SettingScreen& buildSettingsPanel(Scene& scene) {
    // Order 11 puts the panel above the loading cover at 10.
    SceneObject& canvas = makeCanvas(scene, "SettingsCanvas", 11, false);
    canvas.addComponent<PressHoldOnClose>();
    coverBelow(makeImage(scene, "SettingsBackdrop", canvas, UiRect::fill(),
                         Color{0.02f, 0.02f, 0.05f, 0.7f})
                   .object());
    // Clear of the bottom of the screen, where the storage notice may show.
    makeRoundPanel(scene, "SettingsPanel", canvas, UiRect::at({0.5f, 0.5f}, {0, 50}, {860, 820}),
                   Color{0.16f, 0.13f, 0.26f, 0.97f});
    makeText(scene, "SettingsTitle", canvas, UiRect::at({0.5f, 0.5f}, {0, 360}, {800, 140}),
             "SETTINGS", 110, gold);
    SettingScreen& settings = canvas.addComponent<SettingScreen>();
    Ref<SettingScreen> screen(settings);

    // A switch confirms itself with a click once it has flipped, so turning sound on is heard.
    Button& sound = makeRoundButton(
        scene, "Sound", canvas, UiRect::at({0.5f, 0.5f}, {0, 160}, {640, 170}), "SOUND", green,
        [screen] {
            // The built-in click is off for this button because it would sound before the flip,
            // under the old setting.
            screen->OnMusicButtonPressed();
            screen->PlayBtnClick();
        },
        false);
    Button& vibration = makeRoundButton(
        scene, "Vibration", canvas, UiRect::at({0.5f, 0.5f}, {0, -40}, {640, 170}), "VIBRATION",
        green,
        [screen] {
            screen->OnVibrateButtonPressed();
            screen->PlayBtnClick();
        },
        false);
    wireLook(settings.soundOn, settings.soundOff, sound, "SOUND");
    wireLook(settings.hapticOn, settings.hapticOff, vibration, "VIBRATION");

    Ref<SceneObject> root(canvas);
    makeRoundButton(
        scene, "CloseSettings", canvas, UiRect::at({0.5f, 0.5f}, {0, -230}, {420, 140}), "CLOSE",
        blue,
        [screen, root] {
            // The click is requested while the canvas holding `screen` is still active.
            screen->PlayBtnClick();
            root->setActive(false);
        },
        false);
    return settings;
}

} // namespace brawn::content
