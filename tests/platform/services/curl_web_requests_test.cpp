/*
 * Runs the curl-based web requests against a real HTTP server on the loopback interface. A test
 * starts a request with get() and then polls, and the result reaches its callback during a poll,
 * on the polling thread. The server's handlers supply plain answers, chosen status codes,
 * redirects and an answer held back by a gate. Together the tests cover success, failures with a
 * reason, refused schemes, requests made from a callback and destruction with a request under way.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/curl_web_requests.h"

#include "closed_port.h"
#include "gate.h"
#include "loopback_server.h"
#include "poll_until.h"

namespace brawn {
namespace {

using test::ClosedPort;
using test::pollUntil;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class CurlWebRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.http();
        http.Get("/ok", [this](const httplib::Request&, httplib::Response& response) {
            // Handlers run on the server's threads while the test reads the counter, hence the
            // atomic.
            ++hits;
            response.set_content("fine", "text/plain");
        });
        http.Get(R"(/status/(\d+))",
                 [](const httplib::Request& request, httplib::Response& response) {
                     response.status = std::stoi(request.matches[1]);
                 });
        http.Get("/redirect/ok", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/ok");
        });
        http.Get("/redirect/file", [](const httplib::Request&, httplib::Response& response) {
            // Starts as a plain HTTP request, so it shows whether the scheme rule also holds for
            // the target of a redirect.
            response.set_redirect("file:///etc/hostname");
        });
        http.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            gate.pass();
            response.set_content("late", "text/plain");
        });
        server.start();
    }
    void TearDown() override {
        // A handler may still be waiting at the gate. Opening it first lets that handler return,
        // so that stopping the server does not have to wait for it.
        gate.open();
        server.stop();
    }

    // The result of one request, polled for as the frame loop would.
    WebResult fetch(CurlWebRequests& web, const std::string& url) {
        std::optional<WebResult> result;
        web.get(url, [&](const WebResult& r) { result = r; });
        // ASSERT_TRUE cannot be used in a function that returns a value. If the polling gives up,
        // the test is marked failed and the caller gets a failed result to go on with.
        EXPECT_TRUE(pollUntil(web, [&] { return result.has_value(); })) << url;
        return result.value_or(WebResult{false, 0, "no result"});
    }

    test::Gate gate;
    std::atomic<int> hits{0};
    // Declared last, so it is destroyed first, while the gate and the counter its handlers use
    // still exist.
    test::LoopbackServer server;
};

TEST_F(CurlWebRequestsTest, DeliversSuccessOnlyFromPollOnTheCallingThread) {
    CurlWebRequests web;
    std::optional<WebResult> result;
    std::thread::id deliveredOn;
    web.get(server.url("/ok"), [&](const WebResult& r) {
        result = r;
        deliveredOn = std::this_thread::get_id();
    });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the request to reach the server without calling poll(), since a poll here could
    // deliver the result and spoil the check below. The deadline keeps a lost request from hanging
    // the test.
    while (hits == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(hits, 1);
    // The answer has had time to arrive, yet nothing may reach the game without poll().
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(result.has_value());

    ASSERT_TRUE(pollUntil(web, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->status, 200);
    EXPECT_THAT(result->error, IsEmpty());
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

struct StatusCase {
    const char* path;
    bool success;
    int status;
};

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CurlWebRequestsStatusTest : public CurlWebRequestsTest,
                                  public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CurlWebRequestsStatusTest, SucceedsExactlyOnA2xxAnswer) {
    CurlWebRequests web;
    const WebResult result = fetch(web, server.url(GetParam().path));
    EXPECT_EQ(result.success, GetParam().success);
    EXPECT_EQ(result.status, GetParam().status);
    if (GetParam().success) {
        EXPECT_THAT(result.error, IsEmpty());
    } else {
        // A refused status must also show up in the error text, for example "404".
        EXPECT_THAT(result.error, HasSubstr(std::to_string(GetParam().status)));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CurlWebRequestsStatusTest,
                         ::testing::Values(StatusCase{"/ok", true, 200},
                                           StatusCase{"/status/204", true, 204},
                                           StatusCase{"/redirect/ok", true, 200},
                                           StatusCase{"/status/404", false, 404},
                                           StatusCase{"/status/500", false, 500},
                                           StatusCase{"/status/503", false, 503}));

TEST_F(CurlWebRequestsTest, FailsWithAReasonWhenNothingAnswers) {
    const ClosedPort closed;
    CurlWebRequests web;
    const WebResult result = fetch(web, closed.url("/"));
    EXPECT_FALSE(result.success);
    // Status 0 stands for no HTTP answer at all, which tells this failure apart from a 404 or a
    // 500.
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.error, Not(IsEmpty()));
}

TEST_F(CurlWebRequestsTest, FailsWhenTheAnswerTakesLongerThanTheTimeout) {
    CurlWebRequests web(
        WebTimeouts{std::chrono::milliseconds(1000), std::chrono::milliseconds(200)});
    // The gate stays shut until TearDown, so no answer can come and a time limit has to end the
    // request.
    const WebResult result = fetch(web, server.url("/held"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.error, HasSubstr("timed out"));
}

TEST_F(CurlWebRequestsTest, RefusesEverySchemeButHttpAndHttps) {
    CurlWebRequests web;
    // The malformed and empty addresses must fail like the others, through the callback with a
    // reason, because fetch() waits for a result.
    const std::vector<std::string> urls{"file:///etc/hostname", "ftp://127.0.0.1/", "not a url", "",
                                        server.url("/redirect/file")};
    for (const std::string& url : urls) {
        const WebResult result = fetch(web, url);
        EXPECT_FALSE(result.success) << url;
        EXPECT_THAT(result.error, Not(IsEmpty())) << url;
    }
}

TEST_F(CurlWebRequestsTest, HandsEachResultToItsOwnCallbackAndAcceptsRequestsFromOne) {
    const ClosedPort closed;
    CurlWebRequests web;
    std::vector<std::optional<WebResult>> results(6);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Even slots ask for a 200 and odd ones for a 500, so a result handed to the wrong
        // neighbour shows as a wrong status. The index is captured by value because the loop moves
        // on before the callbacks run.
        web.get(server.url(i % 2 == 0 ? "/ok" : "/status/500"),
                [&results, i](const WebResult& r) { results[i] = r; });
    }
    // A failed probe retries at once, from inside its callback.
    std::optional<WebResult> retried;
    web.get(closed.url("/"), [&](const WebResult&) {
        // This get() runs while poll() is delivering a result, so the delivery has to cope with a
        // new request being added in the middle of it.
        web.get(server.url("/ok"), [&](const WebResult& r) { retried = r; });
    });

    ASSERT_TRUE(pollUntil(web, [&] {
        for (const auto& result : results) {
            if (!result) {
                return false;
            }
        }
        return retried.has_value();
    }));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i]->status, i % 2 == 0 ? 200 : 500) << i;
    }
    EXPECT_TRUE(retried->success);
}

TEST_F(CurlWebRequestsTest, DestructionAbandonsARequestInFlight) {
    bool called = false;
    {
        // The limits are far longer than the test should take, so a timeout cannot be what ends
        // the request.
        CurlWebRequests web(WebTimeouts{std::chrono::seconds(30), std::chrono::seconds(60)});
        web.get(server.url("/held"), [&](const WebResult&) { called = true; });
        // Makes sure the request has reached the handler before the client is destroyed at the end
        // of this block. The gate is still shut, so no answer has been sent.
        ASSERT_TRUE(gate.awaitArrival());
    }
    EXPECT_FALSE(called);
}

} // namespace
} // namespace brawn
