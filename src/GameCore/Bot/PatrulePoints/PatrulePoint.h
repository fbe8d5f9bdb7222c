#pragma once
#include "engine/core/Component.h"

namespace Character {

// A patrol area of the bot: the horizontal disc of Radius around the marker.
class PatrulePoint : public Engine::Behaviour {
public:
    float Radius() const { return _radius; }
    void set_Radius(float r) { _radius = r; }

    void Fields(Engine::FieldVisitor& f) override;

private:
    float _radius = 1;
};

}  // namespace Character
