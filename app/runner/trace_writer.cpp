#include "app/runner/trace_writer.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"
#include "platform/time/time.h"

namespace brawn::app {

namespace {
std::string describe(const std::string& target) {
    return target == "-" ? std::string("standard output") : "'" + target + "'";
}
} // namespace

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
    Trace::setSink([this, &time](std::string_view type, nlohmann::json fields) {
        nlohmann::ordered_json line;
        line["type"] = type;
        line["frame"] = time.frameCount();
        line["t"] = std::round(time.time() * 1000.0) / 1000.0;
        for (auto& [key, value] : fields.items()) {
            line[key] = value;
        }
        write(line.dump() + '\n');
    });
}

TraceWriter::~TraceWriter() {
    Trace::setSink({});
    flush();
}

void TraceWriter::write(const std::string& line) {
    if (error_) {
        return;
    }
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

void TraceWriter::fail(int code) {
    error_ = "the trace could not be written to " + describe(target_) + ": " +
             (code != 0 ? std::strerror(code) : "write failed");
}

} // namespace brawn::app
