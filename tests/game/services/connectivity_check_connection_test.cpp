/*
 * Checks how the connectivity dialog probes for a connection, when it shows itself and what its
 * buttons do. The dialog is built alone in a scene; scripted web requests answer each probe with
 * the result set last, and a trace sink collects the outcomes the game reports. Tests change the
 * answer between runs and count requests against elapsed time. The schedule they expect is three
 * probes at once while offline, then one every five seconds of game time until the first success
 * ends the checking.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "content/screens/connectivity_dialog.h"
#include "game/services/check_connection.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/services/web_requests.h"
#include "platform/ui/button.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

const WebResult offline{false, 0, "could not resolve host"};
const WebResult online{true, 204, {}};
const char* const probeAddress = "https://probe.test/";

// The address has to be in the settings before the engine is built, so it is passed in through the
// harness's constructor.
EngineServices withProbe(const char* address) {
    EngineServices services = EngineServices::recording();
    services.settings.probeAddress = address;
    return services;
}

// The dialog as the game builds it, alone in a scene, with the probes answered by the test.
class CheckConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture and is set globally, so TearDown has to replace it before
        // the fixture is destroyed.
        Trace::setSink([this](std::string_view type, nlohmann::json fields) {
            if (type == "probe") {
                probes.push_back(fields["result"].get<std::string>());
            }
        });
    }
    void TearDown() override { Trace::setSink({}); }

    void start(const WebResult& answer) {
        // The answer is set before loading because the first probe goes out within the first
        // frames.
        web().setResult(answer);
        harness.load([](Scene& scene) { content::buildConnectivityDialog(scene); });
    }
    ScriptedWebRequests& web() {
        // A cast to a reference throws std::bad_cast if the engine holds another kind of web
        // service, so a wrong setup cannot go unnoticed.
        return dynamic_cast<ScriptedWebRequests&>(harness.engine().web());
    }
    CheckConnection& check() { return *harness.scene().findFirst<CheckConnection>(); }
    std::size_t requests() { return web().requested().size(); }
    bool dialogShown() { return check().NoInternetDialog->activeSelf(); }

    test::EngineHarness harness{withProbe(probeAddress)};
    std::vector<std::string> probes;
};

TEST_F(CheckConnectionTest, OnlineAtStartProbesOnceAndNeverShowsTheDialog) {
    start(online);
    for (int i = 0; i < 5; ++i) {
        harness.frame();
        EXPECT_FALSE(dialogShown());
    }
    // Long enough for several five-second retries, so a single request shows that success stopped
    // the probing.
    harness.run(20);
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(web().requested()[0], probeAddress);
    EXPECT_EQ(probes, std::vector<std::string>{"ok"});
    // `calls` counts failed probes only: 0 here, and in the offline test it stays at 4 when the
    // fifth probe succeeds.
    EXPECT_EQ(check().calls, 0);
}

TEST(CheckConnectionSettingsTest, WithoutAProbeAddressNothingIsAskedAndTheGameCountsAsOnline) {
    test::EngineHarness harness{withProbe("")};
    auto& web = dynamic_cast<ScriptedWebRequests&>(harness.engine().web());
    // Even with an offline answer waiting the dialog stays hidden, because no request is made to
    // receive it.
    web.setResult(offline);
    harness.load([](Scene& scene) { content::buildConnectivityDialog(scene); });
    harness.run(20);
    EXPECT_TRUE(web.requested().empty());
    EXPECT_FALSE(harness.scene().findFirst<CheckConnection>()->NoInternetDialog->activeSelf());
}

TEST_F(CheckConnectionTest, OfflineProbesThriceAtOnceThenEveryFiveSecondsUntilOnline) {
    start(offline);
    harness.frames(2);
    EXPECT_TRUE(dialogShown()) << "shown after the first failed probe";
    harness.frames(2);
    EXPECT_EQ(requests(), 3u);
    EXPECT_EQ(check().calls, 3);

    // 4.9 seconds is just short of the retry and 5.1 just past it, which pins the wait to five
    // seconds.
    harness.run(4.9);
    EXPECT_EQ(requests(), 3u);
    harness.run(0.2);
    EXPECT_EQ(requests(), 4u);
    harness.frames(2);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(check().calls, 4);

    web().setResult(online);
    harness.run(5.2);
    EXPECT_FALSE(dialogShown());
    harness.run(30);
    EXPECT_EQ(requests(), 5u) << "the first success ends the checking";
    EXPECT_EQ(check().calls, 4);
    EXPECT_EQ(probes, (std::vector<std::string>{"failed", "failed", "failed", "failed", "ok"}));
}

TEST_F(CheckConnectionTest, TheRetryWaitRunsInGameTime) {
    harness.time().setTimeScale(0.5f);
    start(offline);
    harness.frames(4);
    ASSERT_EQ(requests(), 3u);
    // At half speed 9.8 real seconds are 4.9 in the game, so there is no retry yet; 10.2 real
    // seconds make 5.1, and the fourth probe goes out.
    harness.run(9.8);
    EXPECT_EQ(requests(), 3u) << "5 game seconds are 10 real ones at half speed";
    harness.run(0.4);
    EXPECT_EQ(requests(), 4u);
}

TEST_F(CheckConnectionTest, TheButtonBringsBackTheNoInternetPanelWhileStillOffline) {
    start(offline);
    harness.frames(4);
    CheckConnection& c = check();
    c.NoInternetBg->getComponentInChildren<Button>()->invokeClick();
    EXPECT_TRUE(c.CheckingConnection->activeSelf());
    EXPECT_FALSE(c.NoInternetBg->activeSelf());

    harness.run(3.9);
    EXPECT_FALSE(c.NoInternetBg->activeSelf()) << "not before 4 seconds";
    // Brings the total to 5.2 seconds, past both the button's wait of 4 and the next probe, which
    // fails as well.
    harness.run(1.3);
    EXPECT_TRUE(c.NoInternetBg->activeSelf());
    EXPECT_FALSE(c.CheckingConnection->activeSelf());
    EXPECT_TRUE(dialogShown()) << "the button never closes the dialog or the game";
}

TEST_F(CheckConnectionTest, TheButtonLeavesAHiddenDialogAlone) {
    start(offline);
    // Leaves about two seconds until the next probe. The button's four-second wait therefore ends
    // after that probe has succeeded and hidden the dialog, and must not bring the panel back.
    harness.run(3);
    CheckConnection& c = check();
    c.NoInternetBg->getComponentInChildren<Button>()->invokeClick();
    web().setResult(online);
    harness.run(5.3); // the probe at 5 s succeeds within the button's wait
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(c.NoInternetBg->activeSelf());
    EXPECT_EQ(requests(), 4u) << "the button starts no probe of its own";
}

TEST_F(CheckConnectionTest, AClosedNoticeStaysAwayUntilTheConnectionComesBackAndGoesAgain) {
    start(offline);
    harness.frames(4);
    ASSERT_TRUE(dialogShown());
    // Closed while it was checking, after the player asked for another try.
    check().NoInternetBg->getComponentInChildren<Button>()->invokeClick();
    harness.scene().find("CloseConnectionNotice")->getComponent<Button>()->invokeClick();
    EXPECT_FALSE(dialogShown());
    // Eleven seconds cover two retries, at about 5 and 10, so the count goes from 3 to 5.
    harness.run(11);
    EXPECT_EQ(requests(), 5u) << "probing goes on";
    EXPECT_FALSE(dialogShown());

    // The reload starts a new round of three immediate probes, 5 + 3 = 8, yet the closing is still
    // remembered.
    harness.scene().requestReload();
    harness.frames(6);
    EXPECT_EQ(requests(), 8u);
    EXPECT_FALSE(dialogShown()) << "a new load, still offline";

    web().setResult(online);
    // Six seconds take in the next retry, whose success makes the game forget that the notice was
    // closed. The next offline load may then show it again, with the panel reset from the checking
    // state it was closed in.
    harness.run(6);
    web().setResult(offline);
    harness.scene().requestReload();
    harness.frames(4);
    EXPECT_TRUE(dialogShown()) << "offline again after being online";
    EXPECT_TRUE(check().NoInternetBg->activeSelf());
    EXPECT_FALSE(check().CheckingConnection->activeSelf());
}

} // namespace
} // namespace brawn
