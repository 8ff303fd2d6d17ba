#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// The reachability check of a scene load: probes the internet with one GET at a time, shows
// the no-internet dialog while probes fail and keeps probing, and stops for the rest of the
// load at the first success. The dialog is the only consequence; play is never stopped. The
// address probed is the settings' probe address; without one there is no check, and the game
// counts as online. A player who closes the dialog is not shown it again, on this load or the
// next, until the connection has come back and gone again.
class CheckConnection : public Component {
public:
    Ref<SceneObject> NoInternetDialog;
    // The "checking" indicator inside the dialog.
    Ref<SceneObject> CheckingConnection;
    // The dialog's panel telling that there is no internet.
    Ref<SceneObject> NoInternetBg;
    // Failed probes since this component was created.
    int calls = 0;

    // Bound to the dialog's button: after a few seconds still offline, the no-internet panel
    // comes back in place of the checking indicator. It neither quits nor probes.
    void QuitGame();
    // Bound to the dialog's close control: hides it until the next change from online to
    // offline. Probing goes on.
    void CloseNotice();

    // The player closed the dialog, and no probe has succeeded since. Survives scene reloads.
    static inline bool noticeClosed = false;

protected:
    void onFirstFrame() override;

private:
    void checkForConnectivity();
    void onProbeResult(bool isConnected);
    Sequence checkInternetConnection(std::function<void(bool)> callback);
    Sequence WaitForTime();
    Sequence ConnectionStatus();
};

} // namespace brawn
