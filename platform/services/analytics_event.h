#pragma once

#include <string>

namespace brawn {

// The stamps that the analytics clients of the desktop and of the page put on each event they
// queue.

// A new random event id in the usual 8-4-4-4-12 hexadecimal form (version 4).
std::string newEventId();
// Now in UTC, to the millisecond: "2024-05-01T12:00:00.123Z".
std::string eventTimestampNow();

} // namespace brawn
