/*
 * Wraps a curl multi handle for one driving thread, which adds transfers, then repeats perform(),
 * nextFinished() and wait(). Transfers stay owned by the caller.
 */
#include "platform/services/curl_multi.h"

#include <stdexcept>

#include "platform/services/curl_global.h"

namespace brawn {

namespace {
CURLM* makeHandle() {
    ensureCurlInitialized();
    CURLM* handle = curl_multi_init();
    if (handle == nullptr) {
        throw std::runtime_error("libcurl could not make a multi handle");
    }
    return handle;
}
} // namespace

CurlMulti::CurlMulti() : handle_(makeHandle()) {}

CurlMulti::~CurlMulti() {
    curl_multi_cleanup(handle_);
}

bool CurlMulti::add(CURL* handle) {
    return curl_multi_add_handle(handle_, handle) == CURLM_OK;
}

void CurlMulti::remove(CURL* handle) {
    curl_multi_remove_handle(handle_, handle);
}

void CurlMulti::perform() {
    int running = 0;
    curl_multi_perform(handle_, &running);
}

void CurlMulti::wait(std::chrono::milliseconds timeout) {
    // Unlike curl_multi_wait, this sleeps even with no transfers, and a wakeup sent just before it
    // still ends it at once.
    curl_multi_poll(handle_, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

void CurlMulti::wakeup() {
    curl_multi_wakeup(handle_);
}

std::optional<CurlMulti::Finished> CurlMulti::nextFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle_, &left)) {
        if (message->msg == CURLMSG_DONE) {
            // Copied out, since curl's message does not outlive the handle's removal.
            return Finished{message->easy_handle, message->data.result};
        }
    }
    return std::nullopt;
}

} // namespace brawn
