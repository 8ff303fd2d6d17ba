#pragma once

#include <string>
#include <vector>

#include "platform/core/recent_history.h"

namespace brawn {

enum class ProgressionStatus { Start, Complete, Fail };

const char* toString(ProgressionStatus status);

// The analytics service: initialise once, then progression events with a status and one text
// label. Every event is reported to the trace; back-ends deliver it.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    void initialize();
    bool initialized() const { return initialized_; }
    void sendProgression(ProgressionStatus status, const std::string& label);
    // Called by the frame loop; back-ends hand over finished work here.
    void poll() { doPoll(); }

protected:
    virtual void doInitialize() {}
    virtual void doSend(ProgressionStatus status, const std::string& label) = 0;
    virtual void doPoll() {}

private:
    bool initialized_ = false;
};

// Keeps the events (the newest of a long run), for tests and the headless runner.
class RecordingAnalytics final : public AnalyticsClient {
public:
    struct Event {
        ProgressionStatus status;
        std::string label;
        friend bool operator==(const Event&, const Event&) = default;
    };
    const std::vector<Event>& events() const { return events_.entries(); }
    int initializeCount() const { return initializeCount_; }
    void clear() { events_.clear(); }

protected:
    void doInitialize() override { ++initializeCount_; }
    void doSend(ProgressionStatus status, const std::string& label) override {
        events_.add({status, label});
    }

private:
    RecentHistory<Event> events_;
    int initializeCount_ = 0;
};

} // namespace brawn
