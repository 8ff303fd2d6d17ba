#include "game/services/check_connection.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/program_statics.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/services/web_requests.h"

namespace brawn {

namespace {
// Offline probes that follow each other at once before the checks slow down.
constexpr int quickRetries = 3;
constexpr double retryWait = 5.0;

const bool checkConnectionStaticsRegistered =
    ProgramStatics::add([] { CheckConnection::noticeClosed = false; });
} // namespace

void CheckConnection::onFirstFrame() {
    checkForConnectivity();
}

void CheckConnection::checkForConnectivity() {
    if (engine().settings().probeAddress.empty()) {
        return;
    }
    startSequence(
        checkInternetConnection([this](bool isConnected) { onProbeResult(isConnected); }));
}

Sequence CheckConnection::checkInternetConnection(std::function<void(bool)> callback) {
    // The answer may arrive after this sequence has ended with its scene, so the request holds
    // its own slot for it rather than this component.
    auto answer = std::make_shared<std::optional<WebResult>>();
    co_await wait::endOfFrame();
    engine().web().get(engine().settings().probeAddress,
                       [answer](const WebResult& result) { *answer = result; });
    while (!*answer) {
        co_await wait::nextFrame();
    }
    const WebResult& result = **answer;
    if (Trace::enabled()) {
        Trace::emit("probe", {{"result", result.success ? "ok" : "failed"},
                              {"status", result.status},
                              {"simulated", engine().web().simulated()}});
    }
    callback(result.success);
}

void CheckConnection::onProbeResult(bool isConnected) {
    if (isConnected) {
        if (NoInternetDialog->activeSelf()) {
            NoInternetDialog->setActive(false);
        }
        noticeClosed = false;
        return;
    }
    if (!NoInternetDialog->activeSelf() && !noticeClosed) {
        NoInternetDialog->setActive(true);
    }
    ++calls;
    if (calls < quickRetries) {
        checkForConnectivity();
    } else {
        startSequence(WaitForTime());
    }
}

Sequence CheckConnection::WaitForTime() {
    co_await wait::endOfFrame();
    co_await wait::gameSeconds(retryWait);
    checkForConnectivity();
}

void CheckConnection::CloseNotice() {
    noticeClosed = true;
    NoInternetDialog->setActive(false);
    // Should it come back, it comes back telling that there is no internet.
    NoInternetBg->setActive(true);
    CheckingConnection->setActive(false);
}

void CheckConnection::QuitGame() {
    startSequence(ConnectionStatus());
}

Sequence CheckConnection::ConnectionStatus() {
    co_await wait::endOfFrame();
    co_await wait::gameSeconds(engine().random().range(4.0f, 5.1f));
    if (NoInternetDialog->activeSelf()) {
        NoInternetBg->setActive(true);
        CheckingConnection->setActive(false);
    }
}

} // namespace brawn
