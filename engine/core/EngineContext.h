#pragma once
// The services a runtime's static fronts reach besides the runtime itself: the store
// (PlayerPrefs), the network (WebRequest), the term tables (LocalizationManager::Current), the
// outside services (Services::Current) and the backend address given on the command line. The runtime holds the slots; whoever made a service owns
// it, installs it here and leaves its slot when it goes.
namespace Engine {

class KeyValueStore;
class WebRequestSystem;
class LocalizationManager;
class Services;
struct BackendUrl;

struct EngineContext {
    KeyValueStore* store = nullptr;
    WebRequestSystem* network = nullptr;
    LocalizationManager* localization = nullptr;
    Services* services = nullptr;
    // The backend address given on the command line; none when not given.
    const BackendUrl* backendUrl = nullptr;
};

}  // namespace Engine
