#include "platform/services/curl_global.h"

#include <stdexcept>

#include <curl/curl.h>

namespace brawn {

namespace {
// The one global the program keeps for curl: its process-wide state must be set up before any
// thread makes a handle, and torn down only after every handle is gone.
class CurlGlobalState {
public:
    CurlGlobalState() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not be initialised");
        }
    }
    ~CurlGlobalState() { curl_global_cleanup(); }
    CurlGlobalState(const CurlGlobalState&) = delete;
    CurlGlobalState& operator=(const CurlGlobalState&) = delete;
};
} // namespace

void ensureCurlInitialized() {
    static const CurlGlobalState state;
}

} // namespace brawn
