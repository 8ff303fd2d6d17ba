#pragma once

#include <iosfwd>
#include <memory>
#include <ostream>
#include <string>

namespace brawn {
class Time;
}

namespace brawn::app {

// Writes the trace as one JSON object per line, each stamped with the frame and the game time,
// to a file or to standard output. It is the trace's sink for as long as it lives.
class TraceWriter {
public:
    // `target` is a file path or "-"; throws std::runtime_error if the file cannot be opened.
    TraceWriter(const std::string& target, const Time& time);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Hands what was written so far to the file, so someone reading it meanwhile sees it (the
    // windowed game does so once a frame).
    void flush() { out_->flush(); }

private:
    std::unique_ptr<std::ofstream> file_;
    std::ostream* out_;
};

} // namespace brawn::app
