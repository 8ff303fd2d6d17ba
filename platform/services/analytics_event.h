#pragma once

#include <chrono>
#include <string>

namespace brawn {

// What the analytics clients of the desktop and of the page share: the stamps on each event
// they queue and the rules of their uploads.

// A new random event id in the usual 8-4-4-4-12 hexadecimal form (version 4).
std::string newEventId();
// Now in UTC, to the millisecond: "2024-05-01T12:00:00.123Z".
std::string eventTimestampNow();

// Throws std::invalid_argument for a batch size or capacity below 1, or retry delays that are
// not positive with the cap the longer.
void checkUploadOptions(int batchSize, int capacity, std::chrono::milliseconds retryDelay,
                        std::chrono::milliseconds maxRetryDelay);
// The wait before the next upload after `failures` failed ones in a row: `first`, doubled with
// each further failure, up to `cap`.
std::chrono::milliseconds uploadRetryDelay(int failures, std::chrono::milliseconds first,
                                           std::chrono::milliseconds cap);

} // namespace brawn
