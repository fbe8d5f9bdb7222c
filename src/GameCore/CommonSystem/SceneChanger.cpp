/*
 * Runs one scene change at a time as a routine over static state, which all instances share.
 * ChangeScene brings up the loading scene, starts the target with its activation held and
 * publishes that load in sceneAsync_. It then polls frame by frame until AllowActivation releases
 * the load. On a first launch isWaitAction_ stays set until a kit event or the time limit clears
 * it; the routine does not test that flag before ending, but leaves it to whoever releases the
 * load.
 */
#include "GameCore/CommonSystem/SceneChanger.h"

#include "GameCore/Tools/Log.h"
#include "PluginsRoot/Initializer.h"
#include "PluginsRoot/Network/NetSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameCore {

ENGINE_REGISTER(SceneChanger, "GameCore.SceneChanger").Base("Engine.Behaviour");

namespace {
// One shared action serves both events, for subscribing and unsubscribing alike.
const Action<> kRequestComplited(&SceneChanger::OnRequestComplited);
}

void SceneChanger::Awake() {
    // A new service means no change of an earlier one is running any more.
    UnsubscribeKit();
    isLoading_ = false;
    isWaitAction_ = false;
    sceneAsync_.reset();
}

// The state is static, so a surplus copy that dies must not end the change the live instance is
// running.
void SceneChanger::OnDestroy() {
    // Its routine dies with it: the change it ran is over. The held load belongs to the runtime
    // going away with the service.
    if (instance.get() && instance.get() != this) return;
    EndChange();
    sceneAsync_.reset();
}

void SceneChanger::EndChange() {
    UnsubscribeKit();
    isWaitAction_ = false;
    isLoading_ = false;
}

void SceneChanger::LoadSceneAsync(SceneList target, bool isFirstLaunch, bool isFirstInstall) {
    // Tested before Instance(), so a refused call does not touch the service.
    if (isLoading_) {
        Log::Write("SceneChanger: a scene change is already running, {0} ignored", static_cast<int>(target));
        return;
    }
    SceneChanger* self = Instance();
    if (!self) return;
    self->StartRoutine(self->ChangeScene(target, isFirstLaunch, isFirstInstall));
}

void SceneChanger::AllowActivation() {
    if (sceneAsync_) sceneAsync_->allowSceneActivation = true;
}

int SceneChanger::CurrentScene() {
    if (!Engine::Runtime::Current()) return -1;
    Engine::Scene* s = Engine::SceneManager::GetActiveScene();
    return s ? s->buildIndex() : -1;
}

void SceneChanger::OnRequestComplited() {
    isWaitAction_ = false;
    UnsubscribeKit();
}

void SceneChanger::SubscribeKit() {
    // A repeated call neither subscribes twice nor restarts the clock of a wait already running.
    if (kitSubscribed_) return;
    PluginsRoot::Initializer::OnComplete.Subscribe(kRequestComplited);
    PluginsRoot::Network::NetSystem::OnFailedSendRequest.Subscribe(kRequestComplited);
    kitSubscribed_ = true;
    kitWaitStartedAt_ = RealSeconds();
}

void SceneChanger::UnsubscribeKit() {
    if (!kitSubscribed_) return;
    PluginsRoot::Initializer::OnComplete.UnSubscribe(kRequestComplited);
    PluginsRoot::Network::NetSystem::OnFailedSendRequest.UnSubscribe(kRequestComplited);
    kitSubscribed_ = false;
}

double SceneChanger::RealSeconds() {
    Engine::Runtime* rt = Engine::Runtime::Current();
    return rt ? rt->realClock().Seconds() : 0.0;
}

void SceneChanger::CheckKitWaitLimit() {
    if (!isWaitAction_ || !kitSubscribed_) return;
    if (RealSeconds() - kitWaitStartedAt_ < KitWaitLimitSeconds) return;
    Log::Warning("SceneChanger: no answer from the online kit, going on");
    OnRequestComplited();
}

// One frame of waiting; the kit's wait is bounded meanwhile.
Engine::Routine SceneChanger::NextFrame(bool waitingForKit) {
    // Passing true is harmless on later changes: with isWaitAction_ false the check returns at
    // once.
    if (waitingForKit) CheckKitWaitLimit();
    co_await Engine::WaitForNextFrame{};
    if (waitingForKit) CheckKitWaitLimit();
}

Engine::Routine SceneChanger::ChangeScene(SceneList target, bool isFirstLaunch, bool isFirstInstall) {
    isLoading_ = true;
    isWaitAction_ = isFirstLaunch;
    // The previous change's finished load must not be read as this change's progress.
    sceneAsync_.reset();
    // Starts the kit's clock before the install pause and the loading scene, so both count towards
    // the limit. At normal time scale the 4 second pause leaves about 6 of the 10 seconds.
    if (isFirstLaunch) SubscribeKit();

    if (isFirstInstall) {
        Engine::PlayerPrefs::SetInt("firstLaunch", 1);
        Engine::PlayerPrefs::Save();
        co_await Engine::WaitForSeconds{4.0f};
        CheckKitWaitLimit();
    }

    const int loadingIndex = static_cast<int>(SceneList::Loading);
    const int targetIndex = static_cast<int>(target);
    // Already on the loading screen, as at start-up, the scene is not loaded again; one frame
    // passes instead.
    if (CurrentScene() == loadingIndex) {
        co_await NextFrame(true);
    } else {
        auto loading = Engine::SceneManager::LoadSceneAsync(loadingIndex);
        while (loading && !loading->isDone()) co_await NextFrame(true);
        if (!loading || CurrentScene() != loadingIndex) {
            // Nobody would release the target without the loading screen.
            Engine::Debug::LogError("SceneChanger: the loading scene could not be loaded");
            EndChange();
            co_return;
        }
    }

    auto op = Engine::SceneManager::LoadSceneAsync(targetIndex);
    if (!op) {
        Engine::Debug::LogError("SceneChanger: scene " + std::to_string(targetIndex) + " is not in the build list");
        EndChange();
        co_return;
    }
    // Held before the load is published, so readers of sceneAsync_ do not meet it unheld.
    op->allowSceneActivation = false;
    sceneAsync_ = op;

    while (!op->allowSceneActivation) {
        // A load that is done while still held never waited for its release, so it counts as
        // failed. EndChange then clears the flags and lets a new change start.
        if (op->isDone()) {
            Engine::Debug::LogError("SceneChanger: scene " + std::to_string(targetIndex) + " failed to load");
            EndChange();
            co_return;
        }
        co_await NextFrame(true);
    }
    // The change counts as over once activation is allowed. sceneAsync_ keeps the load until the
    // next change or the service's end.
    isLoading_ = false;
}

}  // namespace GameCore
