/*
 * Gives every waiting request the same preset result at poll(); requests made by a callback wait
 * for the next one.
 */
#include "platform/services/web_requests.h"

namespace brawn {

void ScriptedWebRequests::get(const std::string& url, Callback done) {
    requested_.add(url);
    pending_.push_back(std::move(done));
}

void ScriptedWebRequests::poll() {
    auto ready = std::move(pending_);
    pending_.clear();
    for (auto& done : ready) {
        done(result_);
    }
}

} // namespace brawn
