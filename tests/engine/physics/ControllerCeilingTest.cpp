#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// A body under a low ceiling: the step offset's raise must not cost it a move that fits.
struct CeilingCase {
    const char* name;
    float clearance;  // floor (or step top) to the beam's underside
    float stepHeight;  // a step under the beam, 0 for none
    bool passes;
};

void PrintTo(const CeilingCase& c, std::ostream* os) { *os << c.name; }

class ControllerCeiling : public PhysicsFixture, public ::testing::WithParamInterface<CeilingCase> {};

TEST_P(ControllerCeiling, ACrouchedBodyWalksUnderABeamItFitsUnder) {
    const CeilingCase c = GetParam();
    Floor();
    if (c.stepHeight > 0) Box("Step", Vector3(0, c.stepHeight * 0.5f, 3.0f), Vector3(6, c.stepHeight, 4));
    Box("Beam", Vector3(0, c.stepHeight + c.clearance + 0.125f, 2.0f), Vector3(6, 0.25f, 0.3f));
    // The player's crouched body: 0.8 high, radius 0.35, a 0.3 step offset.
    auto* cc = Controller(Vector3(0, 0.05f, 0));
    cc->set_radius(0.35f);
    cc->set_height(0.8f);
    cc->set_center(Vector3(0, 0.4f, 0));
    Walk(cc, Vector3(0, 0, 3.5f), 90);
    Vector3 p = cc->transform()->position();
    if (c.passes) {
        EXPECT_GT(p.z, 3.0f);
        EXPECT_NEAR(p.y, c.stepHeight + 0.05f, 0.02f);
        EXPECT_TRUE(cc->isGrounded());
    } else {
        EXPECT_LT(p.z, 2.0f - 0.15f) << "not under it";
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, ControllerCeiling,
                         ::testing::Values(CeilingCase{"BarelyAboveTheBody", 0.95f, 0, true},
                                           CeilingCase{"WithinTheStepOffset", 1.05f, 0, true},
                                           CeilingCase{"AboveTheStepOffset", 1.4f, 0, true},
                                           CeilingCase{"BelowTheBody", 0.8f, 0, false},
                                           CeilingCase{"WithAStepUnderIt", 1.0f, 0.15f, true}),
                         [](const ::testing::TestParamInfo<CeilingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PhysicsTest
