/*
 * Checks which objects receive trigger and collision messages, in which step and in what order. A
 * typical test places a trigger volume, moves a visitor into it, runs frames and then reads the
 * logs kept by Recorder components on both sides. Entries such as "TriggerEnter:Mover" join the
 * event and the other object's name, so comparing a whole log also shows that nothing extra was
 * sent. Messages are sent during fixed steps, so a frame has to run between a move and the check
 * that depends on it.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// A bare object has a collider but no Rigidbody, so physics treats it as static.
constexpr int kBare = 0, kKinematic = 1, kDynamic = 2;

class TriggersTest : public PhysicsFixture {
protected:
    // A static trigger volume 2 m wide around position, with a recorder.
    Recorder* Volume(const Vector3& position = Vector3(0, 1, 0), const std::string& name = "Volume") {
        // At the default position the volume covers -1 to 1 on x and z and 0 to 2 on y. It gets no
        // Rigidbody, so whether a pair is reported depends on what the visitor brings.
        GameObject* go = Box(name, position, Vector3(2, 2, 2));
        go->GetComponent<Collider>()->set_isTrigger(true);
        return go->AddComponent<Recorder>();
    }
    // A small box far from the volume, with a recorder.
    GameObject* Visitor(const std::string& name, int kind) {
        // At x = -10 the visitor is well clear of the default volume, so a test decides when the
        // overlap begins by moving it.
        GameObject* go = Box(name, Vector3(-10, 1, 0), Vector3(0.5f, 0.5f, 0.5f));
        if (kind == kKinematic || kind == kDynamic) {
            auto* rb = go->AddComponent<Rigidbody>();
            rb->set_isKinematic(kind == kKinematic);
            // Without gravity a dynamic visitor stays at the height where the test puts it.
            rb->set_useGravity(false);
        }
        go->AddComponent<Recorder>();
        return go;
    }
};

TEST_F(TriggersTest, EnterStayOncePerStepAndExit) {
    Recorder* volume = Volume();
    GameObject* mover = Visitor("Mover", kKinematic);
    Recorder* moverLog = mover->GetComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(volume->log.empty());
    mover->transform()->set_position(Vector3(0, 1, 0));
    // The step that finds the overlap sends Enter alone. Stay begins with the following step.
    Frames(1);
    EXPECT_EQ(volume->log, (std::vector<std::string>{"TriggerEnter:Mover"}));
    EXPECT_EQ(moverLog->log, (std::vector<std::string>{"TriggerEnter:Volume"}));
    Frames(3);
    EXPECT_EQ(volume->Count("TriggerStay:Mover"), 3);
    rt->Frame(2 * kStep);  // two fixed steps in one frame: two stays
    EXPECT_EQ(volume->Count("TriggerStay:Mover"), 5);
    EXPECT_EQ(moverLog->Count("TriggerStay:Volume"), 5);
    mover->transform()->set_position(Vector3(10, 1, 0));
    // The second frame shows that Exit is not repeated.
    Frames(2);
    EXPECT_EQ(volume->Count("TriggerExit:Mover"), 1);
    EXPECT_EQ(moverLog->Count("TriggerExit:Volume"), 1);
    // One enter, five stays and one exit make seven, so the step that sends Exit sends no Stay.
    EXPECT_EQ(volume->log.size(), 7u);
}

struct PairCase {
    const char* name;
    int visitor;       // bare, kinematic or dynamic
    bool visitorIsTrigger;
    bool reported;
};
class TriggerPairTest : public TriggersTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, AStaticVolumeReportsOnlyBodies) {
    const PairCase c = GetParam();
    Recorder* volume = Volume();
    GameObject* v = Visitor("Visitor", c.visitor);
    v->GetComponent<Collider>()->set_isTrigger(c.visitorIsTrigger);
    // The visitor now spans 0.25 to 0.75 on x, fully inside the volume. The second frame below
    // would reveal a repeated Enter.
    v->transform()->set_position(Vector3(0.5f, 1, 0));
    Frames(2);
    EXPECT_EQ(volume->Count("TriggerEnter:Visitor"), c.reported ? 1 : 0) << c.name;
    EXPECT_EQ(v->GetComponent<Recorder>()->Count("TriggerEnter:Volume"), c.reported ? 1 : 0) << c.name;
}

// What decides is the Rigidbody and not the trigger flag: both bare cases stay silent, and two
// triggers do report each other when one of them has a body.
INSTANTIATE_TEST_SUITE_P(Visitors, TriggerPairTest,
                         ::testing::Values(PairCase{"bare", kBare, false, false},
                                           PairCase{"bare_trigger", kBare, true, false},
                                           PairCase{"kinematic", kKinematic, false, true},
                                           PairCase{"dynamic", kDynamic, false, true},
                                           PairCase{"kinematic_trigger", kKinematic, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggersTest, AStaticVolumeReportsTheControllerWithItsTag) {
    Recorder* volume = Volume();
    // The test adds no Rigidbody to the controller, yet a static volume must report it as it does
    // a body.
    auto* cc = Controller(Vector3(-5, 0, 0));
    auto* ccLog = cc->gameObject()->AddComponent<Recorder>();
    Frames(1);
    cc->Move(Vector3(5, 0, 0));
    Frames(1);
    ASSERT_EQ(volume->log, (std::vector<std::string>{"TriggerEnter:Player"}));
    // The tag is recorded along with the message, so index 0 belongs to the single Enter above.
    EXPECT_EQ(volume->otherTags[0], "Player");
    EXPECT_EQ(ccLog->log, (std::vector<std::string>{"TriggerEnter:Volume"}));
    // A disabled controller raises nothing and is not seen leaving.
    cc->set_enabled(false);
    Frames(2);
    EXPECT_EQ(volume->Count("TriggerExit:Player"), 0);
    // The controller is moved out while disabled and comes back outside. If the old overlap were
    // still remembered, the next step would send a late Exit.
    cc->transform()->set_position(Vector3(-5, 0, 0));
    cc->set_enabled(true);
    Frames(1);
    EXPECT_EQ(volume->Count("TriggerExit:Player"), 0);
    // Now the other way round: the controller is disabled first and then put inside the volume.
    // The log is cleared so that only messages from this state count, and no Enter may arrive.
    cc->set_enabled(false);
    cc->transform()->set_position(Vector3(0, 0, 0));
    volume->Clear();
    Frames(2);
    EXPECT_TRUE(volume->log.empty());
}

// Ways a visitor can vanish from a volume it is in, and come back.
struct VanishCase {
    const char* name;
    int way;  // 0 collider disabled, 1 object deactivated, 2 the volume disabled
};
class VanishTest : public TriggersTest, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(VanishTest, NoExitWhileGoneAndANewEnterOnReturn) {
    const VanishCase c = GetParam();
    Recorder* volume = Volume();
    GameObject* v = Visitor("Visitor", kKinematic);
    v->transform()->set_position(Vector3(0, 1, 0));
    Frames(2);
    ASSERT_EQ(volume->Count("TriggerEnter:Visitor"), 1);
    // The same switch turns the chosen part off and on again. Ways 0 and 1 act on the visitor, way
    // 2 on the volume, and the expected counts are the same for all three.
    auto toggle = [&](bool on) {
        switch (c.way) {
            case 0: v->GetComponent<Collider>()->set_enabled(on); break;
            case 1: v->SetActive(on); break;
            case 2: volume->GetComponent<Collider>()->set_enabled(on); break;
        }
    };
    toggle(false);
    // Several steps pass while one side is gone, so an Exit that came late would be caught too.
    Frames(3);
    EXPECT_EQ(volume->Count("TriggerExit:Visitor"), 0) << c.name;
    EXPECT_EQ(v->GetComponent<Recorder>()->Count("TriggerExit:Volume"), 0) << c.name;
    toggle(true);
    // The visitor never moved, but the pair was forgotten while one side was gone, so the overlap
    // counts as new. That gives two enters in total with no exit between them.
    Frames(1);
    EXPECT_EQ(volume->Count("TriggerEnter:Visitor"), 2) << c.name;
    EXPECT_EQ(volume->Count("TriggerExit:Visitor"), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ways, VanishTest,
                         ::testing::Values(VanishCase{"collider_disabled", 0}, VanishCase{"object_inactive", 1},
                                           VanishCase{"volume_disabled", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggersTest, ADestroyedVisitorLeavesWithoutExit) {
    Recorder* volume = Volume();
    GameObject* v = Visitor("Visitor", kKinematic);
    v->transform()->set_position(Vector3(0, 1, 0));
    Frames(2);
    // From here on only the volume's log is read and the visitor pointer is left alone.
    Object::Destroy(v);
    Frames(3);
    EXPECT_EQ(volume->Count("TriggerEnter:Visitor"), 1);
    // Matching on the prefix catches an exit under whatever name it might carry.
    EXPECT_EQ(volume->CountPrefix("TriggerExit"), 0);
}

TEST_F(TriggersTest, MessagesReachDisabledComponents) {
    Recorder* volume = Volume();
    // This disables only the Recorder; the collider stays on, so the overlap is still found.
    // Disabling the collider itself would stop the messages.
    volume->set_enabled(false);
    GameObject* v = Visitor("Visitor", kKinematic);
    v->GetComponent<Recorder>()->set_enabled(false);
    v->transform()->set_position(Vector3(0, 1, 0));
    Frames(1);
    EXPECT_EQ(volume->Count("TriggerEnter:Visitor"), 1);
    EXPECT_EQ(v->GetComponent<Recorder>()->Count("TriggerEnter:Volume"), 1);
}

TEST_F(TriggersTest, TheOtherSideHearsOnItsBodysObject) {
    Recorder* volume = Volume();
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->set_position(Vector3(-10, 1, 0));
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    auto* cartLog = cart->AddComponent<Recorder>();
    GameObject* wheel = Box("Wheel", Vector3(-10, 1, 0), Vector3(0.5f, 0.5f, 0.5f));
    // The collider is on the wheel and the body on the cart. Moving the cart later carries the
    // wheel into the volume.
    wheel->transform()->SetParent(cart->transform());
    auto* wheelLog = wheel->AddComponent<Recorder>();
    Frames(1);
    cart->transform()->set_position(Vector3(0, 1, 0));
    Frames(1);
    // The volume is told about the collider's own object, Wheel, but the message to the moving
    // side goes to the object with the Rigidbody. The wheel's own Recorder therefore hears
    // nothing.
    EXPECT_EQ(volume->log, (std::vector<std::string>{"TriggerEnter:Wheel"}));
    EXPECT_EQ(cartLog->log, (std::vector<std::string>{"TriggerEnter:Volume"}));
    EXPECT_TRUE(wheelLog->log.empty());
}

// Logs in order: trigger messages and the resumption of a routine waiting for the fixed update.
class OrderProbe : public Behaviour {
public:
    // Points at a vector owned by the test. It has to be set before the first frame, because both
    // the handler and the routine write through it.
    std::vector<std::string>* order = nullptr;
    void OnTriggerEnter(Collider*) override { order->push_back("enter"); }
    Routine WaitStep() {
        // The routine stops here and resumes in the fixed update phase, after the step's trigger
        // messages have gone out.
        co_await WaitForFixedUpdate{};
        order->push_back("after fixed update");
    }
};

TEST_F(TriggersTest, MessagesComeBeforeRoutinesWaitingForTheFixedUpdate) {
    std::vector<std::string> order;
    GameObject* volume = Box("Volume", Vector3(0, 1, 0), Vector3(2, 2, 2));
    volume->GetComponent<Collider>()->set_isTrigger(true);
    auto* probe = volume->AddComponent<OrderProbe>();
    probe->order = &order;
    GameObject* v = Visitor("Visitor", kKinematic);
    v->transform()->set_position(Vector3(0, 1, 0));
    // The routine is already waiting when the frame starts, so the Enter and the resumption fall
    // in the same step and their order can be compared.
    probe->StartRoutine(probe->WaitStep());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"enter", "after fixed update"}));
}

TEST_F(TriggersTest, AFallingBodyCollidesWithTheFloor) {
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<Recorder>();
    GameObject* box = Box("Box", Vector3(0, 1.0f, 0), Vector3(0.5f, 0.5f, 0.5f));
    box->AddComponent<Rigidbody>();
    auto* boxLog = box->AddComponent<Recorder>();
    // The box needs about 0.4 s, or 20 steps, to fall 0.75. The loop stops at the first message,
    // before any Stay can join the log, and the limit of 50 ends it if no contact ever comes.
    for (int i = 0; i < 50 && boxLog->log.empty(); ++i) Frames(1);
    ASSERT_EQ(boxLog->log, (std::vector<std::string>{"CollisionEnter:Floor"}));
    EXPECT_EQ(floorLog->log, (std::vector<std::string>{"CollisionEnter:Box"}));
    const Collision& hit = boxLog->collisions[0];
    EXPECT_EQ(hit.collider(), floor->GetComponent<Collider>());
    EXPECT_EQ(hit.gameObject(), floor);
    // The floor has no Rigidbody, so the other body is null.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal().y, 1.0f, 1e-3f);  // away from the floor, towards the box
    EXPECT_NEAR(hit.GetContact(0).point().y, 0.0f, 0.1f);  // the first step may sink in
    // The value is the other side's velocity minus the receiver's own. The floor is still and the
    // box falls at nearly 4 m/s, so the box sees a positive y.
    EXPECT_GT(hit.relativeVelocity().y, 1.0f);
    EXPECT_GT(hit.impulse().y, 0.0f);
    // Valid contact indexes run from 0 to contactCount() - 1.
    EXPECT_THROW(hit.GetContact(hit.contactCount()), std::out_of_range);
    const Collision& seenByFloor = floorLog->collisions[0];
    EXPECT_EQ(seenByFloor.rigidbody(), box->GetComponent<Rigidbody>());
    // Each side gets the normal pointing towards itself, so the floor sees the sign reversed.
    EXPECT_NEAR(seenByFloor.GetContact(0).normal().y, -1.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(box->transform()->position().y, 0.25f, 0.02f);  // resting on the floor
    // A resting box must keep its contact; small movements while it settles may not count as
    // leaving.
    EXPECT_EQ(boxLog->CountPrefix("CollisionExit"), 0);
    // Writing the transform lifts the box clear of the floor at once, and the next step reports
    // the lost contact to both sides.
    box->transform()->set_position(Vector3(0, 5, 0));
    Frames(1);
    EXPECT_EQ(boxLog->Count("CollisionExit:Floor"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit:Box"), 1);
}

struct SolidCase {
    const char* name;
    int a, b;  // bare, kinematic or dynamic
    bool reported;
};
class SolidPairTest : public TriggersTest, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(SolidPairTest, CollisionsNeedABodyMovedByPhysics) {
    const SolidCase c = GetParam();
    GameObject* a = Visitor("A", c.a);
    GameObject* b = Visitor("B", c.b);
    // Both visitors start at the same spot, so they are placed before the first frame runs. At 0.4
    // apart, boxes 0.5 wide overlap by 0.1.
    a->transform()->set_position(Vector3(0, 1, 0));
    b->transform()->set_position(Vector3(0.4f, 1, 0));
    Frames(1);
    EXPECT_EQ(a->GetComponent<Recorder>()->Count("CollisionEnter:B"), c.reported ? 1 : 0) << c.name;
    EXPECT_EQ(b->GetComponent<Recorder>()->Count("CollisionEnter:A"), c.reported ? 1 : 0) << c.name;
}

// A collision needs at least one dynamic body. This is stricter than for triggers, where a
// kinematic visitor against a static volume is enough.
INSTANTIATE_TEST_SUITE_P(Pairs, SolidPairTest,
                         ::testing::Values(SolidCase{"static_static", kBare, kBare, false},
                                           SolidCase{"kinematic_static", kKinematic, kBare, false},
                                           SolidCase{"kinematic_kinematic", kKinematic, kKinematic, false},
                                           SolidCase{"dynamic_static", kDynamic, kBare, true},
                                           SolidCase{"dynamic_kinematic", kDynamic, kKinematic, true},
                                           SolidCase{"dynamic_dynamic", kDynamic, kDynamic, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PhysicsTest
