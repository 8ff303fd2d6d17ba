/*
 * Checks that WorkerPool runs jobs outside the test's own process, returns each result under its
 * job's index, can be run again, and throws when a job fails.
 */
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/worker_pool.h"

namespace brawn::app {
namespace {

TEST(WorkerPoolTest, HandsEveryJobToAWorkerProcessAndEachResultBackByItsIndex) {
    // Taken before the pool exists, so a job can compare it with the id of the process it runs in.
    const pid_t parent = ::getpid();
    WorkerPool pool(3, [parent](const std::string& job) {
        return job + (::getpid() == parent ? " here" : " elsewhere");
    });
    std::vector<std::string> jobs;
    for (int i = 0; i < 20; ++i) {
        jobs.push_back("job" + std::to_string(i));
    }
    // Results are stored by index and not by arrival, so the vector needs its full size first.
    std::vector<std::string> results(jobs.size());
    pool.run(jobs, [&](std::size_t index, const std::string& result) { results[index] = result; });
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(results[i], jobs[i] + " elsewhere");
    }
    // The same workers take a second round.
    pool.run({"again"}, [&](std::size_t index, const std::string& result) {
        EXPECT_EQ(index, 0u);
        EXPECT_EQ(result, "again elsewhere");
    });
}

TEST(WorkerPoolTest, AJobThatFailsEndsTheRunWithItsMessage) {
    WorkerPool pool(2, [](const std::string& job) -> std::string {
        if (job == "bad") {
            throw std::runtime_error("it broke");
        }
        return job;
    });
    try {
        pool.run({"good", "bad", "good"}, [](std::size_t, const std::string&) {});
        FAIL() << "the failure went unnoticed";
    } catch (const std::runtime_error& e) {
        // The message puts the failed job's text before what the job threw.
        EXPECT_EQ(std::string(e.what()), "bad: it broke");
    }
}

} // namespace
} // namespace brawn::app
