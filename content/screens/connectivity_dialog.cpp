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

    SceneObject& dialog = makePanel(scene, "NoInternetDialog", canvas,
                                    UiRect::at({0.5f, 1}, {0, -520}, {900, 420}), false);
    makeImage(scene, "NoInternetCard", dialog, UiRect::fill(), cardColor);

    SceneObject& noInternet = makePanel(scene, "NoInternetBg", dialog, UiRect::fill());
    makeText(scene, "NoInternetTitle", noInternet, UiRect::at({0.5f, 1}, {0, -80}, {820, 100}),
             "No internet connection", 64);
    makeText(scene, "NoInternetHint", noInternet, UiRect::at({0.5f, 1}, {0, -180}, {820, 80}),
             "Check your network and try again", 44, softWhite);

    SceneObject& checking = makePanel(scene, "CheckingConnection", dialog, UiRect::fill(), false);
    makeText(scene, "CheckingConnectionText", checking, UiRect::fill(), "Checking connection...",
             56, softWhite);

    Ref<CheckConnection> probe(check);
    Ref<SceneObject> checkingRef(checking);
    Ref<SceneObject> noInternetRef(noInternet);
    makeButton(scene, "RetryConnection", noInternet, UiRect::at({0.5f, 0}, {0, 90}, {420, 120}),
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
