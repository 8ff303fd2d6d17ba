#pragma once

#include <chrono>

namespace brawn {

// How long a web request may take. A probe or an upload that cannot finish in a few seconds
// is treated as failed rather than left to hang.
struct WebTimeouts {
    std::chrono::milliseconds connect{3000};
    // The whole request, connection included.
    std::chrono::milliseconds total{5000};
};

} // namespace brawn
