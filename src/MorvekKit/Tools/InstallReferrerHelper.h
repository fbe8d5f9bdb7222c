#pragma once
// The store's install referrer, asked for once per run, and its parsing.
#include <map>
#include <string>

#include "engine/core/Routine.h"

namespace MorvekKit {

class InstallReferrerHelper {
public:
    InstallReferrerHelper() = delete;

    // Asks the service on its first run; every run waits until the answer came.
    static Engine::Routine WaitForReferralString();
    // Throws std::logic_error unless a request was made and answered.
    static std::string GetReferrerString();
    // Keys "google_id", "source", "medium", "content", "term", "campaign"; a repeated key keeps its
    // first value.
    static std::map<std::string, std::string> ParseReferrerString(const std::string& url);
    static void Reset() {
        requested_ = answered_ = false;
        referrer_.clear();
    }

private:
    static inline bool requested_ = false;
    static inline bool answered_ = false;
    static inline std::string referrer_;
};

}  // namespace MorvekKit
