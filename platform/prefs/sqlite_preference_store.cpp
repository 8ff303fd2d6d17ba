/*
 * Answers reads from a map and passes writes to a StoreWriter, while a journal, if there is one,
 * holds values the writer has not committed yet. Sequence numbers tie them together: each write
 * takes the next number, the map keeps the newest one for a key, and an entry above the writer's
 * committed() is unsaved. The constructor loads the file and sends leftover journal entries to the
 * writer again. After that, collect turns the writer's reports into trace and log lines.
 */
#include "platform/prefs/sqlite_preference_store.h"

#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/store_file.h"
#include "platform/prefs/store_journal.h"
#include "platform/prefs/store_writer.h"

namespace brawn {

namespace {
using Clock = std::chrono::steady_clock;
// Without a journal a set waits for its commit (or for its failure: a locked file gives up
// after a second), with a bound for a disk that hangs; the writer then keeps trying.
constexpr std::chrono::seconds commitWait{2};
// A poll that settles waits this long at most for a slow disk.
constexpr std::chrono::seconds settleWait{5};
} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path)
    : SqlitePreferenceStore(std::move(path), Options{}) {}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, Options options)
    : path_(std::move(path)), options_(std::move(options)) {
    // Stays empty when opening fails; the writer is then created without a connection.
    std::optional<SqliteConnection> connection;
    // Values the file does not hold yet: rows carried over from a damaged file, then the writes
    // a killed game acknowledged.
    std::vector<std::pair<std::string, Value>> toWrite;
    try {
        store_file::Opened opened = store_file::openForWriting(path_, options_.vfs);
        if (opened.damage) {
            Log::error("preference store " + path_.string() + " is damaged (" + *opened.damage +
                       "); moved it to " + opened.movedTo.string() + " and kept " +
                       std::to_string(opened.rows.size()) + " of its values");
            toWrite = std::move(opened.rows);
        } else {
            for (auto& [key, value] : opened.rows) {
                // Sequence 0 marks a value the file already holds: real writes start at 1, so
                // unsaved() never lists it.
                values_.insert_or_assign(std::move(key), Entry{value, 0});
            }
        }
        connection.emplace(std::move(opened.connection));
    } catch (const std::exception& e) {
        // Opening for writing failed, but the file may still be readable, so the player keeps what
        // can be read.
        for (auto& [key, value] : store_file::readWhatCan(path_, options_.vfs)) {
            values_.insert_or_assign(std::move(key), Entry{value, 0});
        }
        saving_ = false;
        lastReason_ = e.what();
        Log::warning("cannot save progress to " + path_.string() + " (" + lastReason_ +
                     "); playing on what could be read and trying again");
    }
    if (options_.journal) {
        journal_ = StoreJournal::open(path_);
    }
    if (journal_) {
        // Journal entries go after the rows of a damaged file because they are newer; for a key in
        // both, the loop that pushes to the writer lets the later one win.
        for (auto& entry : journal_->entries()) {
            toWrite.push_back(std::move(entry));
        }
        // In one step, so that a kill now still finds every value in the journal.
        journal_->rewrite(toWrite);
    }
    writer_ = std::make_unique<StoreWriter>(
        path_, std::move(connection),
        StoreWriter::Options{options_.checkpointEveryWrites, options_.checkpointInterval,
                             options_.retryInterval, options_.vfs});
    // Two carried rows and one journal entry get sequences 1, 2 and 3, and count as unsaved until
    // the writer commits them. The key is copied into the map first and moved into the push after
    // that.
    for (auto& [key, value] : toWrite) {
        const std::uint64_t seq = ++lastSeq_;
        values_.insert_or_assign(key, Entry{value, seq});
        writer_->push({std::move(key), value, seq});
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Must come before committed() is read, so that the last commits are counted. If any write is
    // still missing from the file, the journal stays for the next start to pick up.
    writer_->finish();
    if (journal_ && writer_->committed() >= lastSeq_) {
        journal_->discard();
    }
}

int SqlitePreferenceStore::readInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&it->second.value);
    return value != nullptr ? *value : defaultValue;
}

float SqlitePreferenceStore::readFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&it->second.value);
    return value != nullptr ? *value : defaultValue;
}

bool SqlitePreferenceStore::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::writeInt(std::string_view key, int value) {
    write(key, value);
}

void SqlitePreferenceStore::writeFloat(std::string_view key, float value) {
    write(key, value);
}

void SqlitePreferenceStore::write(std::string_view key, Value value) {
    // The order matters: the map is updated first, because keepSafe may rebuild the journal from
    // it, and the journal comes before the push, so that the value is kept there before the writer
    // takes it.
    const std::uint64_t seq = ++lastSeq_;
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = Entry{value, seq};
    } else {
        values_.emplace(std::string(key), Entry{value, seq});
    }
    if (journal_) {
        keepSafe(key, value, seq);
    }
    writer_->push({std::string(key), value, seq});
    if (!journal_) {
        writer_->settle(Clock::now() + commitWait, false);
    }
}

void SqlitePreferenceStore::keepSafe(std::string_view key, Value value, std::uint64_t seq) {
    // True when every earlier write is committed, for example committed 7 and this one 8. The
    // journal then holds nothing the file lacks and can start empty.
    if (writer_->committed() + 1 == seq) {
        journal_->clear();
    }
    // When the append fails, the journal is rewritten with unsaved values alone, which drops
    // committed and overwritten ones. This write is among them, since the map already has it.
    if (journal_->append(key, value) || journal_->rewrite(unsaved())) {
        return;
    }
    // Logged once for the life of the store, as each further set could end up here too.
    if (!journalFullReported_) {
        journalFullReported_ = true;
        Log::warning("so much progress is waiting for " + path_.string() +
                     " that the newest is kept only in memory until it is saved");
    }
}

std::vector<std::pair<std::string, SqlitePreferenceStore::Value>>
SqlitePreferenceStore::unsaved() const {
    const std::uint64_t committed = writer_->committed();
    std::vector<std::pair<std::string, Value>> entries;
    for (const auto& [key, entry] : values_) {
        // With 5 committed, an entry at 3 is in the file and one at 6 is not. A key set several
        // times appears once, with its newest value.
        if (entry.seq > committed) {
            entries.emplace_back(key, entry.value);
        }
    }
    return entries;
}

// Handles the report in a fixed order: traces first, then the reason, which the warning at the end
// uses, then a replaced file, and last the change between saving and failing.
void SqlitePreferenceStore::collect() {
    // A failing file may take a second per attempt (another program's lock): then the report
    // comes when it comes.
    if (options_.settleEachPoll && !writer_->failing()) {
        writer_->settle(Clock::now() + settleWait, false);
    }
    StoreWriter::Report report = writer_->takeReport();
    for (const StoreWriter::Write& saved : report.saved) {
        // The visit hands over an int or a float, which selects the matching trace overload.
        std::visit([&](auto value) { traceSaved(saved.key, value); }, saved.value);
    }
    for (const StoreWriter::Write& failed : report.failed) {
        std::visit([&](auto value) { traceFailed(failed.key, value, report.reason); },
                   failed.value);
    }
    if (!report.reason.empty()) {
        lastReason_ = report.reason;
    }
    if (report.replacedBecause) {
        Log::error("preference store " + path_.string() + " went bad (" + *report.replacedBecause +
                   "); moved it to " + report.movedTo.string() + " and writing every value again");
        // The new file needs every value, so each is written again under a fresh sequence and
        // counts as unsaved until committed. The loop walks a copy because write() changes
        // values_.
        const auto everything = values_;
        for (const auto& [key, entry] : everything) {
            write(key, entry.value);
        }
    }
    const bool nowSaving = !writer_->failing();
    // Logs only when the state changes, not on every poll while the file keeps failing.
    if (nowSaving != saving_) {
        saving_ = nowSaving;
        if (saving_) {
            Log::info("progress is saved to " + path_.string() + " again");
        } else {
            Log::warning("cannot save progress to " + path_.string() + " (" + lastReason_ +
                         "); keeping it and trying again");
        }
    }
}

std::vector<std::string> SqlitePreferenceStore::drain(std::chrono::milliseconds timeout) {
    writer_->settle(Clock::now() + timeout, true);
    collect();
    std::vector<std::string> keys;
    // Read after collect, since a file replaced there makes all values unsaved again and their
    // keys then belong in the answer.
    for (auto& [key, value] : unsaved()) {
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace brawn
