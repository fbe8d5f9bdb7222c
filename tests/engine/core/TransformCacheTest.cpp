// Cached world values follow every write to a transform or its parents, and watchers hear a
// moved world pose once until they read it again.
#include <gtest/gtest.h>

#include "engine/testing/EngineHarness.h"

using namespace Engine;

namespace {

// The world matrix by walking the parents, as computed without a cache.
Matrix4x4 Walked(const Transform* t) {
    // The parent's matrix stands on the left at every level, so the root is applied last to a
    // point.
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? Walked(t->parent()) * local : local;
}
Quaternion WalkedRotation(const Transform* t) {
    return t->parent() ? WalkedRotation(t->parent()) * t->localRotation() : t->localRotation();
}

void ExpectMatchesWalk(const Transform* t) {
    EXPECT_EQ(t->localToWorldMatrix(), Walked(t)) << t->Path();
    // A child's world position is its local position taken through the parent's matrix; a root's
    // is its local position unchanged.
    Vector3 p = t->parent() ? Walked(t->parent()).MultiplyPoint3x4(t->localPosition()) : t->localPosition();
    EXPECT_EQ(t->position(), p) << t->Path();
    Quaternion q = WalkedRotation(t);
    Quaternion r = t->rotation();
    // Compares the components with no tolerance, so the cached rotation has to multiply in the
    // same order as the walk.
    EXPECT_TRUE(r.x == q.x && r.y == q.y && r.z == q.z && r.w == q.w) << t->Path();
}

struct Counter final : TransformWatcher {
    int heard = 0;
    void TransformMoved() override { ++heard; }
};

// Sets up the chain A > B > C. B's quarter turn about y swings C's offset of 2 from the z axis to
// the x axis, so a missed rotation also shows in C's position.
class TransformCacheTest : public ::testing::Test {
protected:
    Testing::EngineHarness h;
    Transform* a = nullptr;
    Transform* b = nullptr;
    Transform* c = nullptr;
    void SetUp() override {
        a = GameObject::Create("A")->transform();
        b = GameObject::Create("B")->transform();
        c = GameObject::Create("C")->transform();
        b->SetParent(a, false);
        c->SetParent(b, false);
        a->set_position(Vector3(1, 2, 3));
        b->set_localPosition(Vector3(0, 1, 0));
        b->set_localEulerAngles(Vector3(0, 90, 0));
        c->set_localPosition(Vector3(0, 0, 2));
    }
};

TEST_F(TransformCacheTest, WorldValuesFollowWritesAnywhereUpTheChain) {
    for (Transform* t : {a, b, c}) ExpectMatchesWalk(t);
    // The writes run in this order on the same objects, each starting from what the last one left.
    // B leaves A before C moves under A, and only then goes under C, giving A > C > B; parenting B
    // to C earlier would close a loop.
    const std::function<void()> writes[] = {
        [&] { a->set_localScale(Vector3(2, 1, 0.5f)); },
        [&] { a->Rotate(Vector3(10, 20, 30)); },
        [&] { b->set_position(Vector3(-4, 0, 1)); },
        [&] { c->LookAt(Vector3(5, 5, 5)); },
        [&] { b->SetParent(nullptr, true); },
        [&] { c->SetParent(a, false); },
        [&] { a->SetLocalPositionAndRotation(Vector3(9, 0, 0), Quaternion::Euler(0, 45, 0)); },
        [&] { b->SetParent(c, true); },
        [&] { c->Translate(Vector3(0, 0, 1)); },
    };
    for (const auto& w : writes) {
        (void)c->position();  // read between writes, so that stale caches would show
        w();
        for (Transform* t : {a, b, c}) ExpectMatchesWalk(t);
        // The inverse is cached too, and has to follow the same writes.
        EXPECT_EQ(c->worldToLocalMatrix(), c->localToWorldMatrix().inverse());
    }
}

TEST_F(TransformCacheTest, AWatcherHearsOnceUntilItReadsAgain) {
    Counter w;
    c->AddWatcher(&w);
    (void)c->position();
    a->set_position(Vector3(0, 0, 0));
    b->set_localPosition(Vector3(0, 5, 0));
    EXPECT_EQ(w.heard, 1);  // not read since the first
    (void)c->rotation();
    a->set_localScale(Vector3(3, 3, 3));
    // Reading the rotation is enough to be told of the next move, even when that move is a change
    // of scale.
    EXPECT_EQ(w.heard, 2);
    (void)c->position();
    c->set_localPosition(Vector3(1, 1, 1));
    // A write to the watched transform itself is heard just like one to a parent.
    EXPECT_EQ(w.heard, 3);
    // A sibling's move is not heard.
    (void)c->position();
    Transform* other = GameObject::Create("D")->transform();
    other->SetParent(b, false);
    other->set_localPosition(Vector3(7, 0, 0));
    EXPECT_EQ(w.heard, 3);
    uint64_t before = c->worldVersion();
    a->set_position(Vector3(1, 0, 0));
    // The version tells of a move without a watcher.
    EXPECT_GT(c->worldVersion(), before);
    EXPECT_EQ(w.heard, 4);
    // The watcher is a local that dies before the fixture's transforms, so it must not stay
    // registered. The read and move that follow would otherwise raise the count to 5.
    c->RemoveWatcher(&w);
    (void)c->position();
    a->set_position(Vector3(2, 0, 0));
    EXPECT_EQ(w.heard, 4);
}

}  // namespace
