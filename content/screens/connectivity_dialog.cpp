#include "content/screens/connectivity_dialog.h"

#include "content/kit/ui_kit.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/services/check_connection.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/press_hold_on_close.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color cardColor{0.2f, 0.07f, 0.09f, 1};
constexpr Color closeColor{0.34f, 0.16f, 0.19f, 1};
constexpr Color signalColor{1.0f, 0.42f, 0.38f, 1};
constexpr Color softWhite{0.92f, 0.9f, 0.96f, 1};
// The notice sits in the top bar, between the settings and the coins, which no screen uses
// for anything else: it covers no caption, bar, title or control.
constexpr Vec2 noticeSize{520, 104};
constexpr float noticeCentreX = 445;
constexpr float noticeCentreY = -160;
constexpr float closeSize = 76;
constexpr float iconSize = 56;

Text& leftAligned(Text& text) {
    text.setAlignment(TextAlignment::MiddleLeft);
    return text;
}

} // namespace

void buildConnectivityDialog(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "ConnectivityCanvas", 20);
    CheckConnection& check = canvas.addComponent<CheckConnection>();

    SceneObject& dialog =
        makePanel(scene, "NoInternetDialog", canvas,
                  UiRect::at({0, 1}, {noticeCentreX, noticeCentreY}, noticeSize), false);
    dialog.addComponent<PressHoldOnClose>();
    // Opaque in both of its states, so nothing behind it shows through.
    Image& card = makeImage(scene, "NoInternetCard", dialog, UiRect::fill(), cardColor);
    makeRounded(card, noticeSize);
    card.setRaycastTarget(false);
    makePicture(scene, "NoInternetIcon", dialog, UiRect::at({0, 0.5f}, {48, 0}, Vec2(iconSize)),
                noSignalSprite(), signalColor);

    // While offline the text is the retry control; while checking it says so. The close
    // control serves both.
    const float textLeft = 86;
    const float textWidth = noticeSize.x - textLeft - closeSize - 24;
    const UiRect textRect =
        UiRect::at({0, 0.5f}, {textLeft + textWidth * 0.5f, 0}, {textWidth, noticeSize.y - 16});
    SceneObject& checking = makePanel(scene, "CheckingConnection", dialog, UiRect::fill(), false);
    leftAligned(makeText(scene, "CheckingConnectionText", checking, textRect,
                         "Checking\nconnection...", 28, softWhite));

    SceneObject& noInternet = makePanel(scene, "NoInternetBg", dialog, UiRect::fill());
    Ref<CheckConnection> probe(check);
    Ref<SceneObject> checkingRef(checking);
    Ref<SceneObject> noInternetRef(noInternet);
    // A touch area over the text: the text itself says what it does.
    Button& retry = makeButton(scene, "RetryConnection", noInternet, textRect, "", Color{},
                               [probe, checkingRef, noInternetRef] {
                                   playButtonClick();
                                   checkingRef->setActive(true);
                                   noInternetRef->setActive(false);
                                   probe->QuitGame();
                               });
    leftAligned(makeText(scene, "NoInternetTitle", retry.object(),
                         UiRect::at({0.5f, 1}, {0, -26}, {textWidth, 44}), "No internet", 34));
    leftAligned(makeText(scene, "NoInternetHint", retry.object(),
                         UiRect::at({0.5f, 0}, {0, 22}, {textWidth, 34}), "Tap to retry", 26,
                         softWhite));

    Button& close =
        makeRoundButton(scene, "CloseConnectionNotice", dialog,
                        UiRect::at({1, 0.5f}, {-closeSize * 0.5f - 14, 0}, Vec2(closeSize)), "",
                        closeColor, [probe] { probe->CloseNotice(); });
    Text& cross =
        makeText(scene, "CloseConnectionNoticeLabel", close.object(), UiRect::fill(), "\u00d7", 52);
    drawOn(cross.object(), close.object());

    check.NoInternetDialog = dialog;
    check.CheckingConnection = checking;
    check.NoInternetBg = noInternet;
}

} // namespace brawn::content
