/*
 * Runs a queue between the game's thread and one writer thread. push() fills outbox_, handOver()
 * moves it into incoming_ under the mutex, and run() takes that over into pending_, which
 * attempt() commits in one transaction. The mutex is held while queues and results change hands,
 * not while the file is written. Sequence numbers tie the two sides together: pushedSeq_,
 * attemptedSeq_ and committed_ tell settle() how far the writes have come, and report_ gathers
 * outcomes until takeReport() collects them.
 */
#include "platform/prefs/store_writer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

#include <sqlite3.h>

#include "platform/prefs/sqlite_error.h"
#include "platform/prefs/store_file.h"

namespace brawn {

namespace {
// Waiting here holds up only this thread, so another program's lock may be waited out longer.
constexpr std::chrono::milliseconds writerBusyTimeout{1000};

void bindValue(SqliteStatement& upsert, const StoreWriter::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        upsert.bind(2, store_file::intType);
        upsert.bind(3, *i);
        return;
    }
    const float f = std::get<float>(value);
    upsert.bind(2, store_file::floatType);
    // SQLite has no NaN to store, so a NaN becomes NULL beside the float type.
    if (std::isnan(f)) {
        upsert.bindNull(3);
    } else {
        upsert.bind(3, static_cast<double>(f));
    }
}
} // namespace

StoreWriter::StoreWriter(std::filesystem::path path, std::optional<SqliteConnection> connection,
                         Options options)
    : path_(std::move(path)), options_(std::move(options)), connection_(std::move(connection)) {
    if (connection_) {
        connection_->setBusyTimeout(writerBusyTimeout);
        upsert_.emplace(*connection_, store_file::upsertSql);
        startCheckpointer();
    } else {
        // Starting as failing makes nextWake() use retryAt_, still the clock's epoch, so the
        // thread tries to open the file at once instead of waiting for a first write.
        failing_ = true;
    }
    // Room for the writes of many frames, so that handing them over does not allocate.
    outbox_.reserve(256);
    incoming_.reserve(256);
    batch_.reserve(256);
    // Started last, because run() uses the members set up above from its first moment.
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

StoreWriter::~StoreWriter() {
    finish();
}

// The blocking hand-over must come before the stop request, so that the last round finds these
// writes in incoming_. A second call, such as the destructor's after an explicit finish(), finds
// the thread already joined and does nothing.
void StoreWriter::finish() {
    if (thread_.joinable()) {
        handOver(true);
        thread_.request_stop();
        thread_.join();
    }
}

void StoreWriter::push(Write write) {
    outbox_.push_back(std::move(write));
    handOver(false);
}

void StoreWriter::handOver(bool wait) {
    if (outbox_.empty()) {
        return;
    }
    std::unique_lock lock(mutex_, std::defer_lock);
    if (wait) {
        lock.lock();
    } else if (!lock.try_lock()) {
        return;
    }
    // Writes arrive in order, so the last one carries the highest number.
    pushedSeq_ = outbox_.back().seq;
    // Moved, not swapped: both vectors keep their room, so a push rarely allocates.
    incoming_.insert(incoming_.end(), std::make_move_iterator(outbox_.begin()),
                     std::make_move_iterator(outbox_.end()));
    outbox_.clear();
    lock.unlock();
    wake_.notify_one();
}

StoreWriter::Report StoreWriter::takeReport() {
    handOver(false);
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        return {};
    }
    // Leaves an empty report behind, so each outcome is delivered once.
    return std::exchange(report_, {});
}

bool StoreWriter::settle(Clock::time_point deadline, bool again) {
    handOver(true);
    std::unique_lock lock(mutex_);
    const std::uint64_t target = pushedSeq_;
    // An attempt already under way may have begun before the disk came back: only one that
    // begins after this call counts.
    const std::uint64_t start = attemptsBegun_.load();
    if (again) {
        again_ = true;
        wake_.notify_one();
    }
    // If attempt 4 is running, `start` is 4 and, with `again`, a failure counts from attempt 5 on.
    // A commit that reaches the target ends the wait in either case.
    progress_.wait_until(lock, deadline, [&] {
        return committed() >= target ||
               (attemptedSeq_ >= target && (!again || attemptsEnded_ > start));
    });
    return committed() >= target;
}

StoreWriter::Clock::time_point StoreWriter::nextWake() const {
    // Far enough to mean "until woken", near enough for every clock conversion.
    Clock::time_point wake = Clock::now() + std::chrono::hours(1);
    // A retry time matters only while there is something to retry: writes left over, or a file
    // still to be opened. This reads pending_ and connection_ without the lock, so it belongs to
    // the writer's thread.
    if (failing() && (!pending_.empty() || !connection_)) {
        wake = retryAt_;
    }
    return wake;
}

void StoreWriter::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_until(lock, stop, nextWake(), [this] { return !incoming_.empty() || again_; });
        // Read before the swap: finish() queues its writes before asking to stop, so a stop seen
        // here means the swap takes the last of them.
        const bool stopping = stop.stop_requested();
        std::vector<Write>& batch = batch_;
        batch.clear();
        // Gives incoming_ the emptied vector, whose room is used again for the next writes.
        batch.swap(incoming_);
        const bool again = std::exchange(again_, false);
        lock.unlock();

        for (Write& write : batch) {
            takenSeq_ = write.seq;
            pending_.push_back(std::move(write));
        }
        const auto now = Clock::now();
        const bool retryDue = failing() && now >= retryAt_;
        // Writes that failed earlier wait for retryAt_, unless new writes, settle() with `again`
        // or a stop bring the attempt forward.
        if ((!pending_.empty() || !connection_) &&
            (!batch.empty() || again || retryDue || stopping)) {
            attempt();
        }
        if (stopping) {
            return;
        }
        lock.lock();
    }
}

void StoreWriter::attempt() {
    // Counted before the file is touched, so settle() can tell an attempt already under way from a
    // later one.
    const std::uint64_t number = ++attemptsBegun_;
    std::string reason;
    std::optional<std::string> replacedBecause;
    std::filesystem::path movedTo;
    try {
        if (!connection_) {
            store_file::Opened opened = store_file::openForWriting(path_, options_.vfs, false);
            connection_.emplace(std::move(opened.connection));
            connection_->setBusyTimeout(writerBusyTimeout);
            upsert_.emplace(*connection_, store_file::upsertSql);
            startCheckpointer();
            replacedBecause = std::move(opened.damage);
            movedTo = std::move(opened.movedTo);
        }
        if (!pending_.empty()) {
            commit();
        }
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!reason.empty()) {
        // The next attempt starts on a connection of its own, so nothing of a transaction that
        // failed half way stays behind, and a file that went bad under the game is moved aside
        // when it is opened again.
        checkpointer_.reset();
        // The statement was prepared on this connection, so it goes before the connection does.
        upsert_.reset();
        connection_.reset();
    } else if (checkpointer_) {
        // Counts writes, not transactions: a batch of 40 adds 40 towards the next checkpoint. It
        // must run before pending_ is emptied below.
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            checkpointer_->noteWrite();
        }
    }

    std::lock_guard lock(mutex_);
    attemptsEnded_ = number;
    attemptedSeq_ = takenSeq_;
    if (replacedBecause) {
        report_.replacedBecause = std::move(replacedBecause);
        report_.movedTo = std::move(movedTo);
    }
    if (reason.empty()) {
        for (Write& write : pending_) {
            report_.saved.push_back(std::move(write));
        }
        pending_.clear();
        // pending_ held each uncommitted write or a newer one of the same key, so everything taken
        // so far is now covered.
        committed_.store(takenSeq_, std::memory_order_release);
        failing_.store(false, std::memory_order_release);
        report_.reason.clear();
    } else {
        for (const Write& write : pending_) {
            // If 5 and 6 fail, the mark becomes 6; when 7 joins them and the next attempt fails
            // too, only 7 is reported.
            if (write.seq > failedReportedSeq_) {
                report_.failed.push_back(write);
            }
        }
        std::vector<Write> last;
        // Walking from the back meets the newest write of a key first. From a=1, b=2, a=3 it
        // collects a=3, b=2, and the reversed copy below restores sequence order: b=2, a=3.
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
            const bool newest = std::none_of(last.begin(), last.end(),
                                             [&](const Write& w) { return w.key == it->key; });
            if (newest) {
                last.push_back(std::move(*it));
            }
        }
        pending_.assign(std::make_move_iterator(last.rbegin()),
                        std::make_move_iterator(last.rend()));
        failedReportedSeq_ = takenSeq_;
        failing_.store(true, std::memory_order_release);
        report_.reason = std::move(reason);
        retryAt_ = Clock::now() + options_.retryInterval;
    }
    progress_.notify_all();
}

void StoreWriter::startCheckpointer() {
    try {
        checkpointer_.emplace(
            path_,
            WalCheckpointer::Schedule{options_.checkpointEveryWrites, options_.checkpointInterval},
            options_.vfs);
    } catch (const std::exception&) {
        // The log then grows until the file is closed, which folds it in.
        checkpointer_.reset();
    }
}

void StoreWriter::commit() {
    // IMMEDIATE asks for the write lock now, so a lock held elsewhere shows before any row is
    // written.
    connection_->exec("BEGIN IMMEDIATE");
    try {
        for (const Write& write : pending_) {
            upsert_->bind(1, write.key);
            bindValue(*upsert_, write.value);
            const int rc = upsert_->step();
            upsert_->reset();
            if (rc != SQLITE_DONE) {
                throw SqliteError(rc, connection_->lastError());
            }
        }
        connection_->exec("COMMIT");
    } catch (...) {
        // The result is ignored: SQLite may already have rolled back by itself, and the first
        // error is the one to pass on.
        sqlite3_exec(connection_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace brawn
