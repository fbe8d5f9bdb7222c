/*
 * Works out, once per enable and then every frame, whether the bot sees the player, and raises an
 * event with the answer. UpdateValue runs the cheap tests first: BaseDetectPlayer for reach, then
 * the angle to the head's forward. Inside the cone throttled line casts decide through
 * DirectDetect or SideDetect, outside it the close zone of AroundDetectPlayer does. All of them
 * store into playerBaseVisibility_, which CanAttackPlayer reads later. Awake has to run exactly
 * once before the first evaluation, because it turns the authored rates into intervals in place.
 */
#include "GameCore/Bot/BotEyes.h"

#include <cmath>

#include "Amble/Player.h"
#include "GameCore/Admin/Admin.h"
#include "GameCore/Bot/Bot.h"
#include "GameCore/Bot/FlowLines.h"
#include "GameCore/Difficulty/DifficultyController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/HideAndSeek/PlayerHiddenMark.h"
#include "engine/core/EngineFields.h"
#include "engine/core/FieldTree.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace GameCore {

ENGINE_REGISTER(BotEyes, "GameCore.BotEyes").Base("Engine.Behaviour");

namespace {
const Engine::Color kBlocked(0, 0, 1, 1);
const Engine::Color kClear(1, 0, 0, 1);

// Starts from all layers and clears one bit per name, so layer 8 takes 256 out of the mask. A name
// without a layer gives a negative index and is skipped, since shifting by it would be undefined.
int MaskWithout(std::initializer_list<const char*> names) {
    int mask = Engine::Physics::AllLayers;
    for (const char* n : names) {
        int layer = Engine::LayerMask::NameToLayer(n);
        if (layer >= 0) mask &= ~(1 << layer);
    }
    return mask;
}

// A non-null result also changes the walk over the points: PointsRaycast then no longer stops
// early.
FlowLines* DebugLines() { return Admin::ShowBotRaycasts ? FlowLines::Instance() : nullptr; }
}  // namespace

void BotEyes::Fields(Engine::FieldVisitor& f) {
    f("ViewRadius", ViewRadius);
    f("viewAngle", viewAngle);
    f("viewAngleDirect", viewAngleDirect);
    f("detectRadius", detectRadius);
    f("RadiusHit", RadiusHit);
    f("directRaycastCount", directRaycastCount);
    f("sideRaycastCount", sideRaycastCount);
    f("viewPoint", viewPoint);
    f("headTransform", headTransform);
    // The rates become intervals at start: none or a negative one cannot.
    if (f.IsReading() && (directRaycastCount <= 0 || sideRaycastCount <= 0))
        throw Engine::LoadError("GameCore.BotEyes: directRaycastCount and sideRaycastCount must be above 0");
}

int BotEyes::ConeMask() { return MaskWithout({"Border", "Ignore Raycast", "InteractiveObject", "BotCollider", "Locations"}); }
int BotEyes::NearMask() { return MaskWithout({"Border", "Ignore Raycast", "InteractiveObject", "BotCollider"}); }

// Called again on every evaluation, so a bot or player that was not there at enabling is picked up
// later; references already held are kept.
void BotEyes::FindBot() {
    if (!bot_) bot_.Reset(GetComponent<Character::Bot>());
    if (!player_ && bot_) player_.Reset(bot_->Player());
}

void BotEyes::Awake() {
    // Turned into intervals before the first evaluation, which runs when the eyes are enabled.
    directRaycastCount = 1.0f / directRaycastCount;
    // The default of 2 tests per second becomes 0.5 seconds. A second run would turn the interval
    // back into a rate.
    sideRaycastCount = 1.0f / sideRaycastCount;
    // nextRaycastTime is still 0 here, so the first frame with the player in the cone tests at
    // once.
    lastRaycastTime = Engine::Time::time();
}

void BotEyes::Start() { FindBot(); }

void BotEyes::OnEnable() {
    // Starting from unseen makes a sighting in the evaluation below count as a change, which
    // raises the event.
    playerBaseVisibility_ = false;
    FindBot();
    UpdateValue();
}

void BotEyes::Update() { UpdateValue(); }

Engine::Vector3 BotEyes::MyPos() const { return transform()->position(); }
Engine::Vector3 BotEyes::PlayerPos() const {
    return player_ ? player_->transform()->position() : Engine::Vector3(0, 0, 0);
}

bool BotEyes::PlayerHidden() const {
    // A mark that no longer names a place is being removed: its player was pulled out.
    auto* mark = player_ ? player_->GetComponent<PlayerHiddenMark>() : nullptr;
    return mark && mark->hideObject;
}

// A hidden player can keep his base visibility, so the event may carry false while
// playerBaseVisibility_ is true.
bool BotEyes::PlayerAbsoluteVisibility() const { return playerBaseVisibility_ && !PlayerHidden(); }

void BotEyes::Raise() { GameEventManager::OnPlayerSeenByBot.Invoke(PlayerAbsoluteVisibility()); }

// The gate before any cast. A player exactly at ViewRadius still passes; on Easy one in the
// ventilation never does.
bool BotEyes::BaseDetectPlayer() {
    auto* b = bot_.get();
    if (!b || !player_) return false;
    if (b->PlayerDistance() > ViewRadius) return false;
    if (DifficultyController::CurrentType() == DifficultyType::Easy && player_->InVentilation()) return false;
    return true;
}

// The cast reports the nearest hit, so a collider below the player's transform means nothing
// stands in front of him. No hit at all is clear too. Without a viewPoint the line starts at this
// object's own position.
bool BotEyes::Clear(const Engine::Vector3& point, int layerMask) const {
    Engine::Vector3 from = viewPoint ? viewPoint->position() : MyPos();
    Engine::RaycastHit hit;
    // Sight is not stopped by trigger volumes, nor by the player's own body round his points.
    if (!Engine::Physics::Linecast(from, point, hit, layerMask, Engine::QueryTriggerInteraction::Ignore)) return true;
    Engine::Collider* c = hit.collider();
    return c && player_ && c->transform()->IsChildOf(player_->transform());
}

// Counts in list order and skips empty entries. With needCount 2 and the first and third points
// clear, it stops after the third and returns 2.
int BotEyes::PointsRaycast(Side side, int layerMask, int needCount) {
    if (!player_) return 0;
    const auto& set = player_->BotColliderInfo().TargetTransform();
    const auto& list = side == Side::Left ? set.LeftSidePoints : side == Side::Right ? set.RightSidePoints : set.MiddlePoints;
    FlowLines* lines = DebugLines();
    int count = 0;
    for (const auto& t : list) {
        if (!t) continue;
        Engine::Vector3 p = t->position();
        if (!Clear(p, layerMask)) {
            if (lines) lines->points.emplace_back(p, kBlocked);
            continue;
        }
        ++count;
        if (lines) lines->points.emplace_back(p, kClear);
        // While lines are drawn every point is tested, so the count can exceed needCount; callers
        // must compare with >=, not ==.
        if (count >= needCount && !lines) break;
    }
    return count;
}

int BotEyes::MiddlePointsRaycast(int layerMask, int needCount) { return PointsRaycast(Side::Middle, layerMask, needCount); }
int BotEyes::LeftPointsRaycast(int layerMask, int needCount) { return PointsRaycast(Side::Left, layerMask, needCount); }
int BotEyes::RightPointsRaycast(int layerMask, int needCount) { return PointsRaycast(Side::Right, layerMask, needCount); }

// Needs two clear middle points, so one visible point, or a set with a single middle point, is not
// enough. The view angle plays no part here.
bool BotEyes::AroundDetectPlayer() {
    auto* b = bot_.get();
    if (!b || !player_ || PlayerHidden()) return false;
    if (b->PlayerDistance() > detectRadius) return false;
    int clear = 0;
    for (const auto& t : player_->BotColliderInfo().TargetTransform().MiddlePoints) {
        if (!t || !Clear(t->position(), NearMask())) continue;
        if (++clear >= 2) return true;
    }
    return false;
}

// Uses player_ unchecked; UpdateValue calls it only after BaseDetectPlayer has confirmed the
// player.
bool BotEyes::DirectDetect(int layerMask) {
    const auto& need = player_->BotColliderInfo().DirrectAngleNumberPoints();
    bool middle = MiddlePointsRaycast(layerMask, need.Middle) >= need.Middle;
    int sides = LeftPointsRaycast(layerMask, need.Side);
    // The right side only has to supply what the left lacks: with 3 needed and 1 clear on the
    // left, it is asked for 2. Drawing walks it regardless, without changing the verdict.
    if (sides < need.Side || DebugLines()) sides += RightPointsRaycast(layerMask, need.Side - sides);
    return middle && sides >= need.Side;
}

// Each triple is an alternative set of minimum counts, and the first one met in all three groups
// is enough. Like DirectDetect it relies on the caller for a player.
bool BotEyes::SideDetect(int layerMask) {
    for (const auto& triple : player_->BotColliderInfo().SideAngleNumberPoints()) {
        // Cleared for each triple, so the lines left on show belong to the last one tried.
        if (auto* lines = DebugLines()) lines->Clear();
        if (MiddlePointsRaycast(layerMask, triple.Middle) < triple.Middle) continue;
        if (LeftPointsRaycast(layerMask, triple.Left) < triple.Left) continue;
        if (RightPointsRaycast(layerMask, triple.Right) < triple.Right) continue;
        return true;
    }
    return false;
}

void BotEyes::UpdateValue() {
    FindBot();
    FlowLines* lines = DebugLines();
    if (!BaseDetectPlayer()) {
        // Out of reach the event is raised only on the change from seen to unseen, not on every
        // frame.
        if (playerBaseVisibility_) {
            playerBaseVisibility_ = false;
            Raise();
        }
        if (lines) lines->Clear();
        return;
    }
    Engine::Transform* head = headTransform ? headTransform.get() : transform();
    // Measured from this object's position but against the head's forward, so a turned head moves
    // the cone with it.
    float angle = Engine::Vector3::Angle((PlayerPos() - MyPos()).normalized(), head->forward());
    // viewAngle is the full opening: 90 lets the player be up to 45 degrees off. viewAngleDirect
    // below is compared unhalved.
    if (angle > viewAngle / 2) {
        if (lines) lines->Clear();
        // This branch is not throttled and raises on every frame, changed or not. The throttle
        // clock stands still meanwhile.
        playerBaseVisibility_ = AroundDetectPlayer();
        Raise();
        return;
    }
    float dt = Engine::Time::deltaTime();
    // With an interval of 0.25 and frames of 0.1, a test at clock 0 is followed by one at 0.3, the
    // first frame to reach 0.25. The frames between keep the last result.
    if (nextRaycastTime > lastRaycastTime + dt) {
        lastRaycastTime += dt;
        return;
    }
    if (lines) {
        lines->Clear();
        lines->origin = viewPoint;
    }
    // On another level even a player straight ahead goes by the side rules and their interval.
    bool otherLevel = std::fabs(bot_->Position().y - PlayerPos().y) > kOtherLevelHeight;
    bool result;
    lastRaycastTime += dt;
    if (!otherLevel && angle <= viewAngleDirect) {
        nextRaycastTime = lastRaycastTime + directRaycastCount;
        result = DirectDetect(ConeMask());
    } else {
        nextRaycastTime = lastRaycastTime + sideRaycastCount;
        result = SideDetect(ConeMask());
    }
    if (result == playerBaseVisibility_) return;
    playerBaseVisibility_ = result;
    Raise();
}

bool BotEyes::CanAttackPlayer() {
    auto* b = bot_.get();
    if (!b || !player_) return false;
    float distance = b->PlayerDistance();
    if (distance > b->DistanceHit() || !playerBaseVisibility_) return false;
    if (b->HitIgnoreObstacle()) return true;
    // The sweep starts 0.85 above the bot and aims 0.85 + 0.55 = 1.4 above the player's position.
    // Its length is the bot's PlayerDistance, and touching nothing on the way counts as a free
    // blow.
    Engine::Vector3 from = b->Position() + Engine::Vector3(0, 0.85f, 0);
    Engine::Vector3 dir = (PlayerPos() - b->Position()) + Engine::Vector3(0, 0.55f, 0);
    Engine::RaycastHit hit;
    if (!Engine::Physics::SphereCast(from, RadiusHit, dir.normalized(), hit, distance, NearMask(),
                                     Engine::QueryTriggerInteraction::Ignore))
        return true;
    Engine::Collider* c = hit.collider();
    return c && c->transform()->IsChildOf(player_->transform());
}

}  // namespace GameCore
