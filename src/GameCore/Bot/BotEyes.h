#pragma once
// The bot's sight: a view cone tested by throttled line casts from the eye point to the points
// of the player's body (more points needed from the side or from another level), a close zone
// all round the bot, and the strike test of the chase.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Character {
class Bot;
}
namespace Amble {
class Player;
}

namespace GameCore {

class BotEyes : public Engine::Behaviour {
public:
    // Heights differing by more than this put the player on another level (side rules only).
    static constexpr float kOtherLevelHeight = 1.5f;

    float ViewRadius = 10;
    float viewAngle = 90;        // full opening of the cone, degrees
    float viewAngleDirect = 30;  // half-opening of the inner cone, degrees
    float detectRadius = 1.5f;
    float RadiusHit = 0.1f;
    // Authored as tests per second; once created the interval in seconds. Must be above 0.
    float directRaycastCount = 4;
    float sideRaycastCount = 2;
    Engine::Ref<Engine::Transform> viewPoint;
    Engine::Ref<Engine::Transform> headTransform;
    float lastRaycastTime = 0;  // throttle clock, advanced only while the player is in the cone
    float nextRaycastTime = 0;

    bool PlayerBaseVisibility() const { return playerBaseVisibility_; }
    void set_PlayerBaseVisibility(bool value) { playerBaseVisibility_ = value; }
    // Base visibility of a player who is not hidden.
    bool PlayerAbsoluteVisibility() const;
    // In reach, seen, and nothing but the player in the way of the blow.
    bool CanAttackPlayer();
    Engine::Vector3 MyPos() const;
    Engine::Vector3 PlayerPos() const;

    // Layers the cone tests see (all but "Border", "Ignore Raycast", "InteractiveObject",
    // "BotCollider", "Locations"), and those the close tests see (the same but "Locations").
    static int ConeMask();
    static int NearMask();

    // Clear points of the player's current point set, walked in order until needCount.
    int MiddlePointsRaycast(int layerMask, int needCount);
    int LeftPointsRaycast(int layerMask, int needCount);
    int RightPointsRaycast(int layerMask, int needCount);

    bool BaseDetectPlayer();
    bool AroundDetectPlayer();
    bool DirectDetect(int layerMask);
    bool SideDetect(int layerMask);
    // One evaluation of the sight (every frame while enabled).
    void UpdateValue();

    Character::Bot* bot() const { return bot_.get(); }
    Amble::Player* player() const { return player_.get(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;

private:
    enum class Side { Left, Middle, Right };
    int PointsRaycast(Side side, int layerMask, int needCount);
    // Nothing but the player's own body lies between the eye point and the point.
    bool Clear(const Engine::Vector3& point, int layerMask) const;
    bool PlayerHidden() const;
    void FindBot();
    void Raise();

    bool playerBaseVisibility_ = false;
    Engine::Ref<Character::Bot> bot_;
    Engine::Ref<Amble::Player> player_;
};

}  // namespace GameCore
