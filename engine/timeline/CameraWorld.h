#pragma once
// The virtual cameras and brains of the runtime; after LateUpdate every brain places its camera.
#include "engine/animation/Roster.h"
#include "engine/core/EngineModule.h"

namespace Engine {

class VirtualCamera;
class CameraBrain;

class CameraWorld : public EngineModule {
public:
    const char* ModuleName() const override { return "cameras"; }
    void OnCameraPlacement() override;

    void AddCamera(VirtualCamera* c) { cameras_.Add(c); }
    void RemoveCamera(VirtualCamera* c) { cameras_.Remove(c); }
    void AddBrain(CameraBrain* b) { brains_.Add(b); }
    void RemoveBrain(CameraBrain* b) { brains_.Remove(b); }
    long long NextEnableOrder() { return ++enableOrder_; }

    // The enabled camera of highest priority, the latest enabled among equals; null when none.
    VirtualCamera* HighestPriority() const;
    // The first enabled brain (camera tracks without a binding use it).
    CameraBrain* FirstBrain() const;

private:
    Roster<VirtualCamera> cameras_;
    Roster<CameraBrain> brains_;
    long long enableOrder_ = 0;
};

}  // namespace Engine
