/*
 * Wraps each GET in a CurlTransfer with the shared timeouts and leaves running it and delivering
 * its result to the worker.
 */
#include "platform/services/curl_web_requests.h"

#include <memory>
#include <utility>

#include "platform/services/curl_transfer.h"

namespace brawn {

CurlWebRequests::CurlWebRequests(WebTimeouts timeouts) : timeouts_(timeouts) {}

void CurlWebRequests::get(const std::string& url, Callback done) {
    worker_.submit(std::make_unique<CurlTransfer>(url, timeouts_), std::move(done));
}

void CurlWebRequests::poll() {
    worker_.poll();
}

} // namespace brawn
