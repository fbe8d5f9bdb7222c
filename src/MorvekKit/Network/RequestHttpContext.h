#pragma once
// One HTTP request of the kit: relative URL, de-duplication tag, JSON body, query and form fields.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class WebRequest;
}

namespace MorvekKit::Network {

class RequestHttpContext {
public:
    RequestHttpContext(std::string url, std::string tag);

    std::string url;
    std::string tag;
    std::optional<std::string> postData;
    std::optional<std::map<std::string, std::string>> getParams;
    std::optional<std::map<std::string, std::string>> postParams;
    std::map<std::string, std::string> headers;

    // Throws std::logic_error "Request already has Post params" when form fields exist.
    void SetPostData(const std::string& json);
    // url, then the query parameters in key order, percent-encoded.
    std::string GetUrlWithGetParams() const;
    // The request for baseUrl + GetUrlWithGetParams(); forcePost always gives a JSON POST.
    std::unique_ptr<Engine::WebRequest> GetRequest(const std::string& baseUrl, bool forcePost) const;
};

}  // namespace MorvekKit::Network
