#pragma once
// The scene's table of named easing curves. The first collection to start registers itself;
// a second one removes itself while the first lives.
#include <vector>

#include "GameCore/Curves/CurveData.h"
#include "GameCore/Statics/GameStatics.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class CurveCollection : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;

public:
    // The registered collection, none when there is none (or it was destroyed).
    static CurveCollection* Instance() { return instance_.get(); }
    // The first curve of that type; std::out_of_range when there is none or no collection.
    static const Engine::AnimationCurve& GetCurve(CurveType type);

    std::vector<CurveData> curveDatas;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;

private:
    static inline Engine::Ref<CurveCollection> instance_;
};

}  // namespace GameCore
