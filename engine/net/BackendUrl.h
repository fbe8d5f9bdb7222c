#pragma once
// A backend address given on the command line (--backend-url): the app installs it as a runtime
// service, and the backend kits use it in place of their configured base URLs and ping host.
#include <string>

namespace Engine {

struct BackendUrl {
    std::string url;  // e.g. "http://127.0.0.1:8787"
};

}  // namespace Engine
