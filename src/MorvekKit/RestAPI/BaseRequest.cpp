/*
 * Keeps a reply as raw text and in parsed form: SetResponse drops the old parse and reads the
 * status, GetResponseObject parses on first use.
 */
#include "MorvekKit/RestAPI/BaseRequest.h"

#include "MorvekKit/RestAPI/Data/BaseResponse.h"

namespace MorvekKit::RestAPI {

// Request is declared before group_, so it is built from group before group is moved away; the
// member order matters.
BaseRequest::BaseRequest(std::string group, const std::string& path, std::string tag)
    : Request(group + path, std::move(tag)), group_(std::move(group)) {}

Engine::Routine BaseRequest::WaitForResponse() {
    while (!IsComplete) co_await Engine::WaitForNextFrame{};
}

const Engine::Json* BaseRequest::GetResponseObject(const std::vector<std::string>& keys) {
    // The flag is set before parsing, so a reply that does not parse is not tried again. The
    // returned pointer looks into responseJSONObject and is invalid after the next SetResponse.
    if (!jsonParsed_) {
        jsonParsed_ = true;
        auto parsed = Engine::Json::Parse(response);
        if (parsed && parsed->IsObject()) responseJSONObject = std::move(*parsed);
    }
    if (!responseJSONObject) return nullptr;
    const Engine::Json* node = &*responseJSONObject;
    for (const auto& k : keys) {
        node = node->Find(k);
        if (!node || !node->IsObject()) return nullptr;
    }
    return node;
}

void BaseRequest::SetResponse(const std::string& text) {
    response = text;
    jsonParsed_ = false;
    responseJSONObject.reset();
    responseObject.reset();
    auto parsed = Engine::Json::Parse(text);
    if (!parsed || !parsed->IsObject() || !parsed->Contains("code")) return;
    BaseResponse read;
    read.code = Error;
    if (Engine::JsonUtility::FromJson(text, read)) Error = read.code;
}

}  // namespace MorvekKit::RestAPI
