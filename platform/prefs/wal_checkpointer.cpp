#include "platform/prefs/wal_checkpointer.h"

#include <sqlite3.h>

#include "platform/core/log.h"

namespace brawn {

namespace {
// The checkpoint itself never waits, but opening the connection's view of the file may.
constexpr std::chrono::milliseconds workerBusyTimeout{1000};
} // namespace

WalCheckpointer::WalCheckpointer(const std::filesystem::path& path, Schedule schedule,
                                 const std::string& vfs)
    : connection_(path, SqliteConnection::Access::ReadWrite, vfs), schedule_(schedule) {
    connection_.setBusyTimeout(workerBusyTimeout);
    connection_.exec("PRAGMA synchronous=NORMAL");
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void WalCheckpointer::noteWrite() {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        ++pendingWrites_;
        // The first write starts the interval; enough writes end it early.
        wake = pendingWrites_ == 1 || pendingWrites_ >= schedule_.everyWrites;
    }
    if (wake) {
        wake_.notify_one();
    }
}

void WalCheckpointer::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        wake_.wait(lock, stop, [this] { return pendingWrites_ > 0; });
        wake_.wait_for(lock, stop, schedule_.interval,
                       [this] { return pendingWrites_ >= schedule_.everyWrites; });
        if (stop.stop_requested()) {
            return;
        }
        pendingWrites_ = 0;
        lock.unlock();
        checkpoint();
        lock.lock();
    }
}

void WalCheckpointer::checkpoint() {
    const int rc = sqlite3_wal_checkpoint_v2(connection_.handle(), nullptr,
                                             SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means another connection is checkpointing; the next round catches up.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && !warned_) {
        warned_ = true;
        Log::warning("preference store checkpoint failed: " + connection_.lastError());
    }
}

} // namespace brawn
