#pragma once
// Carried by the player while he hides: the bot's eyes do not see him, and the bot's search of a
// place catches him exactly when this mark names that place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore {

class HideObject;

class PlayerHiddenMark : public Engine::Behaviour {
public:
    // True while a mark exists.
    static inline bool IsHide = false;

    Engine::Ref<HideObject> hideObject;

    void Set(HideObject* place);
    // Removes the mark from the player; it names no place from now on.
    void DestroyObject();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetBob(bool enabled);
    bool started_ = false;
};

}  // namespace GameCore
