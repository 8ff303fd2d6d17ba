/*
 * Runs transfers on one thread and returns their results to the polling thread. submit() keeps the
 * callback on the caller's side and passes only the id and transfer through incoming_; run()
 * drives them with curl and puts outcomes in finished_, where poll() matches them to callbacks by
 * id. The mutex guards incoming_, finished_ and stopping_.
 */
#include "platform/services/curl_worker.h"

#include <chrono>
#include <utility>

#include "platform/services/curl_multi.h"
#include "platform/services/curl_transfer.h"

namespace brawn {

namespace {
// The longest the thread sleeps with nothing to do; new requests and stopping wake it sooner.
constexpr std::chrono::milliseconds idleWait{1000};
} // namespace

CurlWorker::CurlWorker() : multi_(std::make_unique<CurlMulti>()), thread_([this] { run(); }) {}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The flag is set first, so the woken thread sees it at the top of its loop.
    multi_->wakeup();
    thread_.join();
}

void CurlWorker::submit(std::unique_ptr<CurlTransfer> transfer, Done done) {
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    {
        std::lock_guard lock(mutex_);
        if (transfer->ready()) {
            incoming_.push_back({id, std::move(transfer)});
        } else {
            finished_.push_back({id, transfer->failure()});
        }
    }
    multi_->wakeup();
}

void CurlWorker::poll() {
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so callbacks run without the lock, which submit() would need again.
        outcomes.swap(finished_);
    }
    for (const Outcome& outcome : outcomes) {
        const auto found = callbacks_.find(outcome.id);
        Done done = std::move(found->second);
        callbacks_.erase(found);
        done(outcome.result);
    }
}

void CurlWorker::run() {
    std::unordered_map<CURL*, Job> active;
    for (;;) {
        std::vector<Job> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                break;
            }
            arrived.swap(incoming_);
        }
        std::vector<Outcome> outcomes;
        for (Job& job : arrived) {
            CURL* handle = job.transfer->handle();
            if (multi_->add(handle)) {
                active.emplace(handle, std::move(job));
            } else {
                outcomes.push_back({job.id, {false, 0, "request not sent: curl refused it"}});
            }
        }
        multi_->perform();
        while (const auto finished = multi_->nextFinished()) {
            const auto found = active.find(finished->handle);
            // Must come before the erase below, which destroys the transfer and its curl handle.
            multi_->remove(finished->handle);
            outcomes.push_back({found->second.id, found->second.transfer->result(finished->code)});
            active.erase(found);
        }
        if (!outcomes.empty()) {
            std::lock_guard lock(mutex_);
            for (Outcome& outcome : outcomes) {
                finished_.push_back(std::move(outcome));
            }
        }
        multi_->wait(idleWait);
    }
    // Detaches unfinished transfers before active goes out of scope and frees their handles.
    for (auto& [handle, job] : active) {
        multi_->remove(handle);
    }
}

} // namespace brawn
