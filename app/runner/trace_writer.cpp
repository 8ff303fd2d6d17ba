/*
 * Registers itself as the trace's sink and writes each event through C stdio as one line. The
 * first failure is kept in error_, after which write() and flush() do nothing, and finish()
 * reports it.
 */
#include "app/runner/trace_writer.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/runner/trace_line.h"
#include "platform/core/trace.h"
#include "platform/time/time.h"

namespace brawn::app {

namespace {
std::string describe(const std::string& target) {
    return target == "-" ? std::string("standard output") : "'" + target + "'";
}
} // namespace

// Only a file opened here goes into file_ and is closed with it; standard output is left open.
TraceWriter::TraceWriter(const std::string& target, const Time& time)
    : target_(target), out_(stdout) {
    if (target != "-") {
        file_.reset(std::fopen(target.c_str(), "w"));
        if (!file_) {
            throw std::runtime_error("cannot write the trace to '" + target +
                                     "': " + std::strerror(errno));
        }
        out_ = file_.get();
    }
    // The sink keeps `this` and a reference to the time, so `time` must outlive the writer.
    Trace::setSink([this, &time](std::string_view type, nlohmann::json fields) {
        write(traceLine(type, fields, time) + '\n');
    });
}

TraceWriter::~TraceWriter() {
    // The sink goes first, so no event can reach a writer that is being destroyed.
    Trace::setSink({});
    flush();
}

void TraceWriter::write(const std::string& line) {
    if (error_) {
        return;
    }
    // Cleared so that fail() does not report a stale code; if it stays 0, the message is "write
    // failed".
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size()) {
        fail(errno);
    }
}

void TraceWriter::flush() {
    if (error_) {
        return;
    }
    errno = 0;
    if (std::fflush(out_) != 0) {
        fail(errno);
    }
}

bool TraceWriter::finish(std::ostream& err) {
    flush();
    if (error_) {
        err << "brawn: " << *error_ << '\n';
    }
    return !error_;
}

void TraceWriter::fail(int code) {
    error_ = "the trace could not be written to " + describe(target_) + ": " +
             (code != 0 ? std::strerror(code) : "write failed");
}

} // namespace brawn::app
