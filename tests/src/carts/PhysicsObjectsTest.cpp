// The cart zones, the magnet bay (pull, accelerating drop, its end, a cart leaving mid-pull,
// a re-entry after the end), the friction damper and the animation module.
#include <cmath>
#include <vector>

#include "CartsFixture.h"
#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Cart/Cart.h"
#include "GameCore/InteractiveObject/Cart/CartMagnet.h"
#include "GameCore/Objects/AnimationModule.h"
#include "GameCore/Objects/FrictionObject.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace CartsTest {
namespace {

using GameCore::BoolCellContainer;
using GameCore::InteractiveObject::Cart;
using GameCore::InteractiveObject::CartMagnet;

// A cart of its own (no player around), floating, with its solid collider only.
std::string FloatingCart(const Vector3& at) {
    // The result is one bare object with no trailing comma, so a caller can append "," and further
    // objects. Gravity is off so that the cart keeps its height, and a change of place comes from
    // the code under test or from the test itself.
    return R"({ "id": "cart", "name": "Cart", "tag": "InteractiveObject", "layer": "InteractiveObject", "position": )" + Vec(at) +
           R"(, "components": [ { "type": "Engine.BoxCollider", "size": [0.6, 0.4, 0.6] },
              { "type": "Engine.Rigidbody", "useGravity": false }, { "type": "GameCore.InteractiveObject.Cart" } ] })";
}

// Reads the container's cell rather than its Value field. The name must belong to a loaded object
// that has a BoolCellContainer, since neither lookup is checked for null.
bool Cell(const std::string& name) { return GameObject::Find(name)->GetComponent<BoolCellContainer>()->Cell.value(); }

TEST_F(CartsFixture, ACartZoneReportsASolidCartColliderInsideIt) {
    // The zone is centred on the origin and reaches 1 m each way. The cart at x -3 is 0.3 m deep
    // on each side of its centre, so it ends at -2.7. The box at z 3 begins at 2.75. Both
    // therefore start outside, and the first check gets a false that no contact has touched.
    Load(FloatingCart(Vector3(-3, 0.3f, 0)) + R"(,
      { "id": "in", "name": "CartIn", "components": [{ "type": "GameCore.BoolCellContainer" }] },
      { "name": "Zone", "components": [ { "type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
          { "type": "GameCore.InteractiveObject.TriggerCart", "_isActive": "#in" } ] },
      { "name": "Box", "position": [0, 0.3, 3], "components": [ { "type": "Engine.BoxCollider", "size": [0.5, 0.5, 0.5] },
          { "type": "Engine.Rigidbody", "useGravity": false } ] })");
    h.Step(2);
    EXPECT_FALSE(Cell("CartIn"));
    // The box is solid and has a rigidbody, as the cart has, so what it lacks is the Cart
    // component. A zone that reacted to just any body would turn true here.
    T("Box")->set_position(Vector3(0, 0.3f, 0));
    h.Step(2);
    EXPECT_FALSE(Cell("CartIn")) << "a body without a cart";
    // The box leaves before the cart enters, so a true afterwards can come from the cart alone.
    T("Box")->set_position(Vector3(0, 0.3f, 5));
    T("Cart")->set_position(Vector3(0, 0.3f, 0));
    h.Step(2);
    EXPECT_TRUE(Cell("CartIn"));
    // Leaving has to clear the cell again; a zone that merely latched the entry would pass the
    // checks above and fail here.
    T("Cart")->set_position(Vector3(-3, 0.3f, 0));
    h.Step(2);
    EXPECT_FALSE(Cell("CartIn"));
}

// Loads a bay with a cart and steps it frame by frame. Each test must call LoadMagnet first, since
// both component pointers are null until then.
class Magnet : public CartsFixture {
protected:
    // A bay 4 m wide round the origin pulling toward x 1.5 at 5 m/s, dropping toward z 3 with
    // an acceleration of 2 m/s² up to 2 m/s, arrival radius 0.1; the cart starts inside.
    void LoadMagnet(const Vector3& cartAt = Vector3(-1, 0.3f, 0), bool magnetEnabled = true) {
        // The bay spans -2 to 2 in x and z. The default cart at x -1 and the pull target at x 1.5
        // lie inside it, while the drop target at z 3 lies outside, so a completed drop carries
        // the cart out of the volume. Cart and target share y and z, which makes the pull a move
        // along x alone. LocalTime is a speed in spite of its name: 5 gives the 0.1 m per step
        // that the pull test measures.
        Load(FloatingCart(cartAt) + R"(,
          { "id": "drop", "name": "IsDrop", "components": [{ "type": "GameCore.BoolCellContainer" }] },
          { "id": "target", "name": "Target", "position": [1.5, 0.3, 0] },
          { "id": "dropTarget", "name": "DropTarget", "position": [1.5, 0.3, 3] },
          { "name": "Magnet", "components": [ { "type": "Engine.BoxCollider", "isTrigger": true, "size": [4, 2, 4] },
              { "type": "GameCore.InteractiveObject.CartMagnet", "enabled": )" +
             std::string(magnetEnabled ? "true" : "false") + R"(, "targetTransform": "#target", "DropTarget": "#dropTarget",
                "DropTime": 2, "LocalTime": 5, "Distance": 0.1, "isDrop": "#drop" } ] })");
        // Looked up after Load because the objects do not exist earlier. The pointers are borrowed
        // from the scene and hold only as long as it does.
        magnet = GameObject::Find("Magnet")->GetComponent<CartMagnet>();
        rb = GameObject::Find("Cart")->GetComponent<Engine::Rigidbody>();
    }
    Vector3 CartAt() const { return T("Cart")->position(); }

    CartMagnet* magnet = nullptr;
    Engine::Rigidbody* rb = nullptr;
};

TEST_F(Magnet, PullsTheCartToTheTargetThenDropsItFasterAndFasterAndEnds) {
    LoadMagnet();
    // A single step is enough for the entry to be noticed. The body turning kinematic is the
    // visible sign that the magnet has taken it over.
    h.Step();
    ASSERT_TRUE(rb->isKinematic()) << "caught on entry";
    std::vector<float> pulls;
    // The limit ends the loop if the cart never arrives. The way is 2.5 m at 0.1 m a step, so
    // about 25 steps are expected, well under 40.
    for (int i = 0; i < 40 && !Cell("IsDrop"); ++i) {
        float before = CartAt().x;
        h.Step();
        pulls.push_back(CartAt().x - before);
    }
    ASSERT_TRUE(Cell("IsDrop"));
    EXPECT_FALSE(rb->isKinematic()) << "released at the target";
    EXPECT_LT(Vector3::Distance(CartAt(), T("Target")->position()), 0.1f + 1e-4f);
    // The last two steps are left out because around the arrival the pull gives way to the drop
    // and the x step need not be 0.1 m. Writing i + 2 < size rather than i < size - 2 also avoids
    // the unsigned wrap when fewer than two steps were recorded.
    for (size_t i = 0; i + 2 < pulls.size(); ++i) EXPECT_NEAR(pulls[i], 0.1f, 1e-4f) << "5 m/s × 0.02 s, step " << i;

    std::vector<float> drops;
    // Reaching 2 m/s at 2 m/s² takes 1 s and 1 m; the remaining 1.9 m or so takes nearly another
    // second. That is about 100 steps, so 300 is just a stop for a drop that never ends.
    for (int i = 0; i < 300 && magnet->enabled(); ++i) {
        Vector3 before = CartAt();
        h.Step();
        drops.push_back(Vector3::Distance(before, CartAt()));
    }
    EXPECT_FALSE(magnet->enabled()) << "ends disabled at the drop target";
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_LT(Vector3::Distance(CartAt(), T("DropTarget")->position()), 0.1f + 1e-4f);
    // Guards the fixed indices below, the highest of which is 55. It has to be an ASSERT, since
    // going on with a shorter vector would read past its end.
    ASSERT_GT(drops.size(), 60u);
    // The arrival frame already took the first step at speed 0: three steps of 2 m/s² × 0.02 s later.
    EXPECT_NEAR(drops[2], 3 * 2 * 0.02f * 0.02f, 1e-5f);
    // Each step adds 2 × 0.02 = 0.04 m/s, so the top speed of 2 m/s is reached after 50 steps.
    // Beyond that the step length stays level, which is why the comparison stops at 50.
    for (size_t i = 1; i < 50; ++i) EXPECT_GT(drops[i], drops[i - 1] - 1e-6f) << "accelerating, step " << i;
    // Step 55 lies past the 50 steps of acceleration; an uncapped drop would already move farther
    // than 0.04 m here.
    EXPECT_NEAR(drops[55], 2 * 0.02f, 1e-3f) << "held at 2 m/s once reached";
}

TEST_F(Magnet, ACartLeavingMidPullIsDroppedAtOnceAndALaterEntryIsIgnored) {
    LoadMagnet();
    // Four steps at 0.1 m cover at most 0.4 m of the 2.5 m way, so the cart is caught but still
    // far from the target. The two asserts below confirm this before the cart is taken out.
    h.Step(4);
    ASSERT_TRUE(rb->isKinematic());
    ASSERT_FALSE(Cell("IsDrop"));
    // At z 2.5 the near face of the cart is at 2.2, clear of the bay's edge at 2.
    T("Cart")->set_position(Vector3(0, 0.3f, 2.5f));  // out of the bay
    // About 1.58 m, from (0, 2.5) to (1.5, 3) in x and z. The drop is expected to shorten it
    // although the cart never reached the pull target.
    float before = Vector3::Distance(CartAt(), T("DropTarget")->position());
    h.Step(3);
    EXPECT_TRUE(Cell("IsDrop"));
    EXPECT_LT(Vector3::Distance(CartAt(), T("DropTarget")->position()), before) << "on its way to the drop point";
    EXPECT_NEAR(CartAt().y, 0.3f, 1e-4f);
    // The 1.58 m take roughly 1.3 s, so 4 s leaves ample time for the drop to end and disable the
    // magnet.
    h.StepSeconds(4);
    ASSERT_FALSE(magnet->enabled());
    ASSERT_FALSE(rb->isKinematic());

    T("Cart")->set_position(Vector3(-1, 0.3f, 0));
    // The released body is dynamic and has no gravity, so speed left over from the drop would
    // carry it away from x -1 and spoil the last check.
    rb->set_velocity(Vector3::zero);
    // A working magnet would have pulled the cart about half a metre by now.
    h.Step(5);
    EXPECT_FALSE(rb->isKinematic()) << "the ended magnet catches nothing";
    EXPECT_NEAR(CartAt().x, -1, 1e-3f);
}

TEST_F(Magnet, ADisabledMagnetIgnoresItsVolume) {
    // The cart starts inside the volume and the magnet is disabled in the scene text itself, so
    // there is no moment at which it could catch the cart before being switched off.
    LoadMagnet(Vector3(-1, 0.3f, 0), false);
    h.Step(5);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(Cell("IsDrop"));
    EXPECT_NEAR(CartAt().x, -1, 1e-4f);
}

// One case: the number of contacts left after the enter and exit reports, and the speed before and
// after a single damped step.
struct FrictionCase {
    int contacts;
    float speed;
    float after;  // speed after one physics step
};

class Friction : public CartsFixture, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(Friction, DampsOnlyWithEnoughContactsAndStopsSlowBodies) {
    const FrictionCase& c = GetParam();
    // The ball hangs in empty space without gravity, so no real collision adds to the count.
    // Damping needs 2 contacts and takes 5 % of the speed in each physics step.
    Load(R"({ "name": "Ball", "position": [0, 5, 0], "components": [ { "type": "Engine.SphereCollider", "radius": 0.2 },
        { "type": "Engine.Rigidbody", "useGravity": false },
        { "type": "GameCore.FrictionObject", "_countCollisiosActiveFriction": 2, "_frictionPercent": 0.05 } ] })");
    auto* ball = GameObject::Find("Ball");
    auto* friction = ball->GetComponent<GameCore::FrictionObject>();
    auto* body = ball->GetComponent<Engine::Rigidbody>();
    h.Step();
    // Contact reports as the physics world sends them for a body resting on that many others.
    for (int i = 0; i < c.contacts + 1; ++i) friction->OnCollisionEnter(Engine::Collision());
    // One enter too many and then one exit, so that counting down is tested as well: for 2
    // contacts there are three enters and one exit.
    friction->OnCollisionExit(Engine::Collision());
    ASSERT_EQ(friction->_collisionCount, c.contacts);
    // Set after the contacts are in place, so that exactly one step acts on it: 1 becomes 1 × 0.95
    // = 0.95.
    body->set_velocity(Vector3(c.speed, 0, 0));
    h.Step();
    EXPECT_NEAR(body->velocity().x, c.after, 1e-5f);

    // The count is rebuilt from new enter reports after enabling, so contacts that were already
    // there are forgotten.
    friction->set_enabled(false);
    friction->set_enabled(true);
    EXPECT_EQ(friction->_collisionCount, 0) << "enabling counts afresh";
}

// With 0 or 1 contact nothing changes, and 3 contacts damp no harder than 2. Speed 0.01 is stopped
// outright while 0.02 just loses its 5 % and becomes 0.019, so the stop limit lies between them.
// The last case shows that stopping needs the contacts too: 0.005 with one contact is kept.
INSTANTIATE_TEST_SUITE_P(Contacts, Friction,
                         ::testing::Values(FrictionCase{0, 1, 1}, FrictionCase{1, 1, 1}, FrictionCase{2, 1, 0.95f},
                                           FrictionCase{3, 1, 0.95f}, FrictionCase{2, 0.01f, 0}, FrictionCase{2, 0.02f, 0.019f},
                                           FrictionCase{1, 0.005f, 0.005f}));

// There are no transitions and the default is idle, so "open" or "close" can become current only
// by being played from code.
constexpr const char* kLidAnimations = R"({ "layers": [ { "name": "Base Layer", "stateMachine": {
    "defaultState": "idle",
    "states": [ {"name": "idle", "length": 1, "loop": true}, {"name": "open", "length": 1}, {"name": "close", "length": 1} ] } } ] })";

TEST_F(CartsFixture, TheAnimationModulePlaysOnTheExpectedValueAndRewindsOtherwise) {
    // Registered ahead of the scene, so that it is in place when the tween and the animator are
    // loaded.
    h.runtime().AddModule(std::make_unique<Engine::AnimationWorld>());
    // The module expects true and the cell starts false, so its first reaction is the rewind. The
    // tween is authored disabled, so it does not run of its own accord.
    Load(R"({ "id": "cell", "name": "Hatch", "components": [{ "type": "GameCore.BoolCellContainer" }] },
      { "id": "door", "name": "Trapdoor", "components": [
          { "type": "Engine.TweenAnimation", "enabled": false, "tweens": [ { "property": "localEulerAngles", "from": [0, 0, 0], "to": [90, 0, 0], "duration": 1 } ] },
          { "type": "Engine.Animator" } ] },
      { "name": "Module", "components": [ { "type": "GameCore.AnimationModule", "_observable": { "Value": true, "Cell": "#cell" },
          "_tweens": ["#door"], "_animators": [ { "Animator": "#door", "ForwardAnimName": "open", "RewindAnimName": "close" } ] } ] })");
    auto* door = GameObject::Find("Trapdoor");
    auto* tween = door->GetComponent<Engine::TweenAnimation>();
    auto* animator = door->GetComponent<Engine::Animator>();
    std::string error;
    // Must come before the first step, in which the module already plays "close" and needs a
    // controller that has that state.
    animator->set_runtimeAnimatorController(Engine::AnimatorController::FromJson(kLidAnimations, "lid.controller", &error));
    ASSERT_TRUE(error.empty()) << error;
    // Switched off so that the later check proves the module itself enables the animator before
    // playing.
    animator->set_enabled(false);
    auto* cell = GameObject::Find("Hatch")->GetComponent<BoolCellContainer>();

    h.Step();
    EXPECT_FALSE(tween->isPlaying()) << "the start value rewinds";
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("close"));

    // The tween is checked with no step in between: the module reacts inside SetValue, not in a
    // later update.
    cell->SetValue(true);
    EXPECT_TRUE(tween->isPlaying());
    h.StepSeconds(0.5f);
    // Half a second of a tween lasting 1 s; the tolerance leaves room for a frame more or less.
    EXPECT_NEAR(tween->progress(), 0.5f, 0.03f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));

    cell->SetValue(false);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FLOAT_EQ(tween->progress(), 0);
    EXPECT_NEAR(door->transform()->localEulerAngles().x, 0, 1e-3f) << "rewound to the start at once";
    // The tween's rewind was visible at once, whereas the animator's state is read only after a
    // step has run.
    h.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("close"));
}

}  // namespace
}  // namespace CartsTest
