#include "app/runner/trace_writer.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"
#include "platform/time/time.h"

namespace brawn::app {

TraceWriter::TraceWriter(const std::string& target, const Time& time) : out_(&std::cout) {
    if (target != "-") {
        file_ = std::make_unique<std::ofstream>(target, std::ios::out | std::ios::trunc);
        if (!*file_) {
            throw std::runtime_error("cannot write the trace to '" + target + "'");
        }
        out_ = file_.get();
    }
    std::ostream* out = out_;
    Trace::setSink([out, &time](std::string_view type, nlohmann::json fields) {
        nlohmann::ordered_json line;
        line["type"] = type;
        line["frame"] = time.frameCount();
        line["t"] = std::round(time.time() * 1000.0) / 1000.0;
        for (auto& [key, value] : fields.items()) {
            line[key] = value;
        }
        *out << line.dump() << '\n';
    });
}

TraceWriter::~TraceWriter() {
    Trace::setSink({});
    out_->flush();
}

} // namespace brawn::app
