/*
 * Turns the stored URL, parameters and body into a web request. The query goes on the URL in each
 * case, while GetRequest picks the method and the kind of body.
 */
#include "MorvekKit/Network/RequestHttpContext.h"

#include <stdexcept>

#include "engine/net/WebRequest.h"

namespace MorvekKit::Network {

namespace {
// Works on unsigned bytes, so the shift below gives an index from 0 to 15: a space (0x20) becomes
// %20, and é in UTF-8 becomes %C3%A9.
std::string PercentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

RequestHttpContext::RequestHttpContext(std::string u, std::string t) : url(std::move(u)), tag(std::move(t)) {}

void RequestHttpContext::SetPostData(const std::string& json) {
    if (postParams) throw std::logic_error("Request already has Post params");
    postData = json;
}

std::string RequestHttpContext::GetUrlWithGetParams() const {
    if (!getParams || getParams->empty()) return url;
    std::string out = url;
    for (const auto& [k, v] : *getParams) {
        // Checked anew for each parameter, since the first one adds the question mark: /a with x=1
        // and y=2 gives /a?x=1&y=2.
        bool hasQuery = out.size() > 1 && out.find('?', 1) != std::string::npos;
        out += hasQuery ? "&" : "?";
        out += PercentEncode(k) + "=" + PercentEncode(v);
    }
    return out;
}

std::unique_ptr<Engine::WebRequest> RequestHttpContext::GetRequest(const std::string& baseUrl, bool forcePost) const {
    std::string full = baseUrl + GetUrlWithGetParams();
    // A JSON body takes precedence over form fields, and forcePost leaves those fields out even
    // when no body is set.
    if (!forcePost && !postData) {
        if (postParams) {
            std::string form;
            for (const auto& [k, v] : *postParams) {
                if (!form.empty()) form += "&";
                form += PercentEncode(k) + "=" + PercentEncode(v);
            }
            return Engine::WebRequest::Post(full, form, "application/x-www-form-urlencoded");
        }
        return Engine::WebRequest::Get(full);
    }
    return Engine::WebRequest::Post(full, postData.value_or(""), "application/json");
}

}  // namespace MorvekKit::Network
