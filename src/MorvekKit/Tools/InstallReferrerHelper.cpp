/*
 * Fetches the install referrer text from the engine's service and takes such text apart into its
 * campaign values. WaitForReferralString has to run to its end first: it sends the request, and
 * the service's callback fills the static fields that it polls once a frame. GetReferrerString
 * then reads the stored text and throws when called too early. ParseReferrerString touches none of
 * that state, so it works on whatever string it is given.
 */
#include "MorvekKit/Tools/InstallReferrerHelper.h"

#include <stdexcept>
#include <vector>

#include "MorvekKit/Tools/Logger.h"
#include "engine/services/Services.h"

namespace MorvekKit {

Engine::Routine InstallReferrerHelper::WaitForReferralString() {
    if (!requested_) {
        requested_ = true;
        auto* services = Engine::Services::Current();
        if (!services) {
            // A missing service counts as an answer, so waiting ends at once and the referrer
            // stays empty.
            Logger::LogError("Failed to get install referrer: error -1");
            answered_ = true;
        } else {
            services->installReferrer().Request([](const Engine::InstallReferrerResult& r) {
                if (r.ok) {
                    referrer_ = r.referrer;
                    Logger::Log("Obtained referrer string " + r.referrer);
                } else {
                    std::string text = "Failed to get install referrer: error " + std::to_string(r.responseCode);
                    if (!r.exceptionMessage.empty()) text += ", exception: " + r.exceptionMessage;
                    Logger::LogError(text);
                }
                // Set on failure too; otherwise every waiting routine would loop forever.
                // GetReferrerString then returns an empty string instead of throwing.
                answered_ = true;
            });
        }
    }
    while (!answered_) co_await Engine::WaitForNextFrame{};
}

std::string InstallReferrerHelper::GetReferrerString() {
    if (!requested_ || !answered_)
        throw std::logic_error("Call WaitForReferralString() before getting referrer string!");
    return referrer_;
}

namespace {
// Keeps empty pieces: "a&&b" split at "&" gives "a", "" and "b", and text without the separator
// comes back as one piece. The separator must not be empty, since the search would then never
// advance.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
}
}  // namespace

std::map<std::string, std::string> InstallReferrerHelper::ParseReferrerString(const std::string& url) {
    static const std::pair<const char*, const char*> kUtm[] = {{"utm_source=", "source"},
                                                               {"utm_medium=", "medium"},
                                                               {"utm_content=", "content"},
                                                               {"utm_term=", "term"},
                                                               {"utm_campaign=", "campaign"}};
    std::map<std::string, std::string> out;
    for (const auto& part : Split(url, "&")) {
        std::string key;
        std::vector<std::string> pieces;
        if (part.rfind("?google_id", 0) == 0) {
            key = "google_id";
            pieces = Split(part, "=");
        } else {
            for (const auto& [marker, name] : kUtm) {
                // The marker may stand anywhere in the part, so a leading "?" does no harm:
                // "?utm_source=web" splits into "?" and "web", and only the second piece is used.
                if (part.find(marker) != std::string::npos) {
                    key = name;
                    pieces = Split(part, marker);
                    break;
                }
            }
        }
        // Exactly two pieces are required, so a part with no known key, or one whose separator
        // occurs twice, is skipped.
        if (key.empty() || pieces.size() != 2) continue;
        out.emplace(key, pieces[1]);  // the first value of a repeated key counts
    }
    return out;
}

}  // namespace MorvekKit
