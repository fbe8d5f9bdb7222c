/*
 * Exercises what happens when something is bumped, without moving a character: the tests hand
 * made-up hits to the environment controller, or collisions straight to a component, and then read
 * velocities, played sounds and attention reports. Components that need settings are put on an
 * inactive object, filled in and then activated, so they start with their settings in place. The
 * harness is stepped wherever a result depends on physics or on elapsed time.
 */
#include "EnvironmentFixture.h"

#include "GameCore/Bot/Attention.h"
#include "GameCore/CellConteiner/CollisionToCell.h"
#include "GameCore/Environment/CollisionActionPicture.h"
#include "GameCore/Environment/CollisionKick.h"
#include "GameCore/Environment/CollisionSubject.h"
#include "GameCore/Environment/CollisionToAction.h"
#include "GameCore/Environment/EnvironmentController.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/InteractiveObject/CollisionActionDropOthers.h"
#include "GameCore/InteractiveObject/IInteractiveObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace EnvironmentTests {
namespace {

using namespace GameCore::Environment;
using GameCore::InteractiveObject::ICollisionAction;

// Records the order in which bump reactions are called.
class Recorder : public Engine::Behaviour, public ICollisionAction {
public:
    // Borrowed from the test, which has to set it before the first bump, because the handler
    // writes through it without a check.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnCharacterCollision(const Engine::ControllerColliderHit&) override { log->push_back(label); }
};

// A target that only counts its taps, so a test can tell whether another component passed an
// action on.
class Tapped : public Engine::Behaviour, public GameCore::InteractiveObject::IInteractiveObject {
public:
    int taps = 0;
    // The qualified name calls the base class version; a plain transform() would call this
    // override again without end.
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    const std::string& name() const override { return Engine::Behaviour::name(); }
    void Action(Engine::GameObject*) override { ++taps; }
};

// Adds an environment controller and a record of attention reports to the shared fixture.
class BumpTest : public EnvironmentFixture {
protected:
    BumpTest() {
        controller = GameObject::Create("Environment")->AddComponent<EnvironmentController>();
        // The members are initialised before this body runs, so the handler is ready to be
        // attached.
        GameCore::GameEventManager::OnAttention.Subscribe(onAttention);
    }
    // The event is static and the handler captures this fixture, so it has to be detached before
    // the fixture is gone.
    ~BumpTest() override { GameCore::GameEventManager::OnAttention.UnSubscribe(onAttention); }

    // A still box without a body; tests that need it to move add a Rigidbody. The contact point
    // used by the tests, z = 1.5, lies half a unit in front of the default place at z = 2.
    GameObject* Bumpable(const std::string& tag, const Vector3& at = Vector3(0, 0.5f, 2)) {
        GameObject* go = GameObject::Create("Thing");
        go->set_tag(tag);
        go->transform()->set_position(at);
        go->AddComponent<Engine::BoxCollider>();
        return go;
    }
    // Stands for a mover going along +z that touches the near side of the thing. The first
    // argument is null, so a reaction tested this way gets no character controller from the hit.
    void Bump(GameObject* go, const Vector3& point) {
        controller->ControllerTouchedSomething(
            Engine::ControllerColliderHit(nullptr, go->GetComponent<Engine::Collider>(), point, Vector3(0, 0, -1), Vector3(0, 0, 1), 0.1f));
    }

    EnvironmentController* controller = nullptr;
    std::vector<GameCore::Attention> attentions;
    // Kept as a member, so that the destructor detaches the same handler that was attached.
    GameCore::Action<GameCore::Attention> onAttention{[this](GameCore::Attention a) { attentions.push_back(a); }};
};

TEST_F(BumpTest, ABumpOnATaggedColliderRunsEveryReactionInOrderAndAnotherTagNone) {
    // Shared by both passes: the tagged one leaves two entries, so a size still at 2 after the
    // other proves that it added nothing.
    std::vector<std::string> log;
    for (const char* tag : {"CharacterCollision", "Untagged"}) {
        GameObject* go = Bumpable(tag);
        for (const char* label : {"first", "second"}) {
            auto* r = go->AddComponent<Recorder>();
            r->log = &log;
            r->label = label;
        }
        auto* pulse = go->AddComponent<GameCore::CommonSystem::CollisionToCell>();
        // Each pass gets a fresh cell that starts false, so a pulse shows up as true followed by
        // false.
        pulse->_isInCollision = Container(false);
        std::vector<bool> seen;
        auto sub = pulse->_isInCollision->Cell.ListenUpdates([&](bool v) { seen.push_back(v); });
        Bump(go, Vector3(0, 0.5f, 1.5f));
        if (std::string(tag) == "CharacterCollision") {
            EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
            // No frame runs between the bump and this check, so both changes of the pulse happen
            // inside the bump.
            EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the cell bridge pulses";
        } else {
            EXPECT_EQ(log.size(), 2u) << "no reaction for " << tag;
            EXPECT_TRUE(seen.empty());
        }
        // The listener refers to seen, which dies at the end of this pass.
        sub.Dispose();
    }
}

TEST_F(BumpTest, AKickPushesAwayFromTheContactSoundsAtMostOnceASecondAndLuresQuietly) {
    GameObject* vase = Bumpable("CharacterCollision");
    auto* body = vase->AddComponent<Engine::Rigidbody>();
    // Without gravity the kick is the only thing that moves the body.
    body->set_useGravity(false);
    // Switched off while the kick is added and given its sound, then switched on so that it starts
    // with the sound set.
    vase->SetActive(false);
    auto* kick = vase->AddComponent<CollisionKick>();
    kick->soundTag = "kick";
    vase->SetActive(true);
    h.Step();
    // The contact at z = 1.5 lies in front of the body at z = 2, so away from the contact means
    // +z.
    Bump(vase, Vector3(0, 0.5f, 1.5f));
    h.Step();
    EXPECT_GT(body->velocity().z, 1.0f) << "pushed away from the contact, along +z";
    Bump(vase, Vector3(0, 0.5f, 1.5f));
    // The bumps so far come at about 0, 0.02 and 0.52 s, all within one second of the first sound,
    // so just one sound is expected.
    h.StepSeconds(0.5f);
    Bump(vase, Vector3(0, 0.5f, 1.5f));
    EXPECT_EQ(PlayedIds(), std::vector<std::string>{"kick"});
    h.StepSeconds(0.6f);
    // More than a second has passed since the first sound, so this bump is heard. The vase has
    // moved by now, so the contact is worked out from its present place.
    Bump(vase, vase->transform()->position() - Vector3(0, 0, 0.5f));
    EXPECT_EQ(played.size(), 2u);
    // Sounds are held back but lures are not: four bumps give two sounds and four reports.
    ASSERT_EQ(attentions.size(), 4u) << "every bump lures";
    EXPECT_FALSE(attentions[0].Loud);
}

TEST_F(BumpTest, ABumpCanTapAnotherObject) {
    GameObject* plate = Bumpable("CharacterCollision");
    auto* target = GameObject::Create("Door")->AddComponent<Tapped>();
    // The link is a plain game object, so the component has to find the tappable interface on it.
    plate->AddComponent<CollisionToAction>()->interactiveObject = target->gameObject();
    Bump(plate, Vector3(0, 0.5f, 1.5f));
    EXPECT_EQ(target->taps, 1);
}

// The speed of the hit and the relative volume expected for it.
struct SubjectCase {
    float speed;
    float volume;
};

class CollisionSubjectTable : public EnvironmentFixture, public ::testing::WithParamInterface<SubjectCase> {};

TEST_P(CollisionSubjectTable, LoudnessAndPitchFollowTheHit) {
    auto* bucket = Inactive<CollisionSubject>("Bucket");
    bucket->soundTag = "clatter";
    Activate(bucket);
    GameObject* floor = GameObject::Create("Floor");
    auto* floorCollider = floor->AddComponent<Engine::BoxCollider>();
    Engine::Collision hit(floorCollider);
    // The speed is written into the collision directly, so neither object has to move.
    hit.set_relativeVelocity(Vector3(0, -GetParam().speed, 0));
    bucket->OnCollisionEnter(hit);
    // Even the rows with volume 0 play one sound; a soft hit is silent through its volume, not by
    // being skipped.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NEAR(played[0].relVolume, GetParam().volume, 1e-5);
    // Louder hits sound lower: volume 0 gives pitch 1.1, 0.5 gives 1.05 and 1 gives 1.0.
    EXPECT_NEAR(played[0].relPitch, 1.1f - 0.1f * GetParam().volume, 1e-5);
}

// The rows fit (speed - 1) / 7 held between 0 and 1: 4.5 gives 3.5 / 7 = 0.5 and 8 gives 1, while
// 0.5 and 12 check both ends of the clamp.
INSTANTIATE_TEST_SUITE_P(Speeds, CollisionSubjectTable,
                         ::testing::Values(SubjectCase{0.5f, 0}, SubjectCase{1, 0}, SubjectCase{4.5f, 0.5f},
                                           SubjectCase{8, 1}, SubjectCase{12, 1}));

TEST_F(BumpTest, ContactsWithThePlayerAreSilentAndAHardKnockOnTheBotLures) {
    auto* bucket = Inactive<CollisionSubject>("Bucket");
    bucket->soundTag = "clatter";
    Activate(bucket);
    // Both contacts have the same speed of 3, so only the tag can make the difference.
    for (const char* tag : {"Player", "Bot"}) {
        GameObject* other = GameObject::Create(tag);
        other->set_tag(tag);
        Engine::Collision hit(other->AddComponent<Engine::BoxCollider>());
        hit.set_relativeVelocity(Vector3(3, 0, 0));
        bucket->OnCollisionEnter(hit);
        h.StepSeconds(0.2f);
    }
    EXPECT_EQ(PlayedIds(), std::vector<std::string>{"clatter"}) << "only the bot's contact sounds";
    EXPECT_EQ(attentions.size(), 1u);
}

TEST_F(BumpTest, EachTapDropsTheNextGroupUntilAllAreSpent) {
    auto* drop = Inactive<GameCore::InteractiveObject::CollisionActionDropOthers>("Bottles");
    std::vector<Engine::Rigidbody*> bottles;
    for (int group = 0; group < 2; ++group) {
        GameCore::InteractiveObject::CollisionActionDropOthers::DropIteration it;
        GameObject* bottle = GameObject::Create("Bottle");
        bottle->AddComponent<Engine::BoxCollider>();
        auto* rb = bottle->AddComponent<Engine::Rigidbody>();
        // With gravity off, a bottle that has not been dropped keeps a velocity of exactly 0.
        rb->set_useGravity(false);
        bottles.push_back(rb);
        // A new DropIteration already holds an empty list in its optional, so it can be filled at
        // once. The optional becomes empty when the group has been dropped.
        it.items->emplace_back(rb);
        drop->iterations.push_back(std::move(it));
    }
    Activate(drop);
    drop->Action(nullptr);
    h.Step();
    EXPECT_GT(bottles[0]->velocity().z, 0.0f) << "pushed along its forward axis";
    EXPECT_EQ(bottles[1]->velocity().z, 0.0f);
    EXPECT_FALSE(drop->iterations[0].items.has_value());
    drop->Action(nullptr);
    h.Step();
    EXPECT_GT(bottles[1]->velocity().z, 0.0f);
    // Taken before the third tap: with no group left, that tap must not push the last bottle
    // again.
    Vector3 before = bottles[1]->velocity();
    drop->Action(nullptr);  // all spent
    h.Step();
    EXPECT_NEAR(bottles[1]->velocity().z, before.z, 1e-4);
}

TEST_F(BumpTest, APictureHangsUntilItsCellFiresThenFallsThroughThePlayer) {
    GameObject* player = GameObject::Create("Player");
    player->set_tag("Player");
    player->transform()->set_position(Vector3(0, 0, 0));
    auto* cc = player->AddComponent<Engine::CharacterController>();
    // With the centre at 0.9 the body reaches from 0 to 1.8, so the picture at 2.5 hangs above the
    // player's head.
    cc->set_height(1.8f);
    cc->set_center(Vector3(0, 0.9f, 0));
    auto* done = Container(false);
    GameObject* picture = GameObject::Create("Picture");
    picture->SetActive(false);
    picture->transform()->set_position(Vector3(0, 2.5f, 0));
    auto* box = picture->AddComponent<Engine::BoxCollider>();
    box->set_size(Vector3(0.6f, 0.4f, 0.05f));
    picture->AddComponent<Engine::Rigidbody>();
    auto* comp = picture->AddComponent<CollisionActionPicture>();
    comp->isDone = done;
    comp->turnCollisionsOff = true;
    picture->SetActive(true);
    // A free body would drop more than a metre in this time under ordinary gravity, so an
    // unchanged height shows that it is held.
    h.StepSeconds(0.5f);
    EXPECT_NEAR(picture->transform()->position().y, 2.5f, 1e-4) << "hangs still";
    done->SetValue(true);
    // One second of free fall is nearly 5 m. A picture caught by the player's body would stop near
    // 1.8, so a height below 0.5 means it went through.
    h.StepSeconds(1.0f);
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(box, cc));
    EXPECT_LT(picture->transform()->position().y, 0.5f) << "fell through the player's body";
}

}  // namespace
}  // namespace EnvironmentTests
