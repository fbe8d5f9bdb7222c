#pragma once
// The persistent scene-change service. Every change goes through the loading scene: the target
// is loaded with its activation held back, and the loading screen lets it go. The first change
// of a run also holds the activation until the older online kit reports its start-up.
#include <memory>

#include "GameCore/Tools/WardenSTone.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore {

class SceneChanger : public WardenSTone<SceneChanger> {
    friend struct ::GameCore::GameStatics;
public:
    // Scenes by build index.
    enum class SceneList { Loading = 0, MainMenu = 1, Game = 2 };

    // The kit's start-up may never report; the first change then goes on after this much real
    // time from the moment it began to wait.
    static constexpr double KitWaitLimitSeconds = 10.0;

    // Starts a change on the persistent instance and returns at once. Ignored while a change is
    // running (a double tap on start must not load the match twice).
    static void LoadSceneAsync(SceneList target, bool isFirstLaunch = false, bool isFirstInstall = false);
    // Lets the held target load activate; nothing when none is held.
    static void AllowActivation();
    // Build index of the active scene (-1 when none).
    static int CurrentScene();

    static bool IsLoading() { return isLoading_; }
    static bool isWaitAction() { return isWaitAction_; }
    static const std::shared_ptr<Engine::AsyncOperation>& sceneAsync() { return sceneAsync_; }

    // The end of the start-up wait: clears isWaitAction and leaves both kit events.
    static void OnRequestComplited();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine ChangeScene(SceneList target, bool isFirstLaunch, bool isFirstInstall);
    static Engine::Routine NextFrame(bool waitingForKit);
    static void SubscribeKit();
    static void UnsubscribeKit();
    static void CheckKitWaitLimit();
    static void EndChange();
    static double RealSeconds();

    static inline std::shared_ptr<Engine::AsyncOperation> sceneAsync_;
    static inline bool isLoading_ = false;
    static inline bool isWaitAction_ = false;
    static inline bool kitSubscribed_ = false;
    static inline double kitWaitStartedAt_ = 0;
};

}  // namespace GameCore
