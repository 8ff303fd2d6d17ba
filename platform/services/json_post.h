#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/services/curl_transfer.h"

namespace brawn {

// An HTTP POST of a JSON document. Only the answer of the address itself counts: redirects are
// not followed. The body and the header list live as long as the transfer, because curl reads
// them while it sends.
class JsonPost final : public CurlTransfer {
public:
    JsonPost(const std::string& url, std::string body, const WebTimeouts& timeouts);

private:
    struct ListFree {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    std::string body_;
    std::unique_ptr<curl_slist, ListFree> headers_;
};

} // namespace brawn
