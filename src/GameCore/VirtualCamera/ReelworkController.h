#pragma once
// Plays the authored cut-scenes on the scene's cut-scene timeline player, with fades timed as a
// share of each film, and skips them. While enabled it fills the two static slots through which
// any subsystem asks for a film; with no enabled controller a request does nothing.
//
// A skip covers the screen, hides the film and runs its finish callback; the timeline itself
// plays on to its end, so clips after the skip point still act.
#include <vector>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/VirtualCamera/ReelwerkFilm.h"
#include "GameCore/VirtualCamera/ReelworkType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableDirector.h"

namespace GameCore {

class ReelworkController : public Engine::Behaviour {
public:
    // Seconds before the end within which a skip is ignored.
    static constexpr double kOveringPlay = 1.0;
    static constexpr float kSkipFadeOpen = 1.0f;
    static constexpr float kSkipFadePause = 0.1f;
    static constexpr float kSkipFadeClose = 0.3f;
    static constexpr int kSkipFadeOrder = -1;
    // The tag of the films' own fades, stopped by a skip.
    static constexpr const char* kCutSceneTag = "CutScene";

    static inline Action<ReelworkType, Action<>> OnPlayReelwork;
    static inline Action<> SkipCutscene;

    Engine::Ref<Engine::PlayableDirector> director;
    std::vector<ReelwerkFilm> reelwerkFilms;

    // The film started last (none when the last request found none), and its finish callback.
    ReelwerkFilm* currentFilm() const { return currentFilm_; }
    Action<> currentFinishAction;

    void Play(ReelworkType type, Action<> onFinishAction);
    void Skip();
    // The skip fade, with callback as its OnOpened.
    void PlayBlackOut(Action<> callback);
    // The timeline has 1 s or less left.
    bool DirectorIsOveringPlay() const;
    // A film is shown and its timeline listened to.
    bool IsRunning() const { return listening_ != 0; }

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Activate(ReelwerkFilm& film, Action<> onFinishAction);
    void Deactivate(ReelwerkFilm& film);
    void OnDirectorStopped();
    void OnSkipCovered();
    void StopListening();

    ReelwerkFilm* currentFilm_ = nullptr;
    int listening_ = 0;  // the director's stopped-signal id
};

}  // namespace GameCore
