/*
 * Checks matrices against the same results reached another way: by rotating and scaling points
 * directly, by applying two matrices in turn, or through glm. Points take the translation and
 * directions do not, and in a product the right-hand matrix acts first. Comparisons allow for
 * rounding except where values are only copied or must equal glm's.
 */
#include "MathTestUtil.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace Engine;
using MathTest::Near;

namespace {

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    Vector3 pos(1, 2, 3), scale(2, 3, 4);
    Quaternion rot = Quaternion::Euler(10, 70, -30);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 points[] = {Vector3::zero, Vector3::one, {-2, 5, 0.5f}};
    for (const Vector3& p : points) {
        Vector3 expected = pos + rot * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
        // Directions leave out pos, the only difference from the two checks above.
        EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), 1e-4f));
    }
    // Indices are row, then column, so the translation sits in the last column.
    EXPECT_FLOAT_EQ(m(0, 3), 1);
    EXPECT_FLOAT_EQ(m(1, 3), 2);
    EXPECT_FLOAT_EQ(m(2, 3), 3);
    EXPECT_FLOAT_EQ(m(3, 3), 1);
}

TEST(Matrix4x4, InverseAndProductsCompose) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler(30, 0, 10), Vector3::one);
    Vector3 p(0.5f, -1, 2);
    EXPECT_TRUE(Near(a.inverse().MultiplyPoint3x4(a.MultiplyPoint3x4(p)), p, 1e-5f));
    EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)), 1e-4f));
    // The w of 1 is what brings the translation in.
    Vector4 h = a * Vector4(p.x, p.y, p.z, 1);
    EXPECT_TRUE(Near(Vector3(h), a.MultiplyPoint3x4(p), 1e-5f));
    EXPECT_EQ(Matrix4x4(), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::FromGlm(a.ToGlm()), a);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipEnds) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    // Viewing is along -z, and after the divide by w depth runs from -1 at the near plane to 1 at
    // the far one.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1, 1e-4f);
    EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), {1, 1, -1}, 1e-5f));  // 90 degrees high, twice as wide
    EXPECT_EQ(p.ToGlm(), glm::perspective(glm::radians(90.0f), 2.0f, 1.0f, 100.0f));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    Vector3 from(1, 2, 3), to(4, 2, 7);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero), from));
    // The offset (3, 0, 4) has length 5, so five units forward reach the target.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward * 5), to, 1e-4f));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up, 1e-5f));
}

}  // namespace
