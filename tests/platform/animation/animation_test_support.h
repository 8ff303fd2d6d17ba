/*
 * Records warnings for the animation tests by replacing the log's sink while the object lives and
 * putting the earlier one back afterwards.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace brawn::test {

// Collects the warnings written while it lives.
class WarningCapture {
public:
    WarningCapture()
        : previous_(Log::setSink([this](Log::Level level, std::string_view message) {
              // Other levels are dropped, not passed to the earlier sink.
              if (level == Log::Level::Warning) {
                  warnings.emplace_back(message);
              }
          })) {}
    ~WarningCapture() { Log::setSink(std::move(previous_)); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    // Must stay above previous_, whose initializer installs the sink that writes here.
    std::vector<std::string> warnings;

private:
    Log::Sink previous_;
};

} // namespace brawn::test
