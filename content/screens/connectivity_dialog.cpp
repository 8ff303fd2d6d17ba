#include "content/screens/connectivity_dialog.h"

#include "content/kit/ui_kit.h"
#include "game/services/check_connection.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {
constexpr Color cardColor{0.1f, 0.08f, 0.16f, 0.92f};
constexpr Color buttonColor{0.85f, 0.2f, 0.2f, 1};
constexpr Color softWhite{0.92f, 0.9f, 0.96f, 1};
} // namespace

void buildConnectivityDialog(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "ConnectivityCanvas", 20);
    CheckConnection& check = canvas.addComponent<CheckConnection>();

    // A slim banner over the level caption: the fighter, the coins and the controls stay in
    // sight, since the game plays on offline.
    SceneObject& dialog = makePanel(scene, "NoInternetDialog", canvas,
                                    UiRect::at({0.5f, 1}, {0, -235}, {700, 190}), false);
    makeImage(scene, "NoInternetCard", dialog, UiRect::fill(), cardColor);

    SceneObject& noInternet = makePanel(scene, "NoInternetBg", dialog, UiRect::fill());
    makeText(scene, "NoInternetTitle", noInternet, UiRect::at({0, 1}, {230, -55}, {420, 70}),
             "No internet connection", 40);
    makeText(scene, "NoInternetHint", noInternet, UiRect::at({0, 1}, {230, -125}, {420, 60}),
             "Check your network", 32, softWhite);

    SceneObject& checking = makePanel(scene, "CheckingConnection", dialog, UiRect::fill(), false);
    makeText(scene, "CheckingConnectionText", checking, UiRect::fill(), "Checking connection...",
             40, softWhite);

    Ref<CheckConnection> probe(check);
    Ref<SceneObject> checkingRef(checking);
    Ref<SceneObject> noInternetRef(noInternet);
    makeButton(scene, "RetryConnection", noInternet, UiRect::at({1, 0.5f}, {-120, 0}, {200, 110}),
               "RETRY", buttonColor, [probe, checkingRef, noInternetRef] {
                   checkingRef->setActive(true);
                   noInternetRef->setActive(false);
                   probe->QuitGame();
               });

    check.NoInternetDialog = dialog;
    check.CheckingConnection = checking;
    check.NoInternetBg = noInternet;
}

} // namespace brawn::content
