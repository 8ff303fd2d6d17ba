#pragma once

#include <cstdio>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace brawn {
class Time;
}

namespace brawn::app {

// Writes the trace as one JSON object per line, each stamped with the frame and the game time,
// to a file or to standard output. It is the trace's sink for as long as it lives. A trace
// that cannot be written (a full disk, a reader that went away) is never lost silently: the
// writer stops at the first failure and keeps its reason, and the runner ends the run on it.
class TraceWriter {
public:
    // `target` is a file path or "-"; throws std::runtime_error, with the reason, if the file
    // cannot be opened.
    TraceWriter(const std::string& target, const Time& time);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Hands what was written so far to the file, so someone reading it meanwhile sees it (the
    // windowed game does so once a frame). A failure shows in error().
    void flush();
    // Why the trace could not be written, once it could not.
    const std::optional<std::string>& error() const { return error_; }
    // At the end of a run: flushes, and false (with the reason as one line on `err`) when the
    // trace could not be written at some point.
    bool finish(std::ostream& err);

private:
    struct FileClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void write(const std::string& line);
    void fail(int code);

    std::string target_;
    std::unique_ptr<std::FILE, FileClose> file_;
    std::FILE* out_;
    std::optional<std::string> error_;
};

} // namespace brawn::app
