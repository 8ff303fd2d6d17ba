#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/services/web_requests.h"

namespace brawn {

class CurlMulti;
class CurlTransfer;

// Runs web requests on a thread of its own and hands each result to its callback on the thread
// that calls poll(), so the frame loop never waits for the network and callbacks never race
// the game. Destroying the worker abandons requests still running: their callbacks never run.
class CurlWorker {
public:
    using Done = std::function<void(const WebResult&)>;

    CurlWorker();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // A transfer curl refused to set up fails at the next poll, like any other failure.
    void submit(std::unique_ptr<CurlTransfer> transfer, Done done);
    // Runs the callbacks of every request finished so far; they may submit new requests.
    void poll();

private:
    struct Job {
        std::uint64_t id;
        std::unique_ptr<CurlTransfer> transfer;
    };
    struct Outcome {
        std::uint64_t id;
        WebResult result;
    };

    void run();

    std::unique_ptr<CurlMulti> multi_;
    std::mutex mutex_;
    std::vector<Job> incoming_;
    std::vector<Outcome> finished_;
    bool stopping_ = false;
    // Touched only by the thread that submits and polls.
    std::unordered_map<std::uint64_t, Done> callbacks_;
    std::uint64_t nextId_ = 1;
    std::thread thread_;
};

} // namespace brawn
