#pragma once
// Keeps the bot away until the player first leaves the room he spawns in, and counts how often a
// new player was caught ("PlayerStarterScores"), so that the start room can be laid out
// differently for beginners: the isDisable variant exists while the score is below fScores, the
// other from fScores on.
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace GameCore {

class BoolCellContainer;

class StartRoomTrigger : public Engine::Behaviour {
public:
    static constexpr const char* kScoresKey = "PlayerStarterScores";

    // The trigger volume of the start room.
    Engine::Ref<Engine::GameObject> _triggerArea;
    // True while the player is inside _triggerArea.
    Engine::Ref<BoolCellContainer> _triggerCell;
    float fScores = 0;
    bool isDisable = false;
    bool isFirestSpawn = true;

    // While the stored score is 2 or less, stores it plus value.
    static void IncreaseStarterScores(int value);
    static int StarterScores();

    // Shows the area, writes false into the cell's value and listens for the player leaving.
    void ActiveTrigger();
    void DisactiveTrigger();

    void Fields(Engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTriggerCell(bool inside);

    Tidepool::Disposable disposable;
    bool subscribed_ = false;
};

}  // namespace GameCore
