#pragma once
// A turning wardrobe door: it swings toward its open or closed pose at a set angular speed,
// with its sounds, and stops within a degree of the pose.
#include <string>

#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace GameCore::InteractiveObject {

class WardrobeShelfRotation : public WardrobeShelf {
public:
    static constexpr float kDoneAngle = 1.0f;

    Engine::Vector3 _finishRotation;  // degrees, the open pose in the door's own frame
    float _speed = 90;                // degrees per second
    std::string _soundId_OpenDoor = "openCabinetDoor";
    std::string _soundId_ClouseDoor = "clouseCabinetDoor";
    Engine::Quaternion _startQ, _finishQ, _currentTarget;
    bool _isPlaying = false;

    void PlayAnim(bool isActive) override;
    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace GameCore::InteractiveObject
