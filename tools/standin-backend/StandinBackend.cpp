/*
 * Answers a game client's HTTP routes from state held in memory: users, install ids, paid orders
 * and a country. Install registers the routes in two generations, and their handlers lead to
 * Handle, which records the request, takes a matching fault and otherwise lets Answer build the
 * reply. Server threads share this state, so Handle and the admin handlers lock mutex_ around it,
 * and the helpers that touch it expect the lock to be held already. Most refusals travel as HTTP
 * 200 with the real outcome in code.status, so a client has to read the body.
 */
#include "StandinBackend.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

namespace Standin {

namespace {
// Routes that work without a token: registration and the ways to obtain one.
const std::set<std::string> kOpenRoutes = {"/stats/install",        "/auth/login",        "/auth/new_game",
                                           "/api/v1/stats/install", "/api/v1/auth/login", "/api/v1/auth/start"};

// The output takes 4 characters for each started group of 3 bytes, so a 32-byte MAC gives 4 × (34
// / 3) = 44. EVP_EncodeBlock also writes a closing zero, which lands on the string's own
// terminator.
std::string Base64(const unsigned char* data, size_t n) {
    std::string out(4 * ((n + 2) / 3), '\0');
    int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(n));
    out.resize(len > 0 ? static_cast<size_t>(len) : 0);
    return out;
}

// A missing key and a value of another type both come back as empty text, so callers need one
// check for both and a malformed body does not throw here.
std::string Text(const nlohmann::json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return "";
    return it->get<std::string>();
}
}  // namespace

// country_ reads options_ and not the moved-from parameter, so options_ has to be declared before
// country_ in the class.
StandinBackend::StandinBackend(Options options) : options_(std::move(options)), country_(options_.country) {}

// HMAC-SHA256 as 64 lowercase hex digits, high half of each byte first: the byte 175 adds "af".
std::string StandinBackend::HmacHex(const std::string& key, const std::string& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac, &len);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[mac[i] >> 4];
        out += hex[mac[i] & 15];
    }
    return out;
}

// Makes 32 hex digits, one from the low four bits of each draw. The generator belongs to the
// thread and is seeded on its first call, so threads share no generator state.
std::string StandinBackend::FreshToken() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    std::string t;
    for (int i = 0; i < 32; ++i) t += hex[rng() & 15];
    return t;
}

// Builds the envelope {"code": {"message": ..., "status": ...}}. Status 0 means success, and
// callers add further members beside "code".
nlohmann::json StandinBackend::Code(int status, const std::string& message) {
    return Json{{"code", {{"message", message}, {"status", status}}}};
}

// The token is part of the user object: this is where a client learns the value it must send in
// the "token" header.
nlohmann::json StandinBackend::UserJson(const User& u) const {
    return Json{{"id", u.id},
                {"name", u.name},
                {"token", u.token},
                {"appleId", u.appleId},
                {"facebookId", u.facebookId},
                {"googleId", u.googleId},
                {"deviceId", u.deviceId},
                {"language", u.language}};
}

StandinBackend::User* StandinBackend::FindByToken(const std::string& token) {
    if (token.empty()) return nullptr;
    for (auto& u : users_)
        if (u.token == token) return &u;
    return nullptr;
}

// The guard against empty text matters because CreateUser blanks the device of a replaced user;
// without it, a login that names no device would find such a user. The pointer leads into users_,
// so it is only good while the lock is held and the users are unchanged.
StandinBackend::User* StandinBackend::FindByDevice(const std::string& deviceId) {
    if (deviceId.empty()) return nullptr;
    for (auto& u : users_)
        if (u.deviceId == deviceId) return &u;
    return nullptr;
}

StandinBackend::User& StandinBackend::CreateUser(const Json& body) {
    User u;
    u.id = nextUserId_++;
    u.deviceId = Text(body, "deviceId");
    u.language = Text(body, "language");
    u.name = "Player" + std::to_string(u.id);
    u.token = FreshToken();
    // A device starts over with a new user: the old one no longer logs in.
    for (auto& old : users_)
        if (old.deviceId == u.deviceId) old.deviceId.clear();
    // Added after the loop above, which would otherwise blank the new user's own device id as
    // well.
    users_.push_back(u);
    return users_.back();
}

void StandinBackend::Print(const std::string& line) {
    if (options_.quiet) return;
    std::cout << line << std::endl;
}

// Masking comes first, so the console line and the stored record both carry the masked body. The
// record is moved away last because Print still reads it.
void StandinBackend::Record(const std::string& route, const std::string& body, const std::string& tokenState) {
    RequestRecord r{route, RequestRecord::MaskSecrets(body), tokenState};
    Print("POST " + route + " token=" + tokenState + " " + r.body);
    records_.push_back(std::move(r));
}

// Takes no lock itself; the caller must hold mutex_. The country returns to the configured one,
// and the id counters restart at 1, so a test run after a reset sees the same ids again.
void StandinBackend::Reset() {
    users_.clear();
    installs_.clear();
    nextInstallId_ = 1;
    nextUserId_ = 1;
    nextPaymentId_ = 1;
    orders_.clear();
    country_ = options_.country;
    records_.clear();
    faults_.Clear();
    // A held reply that is still waiting compares this number with the one it noted at its start,
    // and gives up when they differ.
    ++generation_;
}

// Checks sig against a MAC of the bill text exactly as received, so even a changed blank in the
// bill is refused. An empty key, bill or signature is refused too. The verdict is in the body; the
// HTTP status is 200 either way.
StandinBackend::Reply StandinBackend::Payment(const Json& body, Generation gen) {
    const std::string bill = Text(body, "bill");
    const std::string sig = Text(body, "sig");
    bool valid = false;
    if (!options_.receiptKey.empty() && !bill.empty() && !sig.empty()) {
        std::string hex = HmacHex(options_.receiptKey, bill);
        std::string raw;
        // Turns each pair of hex digits back into one byte, because the Base64 form is made from
        // the 32 raw MAC bytes and not from their hex text. A signature in either form is
        // accepted.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            raw += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        std::string b64 = Base64(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
        valid = sig == hex || sig == b64;
    }
    std::string order = bill;
    // The parse does not throw: a bill that is not JSON yields a value that is no object, and the
    // whole bill text then serves as the order.
    if (auto receipt = Json::parse(bill, nullptr, false);
        receipt.is_object() && receipt.contains("orderId") && receipt["orderId"].is_string())
        order = receipt["orderId"].get<std::string>();
    Json reply = Code(valid ? 0 : 403, valid ? "" : "receipt not verified");
    reply["success"] = valid;
    reply["processed"] = valid;
    // The insert runs only for a valid payment, so a refused receipt does not use up its order.
    // After a reset, the same valid receipt sent twice gives firstBuy true with paymentId 1, then
    // false with paymentId 2.
    bool firstBuy = valid && orders_.insert(order).second;
    reply["firstBuy"] = firstBuy;
    reply["paymentId"] = valid ? nextPaymentId_++ : 0;
    reply["originalPaymentId"] = valid ? order : "";
    // The moment of this answer in Unix milliseconds; a date inside the receipt is not looked at.
    reply["purchaseDate"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    if (!valid) reply["error"] = "receipt not verified";
    Print(std::string("  payment ") + (valid ? "verified" : "refused") + (firstBuy ? ", first buy" : ""));
    (void)gen;
    return {200, reply.dump()};
}

// Needs mutex_ held, since it reads and changes users, installs and orders. The order of the
// branches is part of the rules: those before the user check work without a token, those after it
// do not.
StandinBackend::Reply StandinBackend::Answer(const std::string& route, Generation gen, const Json& body,
                                             const std::string& tokenHeader, bool hasToken) {
    const bool older = gen == Generation::Older;
    // The prefix is 7 characters long, so "/api/v1/auth/login" of the Older generation shares the
    // "/auth/login" branch. Newer paths stay whole, which is why the event branch below spells out
    // its prefix.
    const std::string path = older ? route.substr(7) : route;  // without "/api/v1"
    User* user = hasToken ? FindByToken(tokenHeader) : nullptr;

    if (path == "/stats/install") {
        const std::string device = Text(body, "deviceId");
        const bool restore = Text(body, "restore") == "True";
        int id;
        auto it = installs_.find(device);
        // A known device gets its earlier id back. With restore, it takes a new id that replaces
        // the stored one: id 1, then 2 on the restore, and 2 again on later plain calls. Without a
        // device id, nothing is stored and each call takes a new number.
        if (it != installs_.end() && !restore && !device.empty()) {
            id = it->second;
        } else {
            id = nextInstallId_++;
            if (!device.empty()) installs_[device] = id;
        }
        Json reply = Code(0);
        reply[older ? "id" : "userId"] = id;
        Print("  install id " + std::to_string(id) + (restore ? " (restored)" : ""));
        return {200, reply.dump()};
    }
    if (path == "/auth/login") {
        User* known = FindByDevice(Text(body, "deviceId"));
        if (!known) {
            Print("  login refused: unknown device");
            return {200, Code(404, "user not found").dump()};
        }
        // Each login replaces the token, so one handed out earlier no longer finds this user.
        known->token = FreshToken();
        Json reply = Code(0);
        reply["user"] = UserJson(*known);
        Print("  login: user " + std::to_string(known->id));
        return {200, reply.dump()};
    }
    // Creates a user even when the device already has one; CreateUser then takes the device away
    // from the earlier user.
    if (path == "/auth/new_game" || (older && path == "/auth/start")) {
        User& created = CreateUser(body);
        Json reply = Code(0);
        reply["user"] = UserJson(created);
        Print("  new user " + std::to_string(created.id));
        return {200, reply.dump()};
    }

    // An unknown path also stops here when the token is not valid, so the 404 at the end is
    // reached only with a valid one. For the Older generation the token test reports status 1
    // where its other routes report 401.
    if (!user) {
        Print("  refused: no valid token");
        if (older) return {200, Code(path == "/auth/test" ? 1 : 401, "token not valid").dump()};
        return {200, Code(401, "Unauthorized").dump()};
    }

    if (path == "/auth/launch" || path == "/auth/test") {
        Json reply = Code(0);
        reply["user"] = UserJson(*user);
        Print("  authorised: user " + std::to_string(user->id));
        return {200, reply.dump()};
    }
    if (path == "/auth/live") {
        Print("  alive: user " + std::to_string(user->id));
        return {200, Code(0).dump()};
    }
    if (older && path == "/auth/country") {
        Json reply = Code(0);
        reply["country"] = country_;
        return {200, reply.dump()};
    }
    // A search limited to position 0 can match only at the start, so these are prefix tests.
    if (older && (path.rfind("/auth/attach/", 0) == 0 || path.rfind("/auth/detach/", 0) == 0)) {
        const bool attach = path.rfind("/auth/attach/", 0) == 0;
        // Both prefixes are 13 characters long, so "/auth/attach/google" leaves "google".
        const std::string type = path.substr(13);
        // Picks the user's field to change. Attaching "google" stores the body's "googleId"; if
        // that is missing, the field ends up empty, just as after a detach.
        std::string* slot = type == "apple"      ? &user->appleId
                            : type == "facebook" ? &user->facebookId
                            : type == "google"   ? &user->googleId
                                                 : nullptr;
        if (!slot) return {200, Code(400, "unknown attach type").dump()};
        *slot = attach ? Text(body, (type + "Id").c_str()) : "";
        Json reply = Code(0);
        reply["user"] = UserJson(*user);
        return {200, reply.dump()};
    }
    if (path == "/api/v1/event/sink" || path == "/api/v1/event/funnel" || path == "/event") {
        std::string type;
        // An event without a type is still answered with success; only the printed line shows the
        // gap.
        if (body.contains("event") && body["event"].is_object()) type = Text(body["event"], "type");
        Print("  event " + type);
        return {200, Code(0).dump()};
    }
    if (path == "/stats/send_attribution_data" || (older && path == "/stats/reg")) {
        Print("  attribution recorded");
        return {200, Code(0).dump()};
    }
    // The last part of the path is not passed on, so each store name gets the same receipt check.
    if (path.rfind("/external/pay/", 0) == 0 || (older && path.rfind("/pay/", 0) == 0)) return Payment(body, gen);
    // Unlike the refusals above, this one sets the HTTP status itself to 404.
    return {404, Code(404, "no such route").dump()};
}

void StandinBackend::Handle(const std::string& route, Generation gen, const httplib::Request& req,
                            httplib::Response& res) {
    // Declared outside the locked block because the delay path reads it after the lock is
    // released.
    std::optional<Fault> fault;
    {
        std::lock_guard lock(mutex_);
        const bool hasToken = req.has_header("token");
        const std::string token = hasToken ? req.get_header_value("token") : "";
        // Judged before Answer runs, so the record shows the token as it arrived, even if a login
        // then replaces it.
        std::string state = !hasToken ? "absent" : (FindByToken(token) ? "valid" : "invalid");
        Record(route, req.body, state);
        // Taken after recording, so requests that end in a fault appear in the record too.
        fault = faults_.Take(route);
        if (fault) Print("  fault on " + route);
        if (!fault || fault->kind != FaultKind::Delay) {
            if (fault) {
                switch (fault->kind) {
                    case FaultKind::Http404:
                        res.status = 404;
                        res.set_content(Code(404, "not found").dump(), "application/json");
                        return;
                    case FaultKind::Http500:
                        res.status = 500;
                        res.set_content(Code(500, "server error").dump(), "application/json");
                        return;
                    case FaultKind::EmptyBody:
                        res.set_content("", "application/json");
                        return;
                    case FaultKind::NonJson:
                        res.set_content("<html>upstream</html>", "text/html");
                        return;
                    case FaultKind::ErrorMember:
                        res.set_content(R"({"error":"x"})", "application/json");
                        return;
                    // This and the two status faults after it keep HTTP 200 and put the refusal in
                    // the body, the way Answer does.
                    case FaultKind::Status401:
                        res.set_content(Code(401, "Unauthorized").dump(), "application/json");
                        return;
                    case FaultKind::Status402:
                        res.set_content(Code(402, "Server updating").dump(), "application/json");
                        return;
                    case FaultKind::Status:
                        res.set_content(Code(fault->status, "refused").dump(), "application/json");
                        return;
                    case FaultKind::Drop:
                        // A provider that returns false at once makes the server abandon the
                        // response, so the client never gets a complete body.
                        res.set_chunked_content_provider("application/json",
                                                         [](size_t, httplib::DataSink&) { return false; });
                        return;
                    // Delays are kept out by the outer condition; the case only completes the
                    // switch.
                    case FaultKind::Delay:
                        break;
                }
            }
            // Text that is not a JSON object is treated as an empty one, so Answer can look up
            // members without checking the body's type.
            Json body = Json::parse(req.body, nullptr, false);
            if (!body.is_object()) body = Json::object();
            Reply r = Answer(route, gen, body, token, hasToken);
            res.status = r.http;
            res.set_content(r.body, "application/json");
            return;
        }
    }
    // A held reply: blanks are written until the time is up, the client left or the stand-in was reset.
    const uint64_t gen0 = generation_.load();
    // The wait counts from here and not from the first call of the provider.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault->delayMs);
    // The provider runs after this handler has returned, so it keeps its own copies of the request
    // and route.
    httplib::Request copy = req;
    res.set_chunked_content_provider(
        "application/json", [this, route, gen, copy, gen0, until](size_t, httplib::DataSink& sink) {
            while (std::chrono::steady_clock::now() < until) {
                if (generation_.load() != gen0) return false;
                // JSON allows blanks before the value, so the client can still parse the final
                // text. A failed write is how a departed client is noticed.
                if (!sink.write(" ", 1)) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            std::string text;
            {
                // The lock is taken only after the wait, so other requests are served meanwhile.
                // Answer also runs only now: a held login changes the token at the end of the
                // delay. Just the body of its reply is used, because the headers have already gone
                // out.
                std::lock_guard lock(mutex_);
                Json body = Json::parse(copy.body, nullptr, false);
                if (!body.is_object()) body = Json::object();
                const bool hasToken = copy.has_header("token");
                text = Answer(route, gen, body, hasToken ? copy.get_header_value("token") : "", hasToken).body;
            }
            sink.write(text.data(), text.size());
            // Ends the chunked body; without it the server would call the provider again.
            sink.done();
            return true;
        });
}

void StandinBackend::Route(httplib::Server& server, const std::string& path, Generation gen) {
    server.Post(path, [this, path, gen](const httplib::Request& req, httplib::Response& res) {
        std::string route = path;
        // A path with a group is a pattern, so "/external/pay/(\\w+)" is swapped for the requested
        // path, such as "/external/pay/google". Faults are matched on that exact text and not on
        // the pattern.
        if (route.find("(") != std::string::npos) route = req.path;  // the matched path of a pattern
        Handle(route, gen, req, res);
    });
}

// The handlers keep a pointer to this object, so it must outlive the server's use of them. A
// route's generation is fixed here, at registration, and decides whether Answer strips the prefix.
void StandinBackend::Install(httplib::Server& server) {
    for (const char* p :
         {"/stats/install", "/stats/send_attribution_data", "/auth/launch", "/auth/login", "/auth/new_game",
          "/auth/live", "/api/v1/event/sink", "/api/v1/event/funnel", "/event", "/external/pay/(\\w+)"})
        Route(server, p, Generation::Newer);
    for (const char* p : {"/api/v1/auth/test", "/api/v1/auth/login", "/api/v1/auth/start", "/api/v1/auth/country",
                          "/api/v1/auth/attach/(\\w+)", "/api/v1/auth/detach/(\\w+)", "/api/v1/stats/install",
                          "/api/v1/stats/reg", "/api/v1/pay/(\\w+)"})
        Route(server, p, Generation::Older);

    server.Post("/_admin/reset", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        Reset();
        res.set_content(Code(0).dump(), "application/json");
    });
    server.Get("/_admin/record", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        Json list = Json::array();
        for (const auto& r : records_) list.push_back({{"route", r.route}, {"body", r.body}, {"token", r.token}});
        res.set_content(list.dump(), "application/json");
    });
    server.Post("/_admin/country", [this](const httplib::Request& req, httplib::Response& res) {
        Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("country") || !body["country"].is_string()) {
            res.status = 400;
            res.set_content(Code(400, "expected {\"country\": \"XX\"}").dump(), "application/json");
            return;
        }
        // Parsing and checking touch no shared state, so the lock starts only here.
        std::lock_guard lock(mutex_);
        country_ = body["country"].get<std::string>();
        res.set_content(Code(0).dump(), "application/json");
    });
    // {"route": "/auth/live", "kind": "http500", "count": 3, "ms": 6000, "status": 403}; no count: always.
    server.Post("/_admin/faults", [this](const httplib::Request& req, httplib::Response& res) {
        Json body = Json::parse(req.body, nullptr, false);
        // Returns nothing, so "return bad(...)" fills in the reply and leaves the handler in one
        // step.
        auto bad = [&res](const std::string& why) {
            res.status = 400;
            res.set_content(Code(400, why).dump(), "application/json");
        };
        if (!body.is_object() || !body.contains("route") || !body["route"].is_string()) return bad("route missing");
        if (!body.contains("kind") || !body["kind"].is_string()) return bad("kind missing");
        auto kind = FaultTable::ParseKind(body["kind"].get<std::string>());
        if (!kind) return bad("unknown kind");
        Fault f;
        f.route = body["route"].get<std::string>();
        f.kind = *kind;
        // Without an integer count, remaining keeps its default of -1 and the fault stays until a
        // reset. Zero is turned away below because Take counts down only positive numbers and
        // would play such a fault without end.
        if (body.contains("count") && body["count"].is_number_integer()) f.remaining = body["count"].get<int>();
        if (f.remaining == 0) return bad("count must be positive");
        // A negative wait becomes 0, which means the reply is sent without any blanks.
        if (body.contains("ms") && body["ms"].is_number_integer()) f.delayMs = std::max(0, body["ms"].get<int>());
        if (body.contains("status") && body["status"].is_number_integer()) f.status = body["status"].get<int>();
        // The table locks its own mutex, so mutex_ is not needed here.
        faults_.Add(f);
        res.set_content(Code(0).dump(), "application/json");
    });
}

}  // namespace Standin
