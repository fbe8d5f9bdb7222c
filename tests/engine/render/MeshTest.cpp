/*
 * Checks mesh building: the shape and winding of primitives, the index bookkeeping of submeshes,
 * refused input, recalculated normals and copying. The primitive test runs once per shape with its
 * expected size; the MeshData tests build small meshes by hand, setting vertices before triangles
 * because indices are checked against the vertex count.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

using namespace Engine;

struct PrimitiveCase {
    PrimitiveType type;
    Vector3 size;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, SizeAndOutwardClockwiseFaces) {
    auto m = Mesh::CreatePrimitive(GetParam().type);
    EXPECT_TRUE(m->isPrimitive());
    Vector3 s = m->bounds().size();
    EXPECT_NEAR(s.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(s.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(s.z, GetParam().size.z, 1e-3f);
    ASSERT_EQ(m->subMeshCount(), 1);
    EXPECT_EQ(m->normals().size(), m->vertices().size());
    auto tris = m->GetTriangles(0);
    ASSERT_FALSE(tris.empty());
    const auto& v = m->vertices();
    const auto& n = m->normals();
    for (size_t i = 0; i < tris.size(); i += 3) {
        // With clockwise winding the cross product of the two edges points to the visible side. A
        // positive dot product with the summed corner normals shows that winding and normals
        // agree.
        Vector3 face = Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
        Vector3 out = n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]];
        ASSERT_GT(Vector3::Dot(face, out), 0.0f) << "triangle " << i / 3;
    }
    std::string name = Mesh::PrimitiveName(GetParam().type);
    PrimitiveType back;
    ASSERT_TRUE(Mesh::PrimitiveFromName(name, back));
    EXPECT_EQ(back, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(All, Primitives,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}),
                         [](const auto& info) { return std::string(Mesh::PrimitiveName(info.param.type)); });

TEST(MeshData, SubMeshesKeepTheirIndexCountsInOrder) {
    Mesh m;
    m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}, 0));
    // Writing submesh 2 leaves submesh 1 present but empty. It adds no indices, so submesh 2
    // starts at 3 + 0 = 3.
    EXPECT_TRUE(m.SetTriangles({2, 1, 3, 0, 1, 3}, 2));
    EXPECT_EQ(m.subMeshCount(), 3);
    EXPECT_EQ(m.GetIndexCount(0), 3);
    EXPECT_EQ(m.GetIndexCount(1), 0);
    EXPECT_EQ(m.GetIndexCount(2), 6);
    EXPECT_EQ(m.GetIndexStart(2), 3);
    EXPECT_EQ(m.triangles().size(), 9u);
    EXPECT_EQ(m.GetIndexCount(7), 0);
    // Shrinking drops the indices of the removed submeshes: of 3 + 0 + 6, the first 3 stay.
    m.set_subMeshCount(1);
    EXPECT_EQ(m.triangles().size(), 3u);
}

TEST(MeshData, BadIndicesAndListsAreRefused) {
    Mesh m;
    m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    Debug::Clear();
    // In turn: an index past the last vertex, a count that is not a multiple of 3, a negative
    // index and a negative submesh. Each refusal logs one error and leaves the mesh without
    // submeshes.
    struct Case {
        std::vector<int> tris;
        int submesh;
    } bad[] = {{{0, 1, 3}, 0}, {{0, 1}, 0}, {{0, -1, 2}, 0}, {{0, 1, 2}, -1}};
    for (auto& c : bad) EXPECT_FALSE(m.SetTriangles(c.tris, c.submesh));
    EXPECT_EQ(m.subMeshCount(), 0);
    EXPECT_EQ(Debug::ErrorCount(), 4);

    ASSERT_TRUE(m.SetTriangles({0, 1, 2}, 0));
    m.set_vertices({{0, 0, 0}});  // would leave the triangle dangling
    EXPECT_EQ(m.vertexCount(), 3);
    // One normal for three vertices does not match, so the list is refused and stays empty.
    m.set_normals({Vector3::up});
    EXPECT_TRUE(m.normals().empty());
    EXPECT_TRUE(m.GetTriangles(5).empty());
}

TEST(MeshData, RecalculatedNormalsFaceTheClockwiseSide) {
    Mesh m;
    // Seen from -Z: bottom-left, top-left, top-right is clockwise.
    m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // The edges from vertex 0 are (0, 1, 0) and (1, 1, 0); their cross product is (0, 0, -1),
    // which is Vector3::back.
    m.SetTriangles({0, 1, 2}, 0);
    m.RecalculateNormals();
    for (auto& n : m.normals()) EXPECT_EQ(n, Vector3::back);
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 0));
    uint64_t r = m.revision();
    m.Clear();
    EXPECT_GT(m.revision(), r);
    EXPECT_EQ(m.vertexCount(), 0);
}

TEST(MeshData, CopyIsARunTimeMeshWithTheSameData) {
    auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    Mesh copy(*cube);
    EXPECT_FALSE(copy.isPrimitive());
    EXPECT_EQ(copy.vertexCount(), cube->vertexCount());
    EXPECT_EQ(copy.triangles(), cube->triangles());
    EXPECT_EQ(copy.name(), "Cube Instance");
}
