#include "platform/services/curl_transfer.h"

#include "platform/services/curl_global.h"

namespace brawn {

namespace {
constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

std::size_t discardBody(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
    return size * count;
}

CURL* makeEasyHandle() {
    ensureCurlInitialized();
    return curl_easy_init();
}
} // namespace

CurlTransfer::CurlTransfer(const std::string& url, const WebTimeouts& timeouts)
    : handle_(makeEasyHandle()) {
    if (handle_ == nullptr) {
        failSetup(CURLE_FAILED_INIT);
        return;
    }
    setOption(CURLOPT_ERRORBUFFER, static_cast<void*>(errorText_));
    setOption(CURLOPT_URL, url.c_str());
    setOption(CURLOPT_PROTOCOLS_STR, allowedProtocols);
    setOption(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    setOption(CURLOPT_FOLLOWLOCATION, 1L);
    setOption(CURLOPT_MAXREDIRS, maxRedirects);
    setOption(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    setOption(CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
    // Curl may not use signals to time out name lookups in a program with threads.
    setOption(CURLOPT_NOSIGNAL, 1L);
    setOption(CURLOPT_USERAGENT, "Brawn");
    setOption(CURLOPT_WRITEFUNCTION, &discardBody);
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(handle_);
}

WebResult CurlTransfer::result(CURLcode code) const {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    WebResult outcome;
    outcome.status = static_cast<int>(status);
    // The status is the answer: a 2xx that arrived counts even when the body was cut off or
    // timed out after it.
    if (status >= 200 && status <= 299) {
        outcome.success = true;
    } else if (code != CURLE_OK) {
        outcome.error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
    } else {
        outcome.error = "HTTP status " + std::to_string(status);
    }
    return outcome;
}

WebResult CurlTransfer::failure() const {
    return {false, 0, std::string("request not sent: ") + curl_easy_strerror(setupError_)};
}

} // namespace brawn
