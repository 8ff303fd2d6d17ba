/*
 * Holds the event queue in memory and mirrors each change to the page's storage, from which the
 * constructor restores it. doSend() appends and trims, while doPoll() drives the requests and
 * starts a batch when one is due. An uploaded batch leaves the queue only after it was delivered.
 * Both copies are cut by id, so the queue must stay sorted by it.
 */
#include "platform/services/browser_analytics.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/services/analytics_event.h"

// The page keeps the queue in its storage as {id, uid, status, label, timestamp}, oldest first.
// clang-format off
EM_JS(char*, brawn_analytics_snapshot, (), {
    const storage = Module.brawnStorage;
    const text = JSON.stringify(storage ? storage.events : []);
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

// clang-format off
EM_JS(void, brawn_analytics_put, (const char* event), {
    if (Module.brawnStorage)
        Module.brawnStorage.putEvent(JSON.parse(UTF8ToString(event)));
});
// clang-format on

// clang-format off
EM_JS(void, brawn_analytics_remove_through, (double id), {
    if (Module.brawnStorage)
        Module.brawnStorage.removeEventsThrough(id);
});
// clang-format on

namespace brawn {

namespace {

// The snapshot's text comes from the page's _malloc, so it goes back through free() and not
// delete.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};

} // namespace

BrowserAnalytics::BrowserAnalytics(Options options)
    : uploads_(std::move(options)), fetch_(uploads_.options().timeouts) {
    const std::unique_ptr<char, FreeText> snapshot(brawn_analytics_snapshot());
    // Parsing without exceptions gives a discarded value for broken text; that is no array, so the
    // queue starts empty.
    const nlohmann::json stored = nlohmann::json::parse(snapshot.get(), nullptr, false);
    if (!stored.is_array()) {
        return;
    }
    for (const auto& e : stored) {
        // A missing field reads as null and fails its type check, so an incomplete event is
        // skipped and the rest still load.
        if (e.is_object() && e.value("id", nlohmann::json()).is_number() &&
            e.value("uid", nlohmann::json()).is_string() &&
            e.value("status", nlohmann::json()).is_string() &&
            e.value("label", nlohmann::json()).is_string() &&
            e.value("timestamp", nlohmann::json()).is_string()) {
            queue_.push_back(
                {e["id"].get<double>(), e["uid"], e["status"], e["label"], e["timestamp"]});
        }
    }
    // The page's order is not relied on: removal pops from the front until the id is passed, and
    // the next id follows the last entry.
    std::sort(queue_.begin(), queue_.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    if (!queue_.empty()) {
        nextId_ = queue_.back().id + 1;
    }
}

void BrowserAnalytics::doSend(ProgressionStatus status, const std::string& label) {
    Entry entry{nextId_++, newEventId(), toString(status), label, eventTimestampNow()};
    // A label that is not valid UTF-8 is kept with replacement characters rather than thrown on.
    const nlohmann::json stored{{"id", entry.id},
                                {"uid", entry.uid},
                                {"status", entry.status},
                                {"label", entry.label},
                                {"timestamp", entry.timestamp}};
    const std::string json = stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    brawn_analytics_put(json.c_str());
    queue_.push_back(std::move(entry));
    const auto capacity = static_cast<std::size_t>(uploads_.options().capacity);
    if (queue_.size() > capacity) {
        // Finds the newest event that has to go: with a capacity of 3 and 5 events it is index 1,
        // so two go and three stay.
        removeThrough(queue_[queue_.size() - capacity - 1].id);
        uploads_.noteDropped();
    }
}

void BrowserAnalytics::doPoll() {
    // Comes first, so that an upload finished in this call can make room for the next batch at
    // once.
    fetch_.poll();
    // startUpload() needs at least one event, as it reads the last one of the batch.
    if (uploads_.due() && !queue_.empty()) {
        startUpload();
    }
}

void BrowserAnalytics::startUpload() {
    const std::size_t count =
        std::min(queue_.size(), static_cast<std::size_t>(uploads_.options().batchSize));
    const std::string body =
        uploads_.start(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    // Kept by value, because the queue can change while the request is under way. If events 4 to 6
    // were sent and 4 is trimmed meanwhile, delivery removes 5 and 6 and no newer one.
    const double lastId = queue_[count - 1].id;
    // The callback holds this, so the object must still exist when it runs.
    fetch_.postJson(uploads_.options().endpoint, body,
                    [this, lastId](const WebResult& result) { finishUpload(result, lastId); });
}

// After a failure the events stay in front and go out again with a later batch.
void BrowserAnalytics::finishUpload(const WebResult& result, double lastId) {
    if (uploads_.finished(result)) {
        removeThrough(lastId);
    }
}

void BrowserAnalytics::removeThrough(double id) {
    while (!queue_.empty() && queue_.front().id <= id) {
        queue_.pop_front();
    }
    // Told even when nothing was popped, so the page drops its copies up to the same id.
    brawn_analytics_remove_through(id);
}

} // namespace brawn
