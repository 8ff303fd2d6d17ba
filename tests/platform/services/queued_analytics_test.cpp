#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/prefs/store_test_support.h"
#include "platform/services/queued_analytics.h"

#include "closed_port.h"
#include "gate.h"
#include "loopback_server.h"
#include "poll_until.h"

namespace brawn {
namespace {

using test::ClosedPort;
using test::LogCapture;
using test::pollUntil;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Pair;

using Event = std::pair<std::string, std::string>; // status, label

class QueuedAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.http().Post("/events",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               if (holdUploads) {
                                   gate.pass();
                               }
                               std::lock_guard lock(mutex);
                               bodies.push_back(request.body);
                               contentTypes.push_back(request.get_header_value("Content-Type"));
                               response.status = answer;
                           });
        server.http().Post("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/elsewhere");
        });
        server.http().Get("/elsewhere", [](const httplib::Request&, httplib::Response&) {});
        server.start();
    }
    void TearDown() override {
        gate.open();
        server.stop();
    }

    QueuedAnalytics::Options options(std::string endpoint) const {
        QueuedAnalytics::Options result;
        result.queueFile = dir / "analytics.db";
        result.endpoint = std::move(endpoint);
        result.batchSize = 2;
        result.retryDelay = std::chrono::milliseconds(20);
        return result;
    }

    std::vector<std::string> receivedBodies() {
        std::lock_guard lock(mutex);
        return bodies;
    }
    std::vector<nlohmann::json> receivedEvents() {
        std::vector<nlohmann::json> events;
        for (const std::string& body : receivedBodies()) {
            const nlohmann::json batch = nlohmann::json::parse(body);
            for (const auto& event : batch.at("events")) {
                events.push_back(event);
            }
        }
        return events;
    }
    std::vector<Event> received() {
        std::vector<Event> events;
        for (const auto& event : receivedEvents()) {
            events.emplace_back(event.at("status"), event.at("label"));
        }
        return events;
    }
    // Whether a warning containing `text` has been logged.
    static bool warned(const LogCapture& log, const std::string& text) {
        for (const auto& [level, line] : log.lines()) {
            if (level == Log::Level::Warning && line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test::TempDir dir;
    test::Gate gate;
    std::atomic<bool> holdUploads{false};
    std::atomic<int> answer{200};
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::string> contentTypes;
    test::LoopbackServer server;
};

TEST_F(QueuedAnalyticsTest, KeepsEventsAcrossARestartWhileDownThenUploadsThemInOrder) {
    {
        const ClosedPort down;
        LogCapture log;
        QueuedAnalytics analytics(options(down.url("/events")));
        analytics.initialize();
        analytics.sendProgression(ProgressionStatus::Start, "Level_1");
        analytics.sendProgression(ProgressionStatus::Complete, "Level_1");
        analytics.sendProgression(ProgressionStatus::Start, "Level_2");
        ASSERT_TRUE(pollUntil(analytics, [&] { return warned(log, "upload failed"); }));
        EXPECT_EQ(analytics.queued(), 3);
    }

    QueuedAnalytics analytics(options(server.url("/events")));
    analytics.initialize();
    EXPECT_EQ(analytics.queued(), 3);
    analytics.sendProgression(ProgressionStatus::Fail, "Level_2");
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));

    EXPECT_THAT(received(), ElementsAre(Pair("Start", "Level_1"), Pair("Complete", "Level_1"),
                                        Pair("Start", "Level_2"), Pair("Fail", "Level_2")));
    EXPECT_EQ(receivedBodies().size(), 2u);
    EXPECT_THAT(contentTypes, Each(HasSubstr("application/json")));
    for (const auto& event : receivedEvents()) {
        EXPECT_EQ(event.size(), 3u) << event;
        EXPECT_THAT(
            event.at("timestamp").get<std::string>(),
            MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3}Z"));
    }
}

TEST_F(QueuedAnalyticsTest, KeepsABatchUntilTheEndpointAcceptsIt) {
    answer = 500;
    LogCapture log;
    QueuedAnalytics analytics(options(server.url("/events")));
    analytics.sendProgression(ProgressionStatus::Start, "Level_7");
    analytics.sendProgression(ProgressionStatus::Fail, "Level_7");
    ASSERT_TRUE(pollUntil(analytics, [&] { return warned(log, "upload failed"); }));
    EXPECT_EQ(analytics.queued(), 2);

    answer = 200;
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    const std::vector<std::string> sent = receivedBodies();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_THAT(sent, Each(sent.front()));
}

TEST_F(QueuedAnalyticsTest, ARedirectIsNotADelivery) {
    LogCapture log;
    QueuedAnalytics analytics(options(server.url("/moved")));
    analytics.sendProgression(ProgressionStatus::Start, "Level_2");
    ASSERT_TRUE(pollUntil(analytics, [&] { return warned(log, "upload failed"); }));
    EXPECT_EQ(analytics.queued(), 1);
}

TEST_F(QueuedAnalyticsTest, WithoutAnEndpointKeepsTheNewestEventsUpToCapacity) {
    {
        LogCapture log;
        QueuedAnalytics::Options settings = options("");
        settings.capacity = 3;
        QueuedAnalytics analytics(settings);
        for (int level = 1; level <= 5; ++level) {
            analytics.sendProgression(ProgressionStatus::Start, "Level_" + std::to_string(level));
            analytics.poll();
        }
        EXPECT_EQ(analytics.queued(), 3);
        int fullWarnings = 0;
        for (const auto& [level, line] : log.lines()) {
            fullWarnings += level == Log::Level::Warning && line.find("full") != std::string::npos;
        }
        EXPECT_EQ(fullWarnings, 1);
    }
    EXPECT_TRUE(receivedBodies().empty());

    QueuedAnalytics analytics(options(server.url("/events")));
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    EXPECT_THAT(received(), ElementsAre(Pair("Start", "Level_3"), Pair("Start", "Level_4"),
                                        Pair("Start", "Level_5")));
}

TEST_F(QueuedAnalyticsTest, SendsAnyLabelAsData) {
    const std::vector<Event> cases{
        {"Level_1'); DROP TABLE analytics_events; --",
         "Level_1'); DROP TABLE analytics_events; --"},
        {"quote \" back\\slash\nnewline", "quote \" back\\slash\nnewline"},
        {"Level_\xc3\xbc", "Level_\xc3\xbc"},
        {"Level_\xff", "Level_\xef\xbf\xbd"}, // not UTF-8: replaced, not thrown on
    };
    QueuedAnalytics analytics(options(server.url("/events")));
    std::vector<Event> expected;
    for (const auto& [sent, arrives] : cases) {
        analytics.sendProgression(ProgressionStatus::Complete, sent);
        expected.emplace_back("Complete", arrives);
    }
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    EXPECT_THAT(received(), ElementsAreArray(expected));
}

TEST_F(QueuedAnalyticsTest, StoppingDuringAnUploadKeepsTheBatch) {
    holdUploads = true;
    {
        QueuedAnalytics analytics(options(server.url("/events")));
        analytics.sendProgression(ProgressionStatus::Start, "Level_4");
        analytics.sendProgression(ProgressionStatus::Complete, "Level_4");
        analytics.poll();
        ASSERT_TRUE(gate.awaitArrival());
    }
    const QueuedAnalytics reopened(options(""));
    EXPECT_EQ(reopened.queued(), 2);
}

} // namespace
} // namespace brawn
