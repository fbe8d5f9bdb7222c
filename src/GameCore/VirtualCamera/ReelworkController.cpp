/*
 * Runs cut-scenes on one timeline player, from request to finish callback. Play picks the film and
 * opens the cut-scene screen, and Activate shows its object, schedules its fades and starts the
 * timeline. The run then ends in one of two ways: the stopped signal leads to OnDirectorStopped,
 * or Skip fades the screen and goes on in OnSkipCovered. Both drop the stopped listener, whose id
 * also serves as the running flag.
 */
#include "GameCore/VirtualCamera/ReelworkController.h"

#include <string>

#include "UI/BlackOut/UIBlackOut.h"
#include "UI/Core/UIManager.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(ReelworkController, "GameCore.ReelworkController")
    .Base("Engine.Behaviour")
    .Op("SkipCutscene", &ReelworkController::Skip);

namespace {
const char* TypeName(ReelworkType type) {
    switch (type) {
        case ReelworkType::Start:
            return "Start";
        case ReelworkType::Win:
            return "Win";
        case ReelworkType::Lose:
            return "Lose";
        case ReelworkType::Tutorial_BotCheckHideObject:
            return "Tutorial_BotCheckHideObject";
        case ReelworkType::Tutorial_KillPlayer:
            return "Tutorial_KillPlayer";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}
}  // namespace

void ReelworkController::Fields(Engine::FieldVisitor& f) {
    f("director", director);
    f("reelwerkFilms", reelwerkFilms);
}

void ReelworkController::OnEnable() {
    OnPlayReelwork = Action<ReelworkType, Action<>>(this, &ReelworkController::Play);
    SkipCutscene = Action<>(this, &ReelworkController::Skip);
}

void ReelworkController::OnDisable() {
    // Another controller enabled later may have taken the slot, so it is cleared only while it
    // still points here.
    if (OnPlayReelwork == Action<ReelworkType, Action<>>(this, &ReelworkController::Play)) OnPlayReelwork = {};
    if (SkipCutscene == Action<>(this, &ReelworkController::Skip)) SkipCutscene = {};
}

void ReelworkController::OnDestroy() { StopListening(); }

void ReelworkController::Play(ReelworkType type, Action<> onFinishAction) {
    currentFilm_ = nullptr;
    for (auto& film : reelwerkFilms)
        if (film.Type == type) {
            // Points into reelwerkFilms, so the list must not be resized while a film is current.
            // With two films of one type the first wins.
            currentFilm_ = &film;
            break;
        }
    if (!currentFilm_) {
        Engine::Debug::LogError(std::string(TypeName(type)) + " - is not found");
        return;
    }
    currentFinishAction = onFinishAction;
    UI::UIManager::OpenScreen(UI::ScreenStateEnum::Cutscene);
    Activate(*currentFilm_, std::move(onFinishAction));
}

void ReelworkController::Activate(ReelwerkFilm& film, Action<> onFinishAction) {
    Engine::PlayableDirector* d = director.get();
    if (!d) {
        Engine::Debug::LogError("ReelworkController on '" + gameObject()->name() + "': no timeline player");
        return;
    }
    StopListening();
    if (Engine::GameObject* go = film.film.get()) go->SetActive(true);
    film.onFinishAction = std::move(onFinishAction);
    d->set_playableAsset(film.asset);
    for (const auto& entry : film.blackOutSettings) {
        UI::UIBlackOutSettings s = entry.settings;
        // The duration is that of the asset set above. A 20 s film with 25 percent gives 20 * 25 /
        // 100 = 5 s.
        s.Delay = static_cast<float>(d->duration() * entry.DelayPlayBlackOut / 100.0);
        UI::UIBlackOut::SetBlackOut(s);
    }
    d->Stop();
    d->set_time(0);
    d->Play();
    // Added after Stop(), so a stopped signal from the restart cannot count as this film's end.
    listening_ = d->stopped.Add([life = Life(), this](Engine::PlayableDirector*) {
        if (life->alive) OnDirectorStopped();
    });
}

void ReelworkController::OnDirectorStopped() {
    if (!currentFilm_) return;
    ReelwerkFilm& film = *currentFilm_;
    Action<> finish = film.onFinishAction;
    StopListening();
    // The film's object is hidden only after the callback has run.
    if (finish) finish();
    Deactivate(film);
}

void ReelworkController::Deactivate(ReelwerkFilm& film) {
    StopListening();
    film.onFinishAction = {};
    if (Engine::GameObject* go = film.film.get()) go->SetActive(false);
}

void ReelworkController::StopListening() {
    if (listening_ != 0)
        if (Engine::PlayableDirector* d = director.get()) d->stopped.Remove(listening_);
    listening_ = 0;
}

bool ReelworkController::DirectorIsOveringPlay() const {
    Engine::PlayableDirector* d = director.get();
    // At 19.2 s of 20 the 0.8 s left give true; at 18.5 s the 1.5 s left give false.
    return d && d->duration() - d->time() <= kOveringPlay;
}

void ReelworkController::Skip() {
    // Nothing runs, or the film ends by itself within the second.
    if (!IsRunning() || DirectorIsOveringPlay()) return;
    PlayBlackOut(Action<>::Guarded(this, [this] { OnSkipCovered(); }));
}

void ReelworkController::PlayBlackOut(Action<> callback) {
    UI::UIBlackOutSettings s;
    s.TimeOpen = kSkipFadeOpen;
    s.TimePause = kSkipFadePause;
    s.TimeClose = kSkipFadeClose;
    s.Order = kSkipFadeOrder;
    s.OnOpened = std::move(callback);
    UI::UIBlackOut::SetBlackOut(s);
}

void ReelworkController::OnSkipCovered() {
    UI::UIBlackOut::OnForceStopBlackOut.Invoke(kCutSceneTag);
    if (currentFilm_) Deactivate(*currentFilm_);
    // Deactivate has cleared the film's own callback, so the copy kept by Play is used. With the
    // listener gone, the timeline's later end does not call it again.
    if (Action<> finish = currentFinishAction) finish();
}

}  // namespace GameCore
