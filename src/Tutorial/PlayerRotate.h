#pragma once
// A scripted turn of the player towards a point: on every fixed step the body turns (yaw only)
// and the camera pitches towards it, then the player's view is read back from them so that the
// look step carries on from the new direction. A timed turn reports its end and removes its
// object; a follow turn (time -1) keeps facing the point once it has come within 3 degrees.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace Engine {
class Camera;
}
namespace Amble {
class Player;
}

namespace Tutorial {

class PlayerRotate : public Engine::Behaviour {
public:
    void Set(Engine::Transform* target, Amble::Player* player, Engine::Camera* camera, float time);
    // The follow turn's angle check passed: keep facing the point for good.
    void Fix();

    void FixedUpdate() override;

    Engine::Ref<Engine::Transform> targetPoint;
    Engine::Ref<Amble::Player> player;
    Engine::Ref<Engine::Camera> camera;
    Engine::Quaternion playerRotateQ;
    Engine::Quaternion cameraRotateQ;
    float time = 0;
    bool isEndlessTimer = false;
    float leftTime = 0;
};

}  // namespace Tutorial
