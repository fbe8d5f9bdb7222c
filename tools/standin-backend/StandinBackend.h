#pragma once
// The stand-in backend's state and routes: one user table shared by both kit generations,
// install ids from one counter, tokens, the country, payment checks, the request record and the
// faults of each route.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "FaultTable.h"
#include "RequestRecord.h"

namespace Standin {

struct Options {
    int port = 8787;
    std::string country = "US";
    std::string receiptKey;  // empty: no payment verifies
    bool quiet = false;
};

class StandinBackend {
public:
    explicit StandinBackend(Options options);
    void Install(httplib::Server& server);

    // An HMAC-SHA256 of text under key, as lower-case hex.
    static std::string HmacHex(const std::string& key, const std::string& text);

private:
    using Json = nlohmann::json;
    struct User {
        int id = 0;
        std::string deviceId, token, name, appleId, facebookId, googleId, language;
    };
    struct Reply {
        int http = 200;
        std::string body;
    };
    enum class Generation { Newer, Older };

    void Route(httplib::Server& server, const std::string& path, Generation gen);
    void Handle(const std::string& route, Generation gen, const httplib::Request& req, httplib::Response& res);
    Reply Answer(const std::string& route, Generation gen, const Json& body, const std::string& tokenHeader,
                 bool hasToken);
    void Record(const std::string& route, const std::string& body, const std::string& tokenState);
    void Print(const std::string& line);
    std::string FreshToken();
    static Json Code(int status, const std::string& message = "");
    Json UserJson(const User& u) const;
    User* FindByToken(const std::string& token);
    User* FindByDevice(const std::string& deviceId);
    User& CreateUser(const Json& body);
    Reply Payment(const Json& body, Generation gen);
    void Reset();

    Options options_;
    std::mutex mutex_;
    std::vector<User> users_;
    std::map<std::string, int> installs_;  // device id -> install id
    int nextInstallId_ = 1;
    int nextUserId_ = 1;
    int64_t nextPaymentId_ = 1;
    std::set<std::string> orders_;
    std::string country_;
    std::vector<RequestRecord> records_;
    FaultTable faults_;
    std::atomic<uint64_t> generation_{0};  // a reset ends held replies
};

}  // namespace Standin
