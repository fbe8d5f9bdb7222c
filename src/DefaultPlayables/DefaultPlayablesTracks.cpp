// The game's own timeline tracks: which clips each carries and what it is bound to.
#include "engine/timeline/TrackRegistry.h"

namespace {

bool RegisterTracks() {
    using Engine::TrackRegistry;
    TrackRegistry::Register("Sound.SoundController",
                            {{"Sound.PlaySound", "StopSound"}, "Sound.PlaySound", "Engine.Transform"});
    TrackRegistry::Register("BotTrack.BotHelper",
                            {{"BotTrack.Attention", "BotTrack.Teleport"}, "", "Engine.Transform"});
    TrackRegistry::Register("BotTrack.BotControlTrack", {{"BotTrack.ChangeState", "BotTrack.SetActive"}, "", ""});
    TrackRegistry::Register("BoolCell.BoolCellControlTrack",
                            {{"BoolCell.ChangeValue"}, "BoolCell.ChangeValue", "GameCore.BoolCellContainer"});
    return true;
}

[[maybe_unused]] const bool registered = RegisterTracks();

}  // namespace
