#pragma once

#include <stdexcept>
#include <string>

namespace brawn {

// A failed SQLite call, carrying SQLite's primary result code so that callers can tell a
// damaged file from a directory they may not write to.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }

private:
    int code_;
};

} // namespace brawn
