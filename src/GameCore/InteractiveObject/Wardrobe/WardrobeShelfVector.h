#pragma once
// A sliding drawer: it moves toward its open or closed local position at a set speed, with
// its sounds, and stops within 5 mm of it.
#include <string>

#include "GameCore/InteractiveObject/Wardrobe/WardrobeShelf.h"
#include "engine/math/Vector3.h"

namespace GameCore::InteractiveObject {

class WardrobeShelfVector : public WardrobeShelf {
public:
    static constexpr float kDoneDistance = 0.005f;

    Engine::Vector3 _startPosition, _finishPosition;
    float _speed = 0.5f;  // metres per second
    std::string _soundId_OpenDoor = "openBox";
    std::string _soundId_ClouseDoor = "clouseBox";
    Engine::Vector3 _currentTarget;
    bool isPlaying = false;

    void PlayAnim(bool isActive) override;
    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace GameCore::InteractiveObject
