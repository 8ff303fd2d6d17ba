#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/trace.h"

namespace brawn {

// A list of listeners wired by the content and invoked by the code (a scene event). A named
// event reports each invocation to the trace; an unnamed one is a plain callback list.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    explicit Event(std::string name) : name_(std::move(name)) {}

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }
    const std::string& name() const { return name_; }

    // Listeners added while the event runs wait for the next invocation.
    void invoke(Args... args) const {
        if (!name_.empty()) {
            traceEvent(name_);
        }
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::string name_;
    std::vector<Listener> listeners_;
};

} // namespace brawn
