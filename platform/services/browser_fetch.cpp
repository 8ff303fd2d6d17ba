/*
 * Sends requests through the page's fetch and brings the results back by polling. send() files the
 * callback under a fresh id and hands that id to JavaScript, which appends one record per request
 * to the list of this object's channel. poll() takes the records in order of arrival and finds
 * each callback by its id. JavaScript never calls into C++, so callbacks run only inside poll().
 */
#include "platform/services/browser_fetch.h"

#include <cstdint>
#include <emscripten/emscripten.h>

// Results wait in Module.brawnFetchDone, one list per BrowserFetch (its channel), until the
// game's loop takes them.
// clang-format off
EM_JS(void, brawn_fetch_send,
      (int channel, int id, const char* method, const char* url, const char* body, int timeoutMs), {
    const lists = Module.brawnFetchDone || (Module.brawnFetchDone = {});
    const done = lists[channel] || (lists[channel] = []);
    const verb = UTF8ToString(method);
    const address = UTF8ToString(url);
    const options = { method: verb, cache: "no-store", credentials: "omit", redirect: "follow" };
    let sameSite = false;
    try {
        // A relative address is resolved against the page's own, so it counts as the same site.
        const target = new URL(address, location.href);
        sameSite = target.origin === location.origin;
        if (target.protocol !== "http:" && target.protocol !== "https:") {
            // Early refusals go through the list too, so the callback runs from poll() and not
            // inside the call that sent the request.
            done.push({ id: id, ok: 0, status: 0, error: "not an http or https address" });
            return;
        }
    } catch (e) {
        done.push({ id: id, ok: 0, status: 0, error: "not a web address" });
        return;
    }
    if (verb === "POST") {
        options.body = UTF8ToString(body);
        options.headers = { "Content-Type": "application/json" };
        // With "manual" a redirect arrives as a response of status 0, which fails the 2xx test
        // below, so a redirected POST is not taken as delivered.
        options.redirect = "manual";
    } else if (!sameSite) {
        options.mode = "no-cors";
    }
    const controller = typeof AbortController === "function" ? new AbortController() : null;
    if (controller) options.signal = controller.signal;
    const timer = setTimeout(function() { if (controller) controller.abort(); }, timeoutMs);
    fetch(address, options).then(function(response) {
        clearTimeout(timer);
        // An opaque response hides its real status and reads as 0, so it must be accepted before
        // the range test.
        if (response.type === "opaque") {
            done.push({ id: id, ok: 1, status: 0, error: "" });
        } else {
            const ok = response.status >= 200 && response.status < 300;
            done.push({ id: id, ok: ok ? 1 : 0, status: response.status,
                        error: ok ? "" : "HTTP status " + response.status });
        }
    }, function(error) {
        clearTimeout(timer);
        const aborted = error && error.name === "AbortError";
        done.push({ id: id, ok: 0, status: 0,
                    error: aborted ? "timed out" : "no connection (" + error + ")" });
    });
});

// Returns 0 when nothing waits. The pointers are byte addresses and HEAP32 holds 4-byte elements,
// hence the shift: address 1024 is element 256.
EM_JS(int, brawn_fetch_take,
      (int channel, int* id, int* ok, int* status, char* error, int errorSize), {
    const done = Module.brawnFetchDone && Module.brawnFetchDone[channel];
    if (!done || done.length === 0) return 0;
    const result = done.shift();
    HEAP32[id >> 2] = result.id;
    HEAP32[ok >> 2] = result.ok;
    HEAP32[status >> 2] = result.status;
    stringToUTF8(result.error, error, errorSize);
    return 1;
});

// Requests still running keep their own reference to the removed list, so late answers land where
// nobody reads them.
EM_JS(void, brawn_fetch_close, (int channel), {
    if (Module.brawnFetchDone) delete Module.brawnFetchDone[channel];
});
// clang-format on

namespace brawn {

namespace {
int channelOf(const BrowserFetch* fetch) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(fetch));
}
} // namespace

BrowserFetch::BrowserFetch(WebTimeouts timeouts) : timeouts_(timeouts) {}

// Answers still on their way are dropped with the callbacks they were for.
BrowserFetch::~BrowserFetch() {
    brawn_fetch_close(channelOf(this));
}

void BrowserFetch::get(const std::string& url, Callback done) {
    send("GET", url, {}, std::move(done));
}

void BrowserFetch::postJson(const std::string& url, const std::string& body, Callback done) {
    send("POST", url, body, std::move(done));
}

void BrowserFetch::send(const char* method, const std::string& url, const std::string& body,
                        Callback done) {
    const int id = nextId_++;
    pending_.emplace(id, std::move(done));
    brawn_fetch_send(channelOf(this), id, method, url.c_str(), body.c_str(),
                     static_cast<int>(timeouts_.total.count()));
}

void BrowserFetch::poll() {
    int id = 0;
    int ok = 0;
    int status = 0;
    char error[256];
    // Runs until the list is empty, so an address refused at once inside a callback is reported in
    // this same poll.
    while (brawn_fetch_take(channelOf(this), &id, &ok, &status, error, sizeof error)) {
        const auto found = pending_.find(id);
        if (found == pending_.end()) {
            continue;
        }
        // Taken out of the map before the call, because the callback may send again and so change
        // pending_.
        Callback done = std::move(found->second);
        pending_.erase(found);
        done(WebResult{ok != 0, status, error});
    }
}

} // namespace brawn
