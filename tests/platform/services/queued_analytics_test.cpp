#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/store_test_support.h"
#include "platform/services/analytics_queue.h"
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
                               keep(request);
                               std::lock_guard lock(mutex);
                               contentTypes.push_back(request.get_header_value("Content-Type"));
                               response.status = answer;
                           });
        server.http().Post("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/elsewhere");
        });
        server.http().Get("/elsewhere", [](const httplib::Request&, httplib::Response&) {});
        // A 2xx status, then the connection is cut before the promised body.
        server.http().Post(
            "/cut", [this](const httplib::Request& request, httplib::Response& response) {
                keep(request);
                response.set_content_provider(
                    1000, "text/plain",
                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            });
        // A 2xx status, then a body that comes after the client has stopped waiting.
        server.http().Post(
            "/stall", [this](const httplib::Request& request, httplib::Response& response) {
                keep(request);
                response.set_content_provider(
                    2, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(600));
                        sink.write("ok", 2);
                        return true;
                    });
            });
        // The first answer comes after the client has stopped waiting; the rest at once.
        server.http().Post("/late", [this](const httplib::Request& request, httplib::Response&) {
            if (keep(request) == 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
            }
        });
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
        result.maxRetryDelay = std::chrono::milliseconds(80);
        // Well under the slow answers of the test server.
        result.timeouts.total = std::chrono::milliseconds(300);
        return result;
    }
    // Polls for a while longer, as the game would, so that a batch sent twice would show.
    static void pollOn(QueuedAnalytics& analytics) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        while (std::chrono::steady_clock::now() < end) {
            analytics.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Keeps a request as the collector would; returns how many have arrived.
    std::size_t keep(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        bodies.push_back(request.body);
        arrivals.push_back(std::chrono::steady_clock::now());
        return bodies.size();
    }
    // The ids of every event received, duplicates included, in order.
    std::vector<std::string> receivedIds() {
        std::vector<std::string> ids;
        for (const auto& event : receivedEvents()) {
            ids.push_back(event.at("id"));
        }
        return ids;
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
    std::vector<std::chrono::steady_clock::time_point> arrivals;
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
    std::set<std::string> ids;
    for (const auto& event : receivedEvents()) {
        EXPECT_EQ(event.size(), 4u) << event;
        ids.insert(event.at("id").get<std::string>());
        EXPECT_THAT(
            event.at("id").get<std::string>(),
            MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        EXPECT_THAT(
            event.at("timestamp").get<std::string>(),
            MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3}Z"));
    }
    EXPECT_EQ(ids.size(), 4u) << "every event has an id of its own";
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

class DeliveredAnswerTest : public QueuedAnalyticsTest,
                            public ::testing::WithParamInterface<const char*> {};

// The collector has the batch once it says 2xx: what becomes of the rest of the answer does
// not matter, and the batch is never sent again.
TEST_P(DeliveredAnswerTest, ATwoHundredStatusIsTheDelivery) {
    QueuedAnalytics analytics(options(server.url(GetParam())));
    analytics.sendProgression(ProgressionStatus::Start, "Level_3");
    analytics.sendProgression(ProgressionStatus::Fail, "Level_3");
    analytics.sendProgression(ProgressionStatus::Start, "Level_3");
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    pollOn(analytics);
    EXPECT_EQ(receivedBodies().size(), 2u);
    const std::vector<std::string> ids = receivedIds();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
    EXPECT_EQ(ids.size(), 3u) << "no event was sent twice";
}

INSTANTIATE_TEST_SUITE_P(Answers, DeliveredAnswerTest,
                         ::testing::Values("/events", "/cut", "/stall"),
                         [](const auto& info) { return std::string(info.param + 1); });

TEST_F(QueuedAnalyticsTest, AnAnswerTooLateIsRetriedWithTheSameIdsAndThenNeverAgain) {
    QueuedAnalytics analytics(options(server.url("/late")));
    analytics.sendProgression(ProgressionStatus::Start, "Level_5");
    analytics.sendProgression(ProgressionStatus::Complete, "Level_5");
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    pollOn(analytics);
    const std::vector<std::string> bodies = receivedBodies();
    ASSERT_EQ(bodies.size(), 2u);
    // The collector got the same two events twice and can tell by their ids.
    EXPECT_EQ(nlohmann::json::parse(bodies[0]), nlohmann::json::parse(bodies[1]));
}

TEST_F(QueuedAnalyticsTest, RetriesBackOffUpToTheCapAndStopOnceDelivered) {
    answer = 500;
    QueuedAnalytics analytics(options(server.url("/events")));
    analytics.sendProgression(ProgressionStatus::Start, "Level_8");
    ASSERT_TRUE(pollUntil(analytics, [&] { return receivedBodies().size() >= 6; }));
    std::vector<std::chrono::steady_clock::time_point> times;
    {
        std::lock_guard lock(mutex);
        times = arrivals;
    }
    // 20, 40, 80, then the cap of 80 ms; a loaded machine only makes the gaps longer.
    const int least[] = {20, 40, 80, 80, 80};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_GE(times[i + 1] - times[i], std::chrono::milliseconds(least[i])) << "gap " << i;
    }
    answer = 200;
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    const std::size_t sent = receivedBodies().size();
    pollOn(analytics);
    EXPECT_EQ(receivedBodies().size(), sent);
}

struct DamagedQueue {
    const char* name;
    // Makes the damaged file at the path.
    void (*make)(const std::filesystem::path& file);
};

class DamagedQueueTest : public QueuedAnalyticsTest,
                         public ::testing::WithParamInterface<DamagedQueue> {};

TEST_P(DamagedQueueTest, IsMovedAsideAndANewQueueCarriesOn) {
    const std::filesystem::path file = dir / "analytics.db";
    GetParam().make(file);
    LogCapture log;
    QueuedAnalytics analytics(options(server.url("/events")));
    int errors = 0;
    for (const auto& [level, line] : log.lines()) {
        errors += level == Log::Level::Error && line.find("moved it to") != std::string::npos;
    }
    EXPECT_EQ(errors, 1);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        aside += entry.path().filename().string().rfind("analytics.db.corrupt-", 0) == 0;
    }
    EXPECT_EQ(aside, 1);
    analytics.sendProgression(ProgressionStatus::Start, "Level_1");
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    EXPECT_THAT(received(), ElementsAre(Pair("Start", "Level_1")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedQueueTest,
    ::testing::Values(DamagedQueue{"NotADatabase",
                                   [](const std::filesystem::path& file) {
                                       test::writeFile(file, std::string(4096, 'x'));
                                   }},
                      DamagedQueue{"ADirectory",
                                   [](const std::filesystem::path& file) {
                                       std::filesystem::create_directories(file / "inside");
                                   }},
                      DamagedQueue{"ALogThatIsADirectory",
                                   [](const std::filesystem::path& file) {
                                       std::filesystem::create_directories(file.string() + "-wal");
                                   }},
                      DamagedQueue{"ATableOfAnotherShape",
                                   [](const std::filesystem::path& file) {
                                       SqliteConnection(file).exec(
                                           "CREATE TABLE analytics_events (what TEXT)");
                                   }},
                      DamagedQueue{"AHeaderGoneBad",
                                   [](const std::filesystem::path& file) {
                                       {
                                           AnalyticsQueue queue(file, 10);
                                           queue.push("Start", "Level_1", "t");
                                       }
                                       std::string bytes = test::readFile(file);
                                       bytes.replace(0, 16, "not a database!!");
                                       test::writeFile(file, bytes);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueuedAnalyticsTest, AQueueFromBeforeEventIdsKeepsItsEventsAndGivesThemIds) {
    {
        SqliteConnection old(dir / "analytics.db");
        old.exec("PRAGMA journal_mode=WAL;"
                 "CREATE TABLE analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                 " status TEXT NOT NULL, label TEXT NOT NULL, timestamp TEXT NOT NULL);"
                 "INSERT INTO analytics_events (status, label, timestamp) VALUES"
                 " ('Start', 'Level_2', '2024-01-01T00:00:00.000Z'),"
                 " ('Fail', 'Level_2', '2024-01-01T00:01:00.000Z');");
    }
    QueuedAnalytics analytics(options(server.url("/events")));
    EXPECT_EQ(analytics.queued(), 2);
    ASSERT_TRUE(pollUntil(analytics, [&] { return analytics.queued() == 0; }));
    EXPECT_THAT(received(), ElementsAre(Pair("Start", "Level_2"), Pair("Fail", "Level_2")));
    const std::vector<std::string> ids = receivedIds();
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 2u);
}

// The game's connection never checkpoints; the queue's own thread copies the log into the file
// soon after a few writes, long before SQLite's automatic checkpoint would have.
TEST(AnalyticsQueueTest, ItsLogIsCopiedIntoTheFileOffTheGameThread) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "analytics.db";
    AnalyticsQueue queue(file, 100000, {50, std::chrono::milliseconds(5)});
    const auto empty = std::filesystem::file_size(file);
    for (int i = 0; i < 100; ++i) {
        queue.push("Start", "Level_" + std::to_string(i), "2024-01-01T00:00:00.000Z");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::filesystem::file_size(file) == empty &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(std::filesystem::file_size(file), empty);
    EXPECT_EQ(queue.oldest(1000).size(), 100u);
}

} // namespace
} // namespace brawn
