#pragma once
// A request of the kit: its HTTP context (URL, tag, body), the raw reply and the backend status
// read from it. The queue (Network::NetSystem) sends it and marks it complete.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MorvekKit/Network/RequestHttpContext.h"
#include "MorvekKit/RestAPI/Data/ErrorCode.h"
#include "engine/core/Routine.h"
#include "engine/formats/Json.h"
#include "engine/formats/JsonUtility.h"

namespace MorvekKit::RestAPI {

class BaseRequest {
public:
    // url = group + path; no body.
    BaseRequest(std::string group, const std::string& path, std::string tag);
    virtual ~BaseRequest() = default;
    BaseRequest(const BaseRequest&) = delete;
    BaseRequest& operator=(const BaseRequest&) = delete;

    virtual std::string RequestGroup() const { return group_; }
    virtual bool IsMandatory() const { return isMandatory; }

    // The body, written by the general writer (generalWriter) or the plain record writer.
    template <class TData>
    void SetData(TData& data, bool generalWriter) {
        SetJsonData(generalWriter ? Engine::JsonUtility::ToGeneralJson(data) : Engine::JsonUtility::ToJson(data));
    }
    void SetJsonData(const std::string& json) { Request.SetPostData(json); }
    const std::string& Tag() const { return Request.tag; }

    // Waits a frame at a time until the queue marked the request complete.
    Engine::Routine WaitForResponse();

    // Reads response once as a T (plain record reader); cached.
    template <class T>
    std::shared_ptr<T> GetResponse() {
        if (!responseObject.has_value()) {
            auto value = std::make_shared<T>();
            Engine::JsonUtility::FromJson(response, *value);
            responseObject = value;
        }
        if (auto* p = std::any_cast<std::shared_ptr<T>>(&responseObject)) return *p;
        return nullptr;
    }
    // The reply parsed once as a JSON object, then the nested object under each key; null when
    // the reply is not a JSON object or a key is missing.
    const Engine::Json* GetResponseObject(const std::vector<std::string>& keys = {});
    // Stores the text; Error = its "code" when it is a JSON object with one.
    void SetResponse(const std::string& text);

    std::string response;
    std::optional<Engine::Json> responseJSONObject;
    std::any responseObject;
    Network::RequestHttpContext Request;
    ErrorCode Error;
    bool isMandatory = true;
    bool IsComplete = false;

private:
    std::string group_;
    bool jsonParsed_ = false;
};

// A request whose reply is read as TResponse.
template <class TData, class TResponse>
class TypedRequest : public BaseRequest {
public:
    using BaseRequest::BaseRequest;
    TypedRequest(std::string group, const std::string& path, std::string tag, TData& data, bool generalWriter)
        : BaseRequest(std::move(group), path, std::move(tag)) {
        SetData(data, generalWriter);
    }
    std::shared_ptr<TResponse> GetResponse() {
        if (!ResponseObject) ResponseObject = BaseRequest::GetResponse<TResponse>();
        return ResponseObject;
    }
    std::shared_ptr<TResponse> ResponseObject;
};

// The "/auth" and "/stats" groups; bodies by the plain record writer.
template <class TData, class TResponse>
class AuthRequestBase : public TypedRequest<TData, TResponse> {
public:
    explicit AuthRequestBase(const std::string& path, std::string tag)
        : TypedRequest<TData, TResponse>("/auth", path, std::move(tag)) {}
    AuthRequestBase(TData& data, const std::string& path, std::string tag)
        : TypedRequest<TData, TResponse>("/auth", path, std::move(tag), data, false) {}
};

template <class TData, class TResponse>
class StatsRequestBase : public TypedRequest<TData, TResponse> {
public:
    StatsRequestBase(TData& data, const std::string& path, std::string tag)
        : TypedRequest<TData, TResponse>("/stats", path, std::move(tag), data, false) {}
};

}  // namespace MorvekKit::RestAPI
