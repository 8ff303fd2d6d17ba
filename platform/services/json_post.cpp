#include "platform/services/json_post.h"

#include <utility>

namespace brawn {

namespace {
curl_slist* jsonHeaders() {
    curl_slist* list = curl_slist_append(nullptr, "Content-Type: application/json");
    // Else curl announces a large body with "Expect: 100-continue" and waits for the go-ahead.
    curl_slist* withExpect = list != nullptr ? curl_slist_append(list, "Expect:") : nullptr;
    if (withExpect == nullptr) {
        curl_slist_free_all(list);
    }
    return withExpect;
}
} // namespace

JsonPost::JsonPost(const std::string& url, std::string body, const WebTimeouts& timeouts)
    : CurlTransfer(url, timeouts), body_(std::move(body)), headers_(jsonHeaders()) {
    if (!headers_) {
        failSetup(CURLE_OUT_OF_MEMORY);
        return;
    }
    // A redirect would turn the POST into a GET, whose 2xx answer says nothing about delivery.
    setOption(CURLOPT_FOLLOWLOCATION, 0L);
    setOption(CURLOPT_HTTPHEADER, headers_.get());
    setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    setOption(CURLOPT_POSTFIELDS, body_.c_str());
}

} // namespace brawn
