#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace brawn {

// What a recording back-end keeps of its calls: every call of a short run, as tests read them,
// but only the newest of a long one, so a day of play never fills the memory. It holds at least
// `keep` of the newest entries and at most twice that, dropping the older half at once, so
// adding stays cheap and the entries stay one vector in the order they came.
template <class T> class RecentHistory {
public:
    static constexpr std::size_t defaultKeep = 4096;

    explicit RecentHistory(std::size_t keep = defaultKeep) : keep_(keep == 0 ? 1 : keep) {}

    void add(T entry) {
        if (entries_.size() >= 2 * keep_) {
            entries_.erase(entries_.begin(),
                           entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - keep_));
        }
        entries_.push_back(std::move(entry));
    }
    const std::vector<T>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::size_t keep_;
    std::vector<T> entries_;
};

} // namespace brawn
