#pragma once
// The scene's hint path to an item: a request shows the path from the player to the item's
// scene copy (or its holder) for 30 s, then calls the requester back. Taking the item into the
// hand ends the trail early; the callback still comes at the end of the 30 s.
#include <memory>

#include "GameCore/Events/GameEvent.h"
#include "GameCore/Hint/HintPath.h"
#include "GameCore/Item/ItemType.h"
#include "GameCore/Tools/Timer.h"
#include "engine/core/Component.h"

namespace GameCore::Item {
class Item;
}

namespace GameCore {

class HintPathItemController : public Engine::Behaviour {
public:
    static constexpr float kShowSeconds = 30;

    static inline GameEvent<Item::ItemType, Action<>> OnShowPath;
    static inline GameEvent<> OnClearPath;

    // A request without a target to lead to calls OnEnded at once; a request that replaces a
    // running hint first calls the replaced hint's callback.
    static void ShowPath(Item::ItemType type, Action<> OnEnded);
    static void ClearPath();

    HintPath::Settings pathSettings;
    HintPath* Path() const { return path.get(); }
    Timer* ShowPathTimer() const { return showPathTimer.get(); }
    Item::ItemType CurrentItem() const { return currentItem; }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleShowPath(Item::ItemType type, Action<> onEnded);
    void HandleClearPath();
    void SubscribeHand();
    void OnItemUpdate(std::shared_ptr<Item::Item> previous, std::shared_ptr<Item::Item> next);
    void OnTimerFinished();

    Item::ItemType currentItem{};
    Engine::Ref<HintPath> path;
    std::unique_ptr<Timer> showPathTimer;
    Action<> onEnded_;
    bool subscribed_ = false;
    bool handSubscribed_ = false;
    bool timerFinished_ = false;
};

}  // namespace GameCore
