#pragma once
// The references of a door: its state containers, the swing runner, the slide, the bot barrier,
// the handle and the room portal.
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "LumoTweens/LumoTweener.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/OcclusionPortal.h"

namespace GameCore::InteractiveObject::Door {

struct DeveloperSettings {
    Engine::Ref<BoolCellContainer> DoorIsOpen;      // required
    Engine::Ref<BoolCellContainer> DoorIsLock;      // optional; required when the bot cannot open
    Engine::Ref<BoolCellContainer> CanClickOnDoor;  // optional tap gate
    Engine::Ref<Engine::TweenAnimation> Tween;      // the swing; required
    Engine::Ref<Lumo::LumoTweener> LumoTweener;     // the "Mover" slide; required
    float DistanceMove = 0.3f;
    Engine::Ref<Engine::GameObject> BarrageBot;  // the bot barrier; required
    Engine::Ref<Engine::Transform> doorHandle;
    Engine::Ref<Engine::OcclusionPortal> Portal;  // required

    void Fields(Engine::FieldVisitor& f) {
        f("DoorIsOpen", DoorIsOpen);
        f("DoorIsLock", DoorIsLock);
        f("CanClickOnDoor", CanClickOnDoor);
        f("Tween", Tween);
        f("LumoTweener", LumoTweener);
        f("DistanceMove", DistanceMove);
        f("BarrageBot", BarrageBot);
        f("doorHandle", doorHandle);
        f("Portal", Portal);
    }
};

}  // namespace GameCore::InteractiveObject::Door
