/*
 * Builds triangle meshes and keeps their lists consistent: normals, coordinates and colours are
 * empty or as long as the vertex list, and triangle indices stay inside it. Setters check before
 * they store, so a refused call changes nothing, while field reading writes straight into the
 * lists and leaves the checking to OnLoaded. Vertices must go in before the lists that are checked
 * against them. CreatePrimitive collects a shape in a Builder, passes it through those same
 * setters, and only then marks the mesh as a primitive, because setting vertices or triangles
 * removes that mark.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"

namespace Engine {

namespace {

// Indexed by the PrimitiveType value, so the order must match the enum; the lookups below also
// hard-code the count of 6.
constexpr const char* kPrimitiveNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

// Scratch lists for one shape: v, n and uv grow together in Add, so one index addresses all three,
// and t holds indices into them.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& tex) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(tex);
        return static_cast<int>(v.size()) - 1;
    }
    // Front faces wind clockwise seen from outside (left-handed); the vertex normals say where
    // outside is, so the order of a, b, c does not matter.
    void Tri(int a, int b, int c) {
        // In left-handed space the cross product of a clockwise triangle points outwards, so a
        // negative dot with the summed normals means the winding is reversed, and swapping two
        // corners turns it round.
        Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        Vector3 out = n[a] + n[b] + n[c];
        if (Vector3::Dot(face, out) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // A quad centred at c with half-axes r (screen right) and u (screen up) seen from outside.
    void Quad(const Vector3& c, const Vector3& r, const Vector3& u, const Vector3& normal) {
        // Each quad gets four vertices of its own, so neighbouring cube faces keep separate
        // normals and a hard edge.
        int bl = Add(c - r - u, normal, {0, 0});
        int tl = Add(c - r + u, normal, {0, 1});
        int tr = Add(c + r + u, normal, {1, 1});
        int br = Add(c + r - u, normal, {1, 0});
        Tri(bl, tl, tr);
        Tri(bl, tr, br);
    }
    // Rings of a sphere of radius r; with stretch > 0 the upper half moves up and the lower half
    // down by stretch (a capsule), the equator ring doubled.
    void Sphere(float r, float stretch, int lon, int lat) {
        std::vector<std::vector<int>> rings;
        for (int i = 0; i <= lat; ++i) {
            float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(lat);
            std::vector<float> offsets;
            // Only an even lat has a ring exactly at the equator to double. For the capsule, lat
            // 16 gives 18 rings: 0 to 7 raised, 8 twice, 9 to 16 lowered, and the gap between the
            // two copies of 8 becomes the straight wall.
            if (stretch > 0 && i * 2 == lat) offsets = {stretch, -stretch};
            else offsets = {stretch > 0 ? (i * 2 < lat ? stretch : -stretch) : 0.0f};
            for (float off : offsets) {
                std::vector<int> ring;
                // j runs to lon inclusive: the last vertex repeats the first one's place with u 1
                // instead of 0, so the texture does not run backwards across the seam.
                for (int j = 0; j <= lon; ++j) {
                    float phi = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(lon);
                    // dir has unit length, so it doubles as the normal; the stretch offset moves
                    // only the position.
                    Vector3 dir(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
                    float vCoord = 1.0f - static_cast<float>(i) / static_cast<float>(lat);
                    ring.push_back(Add(dir * r + Vector3(0, off, 0), dir,
                                       {static_cast<float>(j) / static_cast<float>(lon), vCoord}));
                }
                rings.push_back(std::move(ring));
            }
        }
        for (size_t i = 0; i + 1 < rings.size(); ++i)
            for (int j = 0; j < lon; ++j) {
                int a = rings[i][j], b = rings[i][j + 1], c = rings[i + 1][j], d = rings[i + 1][j + 1];
                if (v[a] != v[b]) Tri(a, b, d);  // the pole rings collapse to a point
                if (v[c] != v[d]) Tri(a, d, c);
            }
    }
};

// Vertices go first because the other setters compare against the stored vertex count. The lists
// are moved out, so the Builder is spent afterwards.
void Fill(Mesh& m, Builder& b) {
    m.set_vertices(std::move(b.v));
    m.set_normals(std::move(b.n));
    m.set_uv(std::move(b.uv));
    m.SetTriangles(std::move(b.t), 0);
    m.RecalculateBounds();
}

}  // namespace

Mesh::Mesh() { set_name("Mesh"); }

// primitive_ and revision_ are left to their defaults: a copy no longer counts as a primitive and
// starts from revision 1.
Mesh::Mesh(const Mesh& other)
    : Asset(),
      std::enable_shared_from_this<Mesh>(),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {
    set_name(other.name() + " Instance");
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    Builder b;
    switch (type) {
        case PrimitiveType::Cube: {
            const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
            for (int a = 0; a < 3; ++a)
                for (float s : {1.0f, -1.0f}) {
                    Vector3 n = axes[a] * s;
                    // The top and bottom faces need another up axis, since the usual one is
                    // parallel to their normal and the cross product would be zero. For the +X
                    // face, n (1, 0, 0) and u (0, 1, 0) give r (0, 0, 1).
                    Vector3 u = a == 1 ? Vector3::forward : Vector3::up;
                    Vector3 r = Vector3::Cross(u, -n);  // screen right of a viewer looking at the face
                    b.Quad(n * 0.5f, r * 0.5f, u * 0.5f, n);
                }
            break;
        }
        case PrimitiveType::Sphere: b.Sphere(0.5f, 0.0f, 24, 16); break;
        case PrimitiveType::Capsule: b.Sphere(0.5f, 0.5f, 24, 16); break;
        case PrimitiveType::Cylinder: {
            const int seg = 24;
            for (float y : {1.0f, -1.0f}) {  // caps
                Vector3 n(0, y, 0);
                // Each cap has its own rim vertices with a vertical normal, apart from the wall's
                // radial ones, so the edge stays sharp.
                int centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
                int first = -1, prev = -1;
                for (int j = 0; j <= seg; ++j) {
                    float phi = 2 * Mathf::PI * static_cast<float>(j) / seg;
                    Vector3 p(0.5f * std::cos(phi), y, 0.5f * std::sin(phi));
                    int idx = b.Add(p, n, {0.5f + p.x, 0.5f + p.z});
                    if (prev >= 0) b.Tri(centre, prev, idx);
                    if (first < 0) first = idx;
                    prev = idx;
                }
            }
            // The wall has 25 vertex pairs for 24 segments, the last pair repeating the first with
            // u 1.
            std::vector<int> top, bottom;
            for (int j = 0; j <= seg; ++j) {
                float phi = 2 * Mathf::PI * static_cast<float>(j) / seg;
                Vector3 n(std::cos(phi), 0, std::sin(phi));
                float u = static_cast<float>(j) / seg;
                top.push_back(b.Add(Vector3(n.x * 0.5f, 1, n.z * 0.5f), n, {u, 1}));
                bottom.push_back(b.Add(Vector3(n.x * 0.5f, -1, n.z * 0.5f), n, {u, 0}));
            }
            for (int j = 0; j < seg; ++j) {
                b.Tri(top[j], top[j + 1], bottom[j + 1]);
                b.Tri(top[j], bottom[j + 1], bottom[j]);
            }
            break;
        }
        case PrimitiveType::Plane: {
            const int cells = 10;
            for (int z = 0; z <= cells; ++z)
                for (int x = 0; x <= cells; ++x)
                    b.Add({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::up,
                          {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
            for (int z = 0; z < cells; ++z)
                for (int x = 0; x < cells; ++x) {
                    // A row holds 11 vertices, so c is one row further along z: for x 2 and z 1, a
                    // is 13 and c is 24, and the cell's corners are 13, 14, 24 and 25.
                    int a = z * (cells + 1) + x, c = a + cells + 1;
                    b.Tri(a, c, c + 1);
                    b.Tri(a, c + 1, a + 1);
                }
            break;
        }
        case PrimitiveType::Quad: b.Quad(Vector3::zero, Vector3::right * 0.5f, Vector3::up * 0.5f, Vector3::back); break;
    }
    Fill(*m, b);
    // Must follow Fill, whose set_vertices and SetTriangles calls reset primitive_ to false.
    m->primitive_ = true;
    m->primitiveType_ = type;
    m->set_name(PrimitiveName(type));
    return m;
}

// out is written only on a match.
bool Mesh::PrimitiveFromName(const std::string& name, PrimitiveType& out) {
    for (int i = 0; i < 6; ++i)
        if (name == kPrimitiveNames[i]) {
            out = static_cast<PrimitiveType>(i);
            return true;
        }
    return false;
}

const char* Mesh::PrimitiveName(PrimitiveType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? kPrimitiveNames[i] : "";
}

// The count is a parameter because set_vertices tests the triangles against a list it has not
// stored yet. An empty index list fits any count.
bool Mesh::IndicesFit(const std::vector<int>& tris, size_t count) const {
    for (int i : tris)
        if (i < 0 || static_cast<size_t>(i) >= count) return false;
    return true;
}

void Mesh::set_vertices(std::vector<Vector3> v) {
    for (auto& sm : subMeshes_)
        if (!IndicesFit(sm, v.size())) {
            Debug::LogError("Mesh.vertices: the new list has fewer vertices than the triangles of '" + name() +
                            "' use");
            return;
        }
    vertices_ = std::move(v);
    // Lists of an unchanged length are kept even if the positions moved, so normals may need
    // RecalculateNormals; going from 24 to 30 vertices drops them. Bounds are not updated here
    // either.
    if (!normals_.empty() && normals_.size() != vertices_.size()) normals_.clear();
    if (!uv_.empty() && uv_.size() != vertices_.size()) uv_.clear();
    if (!colors_.empty() && colors_.size() != vertices_.size()) colors_.clear();
    primitive_ = false;
    Touch();
}

void Mesh::set_normals(std::vector<Vector3> n) {
    if (!n.empty() && n.size() != vertices_.size()) {
        Debug::LogError("Mesh.normals: the list must have one normal per vertex");
        return;
    }
    normals_ = std::move(n);
    Touch();
}

void Mesh::set_uv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        Debug::LogError("Mesh.uv: the list must have one coordinate per vertex");
        return;
    }
    uv_ = std::move(uv);
    Touch();
}

void Mesh::set_colors(std::vector<Color> c) {
    if (!c.empty() && c.size() != vertices_.size()) {
        Debug::LogError("Mesh.colors: the list must have one colour per vertex");
        return;
    }
    colors_ = std::move(c);
    Touch();
}

void Mesh::set_subMeshCount(int count) {
    if (count < 0) count = 0;
    subMeshes_.resize(static_cast<size_t>(count));
    Touch();
}

bool Mesh::SetTriangles(std::vector<int> tris, int submesh) {
    if (submesh < 0) {
        Debug::LogError("Mesh.SetTriangles: negative sub-mesh index");
        return false;
    }
    if (tris.size() % 3 != 0) {
        Debug::LogError("Mesh.SetTriangles: the index count must be a multiple of 3");
        return false;
    }
    if (!IndicesFit(tris, vertices_.size())) {
        Debug::LogError("Mesh.SetTriangles: an index refers to a vertex outside the mesh '" + name() + "'");
        return false;
    }
    // Runs after the checks, so a refused call never grows the list. Setting sub-mesh 3 on a mesh
    // with one makes four, with 1 and 2 empty.
    if (static_cast<size_t>(submesh) >= subMeshes_.size()) subMeshes_.resize(static_cast<size_t>(submesh) + 1);
    subMeshes_[static_cast<size_t>(submesh)] = std::move(tris);
    primitive_ = false;
    Touch();
    return true;
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogError("Mesh.GetTriangles: no sub-mesh " + std::to_string(submesh));
        return {};
    }
    return subMeshes_[static_cast<size_t>(submesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& sm : subMeshes_) all.insert(all.end(), sm.begin(), sm.end());
    return all;
}

void Mesh::set_triangles(std::vector<int> tris) {
    if (tris.size() % 3 != 0 || !IndicesFit(tris, vertices_.size())) {
        Debug::LogError("Mesh.triangles: bad index list for '" + name() + "'");
        return;
    }
    subMeshes_.assign(1, std::move(tris));
    primitive_ = false;
    Touch();
}

// Unlike GetTriangles, an unknown sub-mesh gives 0 without an error.
int Mesh::GetIndexCount(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return 0;
    return static_cast<int>(subMeshes_[static_cast<size_t>(submesh)].size());
}

// With sub-meshes of 6, 3 and 9 indices, sub-mesh 2 starts at 9; an index past the end gives the
// total, 18, and a negative one gives 0.
int Mesh::GetIndexStart(int submesh) const {
    int start = 0;
    for (int i = 0; i < submesh && i < subMeshCount(); ++i) start += GetIndexCount(i);
    return start;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (auto& p : vertices_) {
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero);
    for (auto& sm : subMeshes_)
        for (size_t i = 0; i + 2 < sm.size(); i += 3) {
            // There is no range check here: the setters refuse bad indices, and OnLoaded empties
            // bad lists before it calls this.
            const Vector3 &a = vertices_[sm[i]], &b = vertices_[sm[i + 1]], &c = vertices_[sm[i + 2]];
            // Clockwise front faces: (b - a) x (c - a) points outwards.
            Vector3 face = Vector3::Cross(b - a, c - a);
            // The cross product's length is twice the face area, so adding it unnormalised does
            // the weighting: a right angle with legs of 1 adds length 1, one with legs of 2 adds
            // 4.
            for (int k = 0; k < 3; ++k) n[sm[i + k]] += face;
        }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.clear();
    bounds_ = Bounds();
    primitive_ = false;
    Touch();
}

// Reading bypasses the setters' checks and bounds are not stored, so a mesh that was read relies
// on OnLoaded to become consistent.
void Mesh::Fields(FieldVisitor& f) {
    f("vertices", vertices_);
    f("normals", normals_);
    f("uv", uv_);
    f("colors", colors_);
    f("subMeshes", subMeshes_);
    if (f.IsReading()) Touch();
}

void Mesh::OnLoaded() {
    // Authored data is checked once here; bad lists are dropped with a clear error.
    auto drop = [&](const char* what) { Debug::LogError("Mesh '" + path() + "': " + what); };
    if (!normals_.empty() && normals_.size() != vertices_.size()) {
        drop("normals do not match the vertices; recalculated");
        normals_.clear();
    }
    if (!uv_.empty() && uv_.size() != vertices_.size()) {
        drop("uv does not match the vertices; dropped");
        uv_.clear();
    }
    if (!colors_.empty() && colors_.size() != vertices_.size()) {
        drop("colors do not match the vertices; dropped");
        colors_.clear();
    }
    // Bad sub-meshes are emptied rather than removed, so the later ones keep their index and with
    // it their material.
    for (size_t i = 0; i < subMeshes_.size(); ++i)
        if (subMeshes_[i].size() % 3 != 0 || !IndicesFit(subMeshes_[i], vertices_.size())) {
            drop(("sub-mesh " + std::to_string(i) + " has bad indices; emptied").c_str());
            subMeshes_[i].clear();
        }
    // Comes after the index check, since it reads vertices through those indices. It also fills in
    // normals that were simply absent, without an error.
    if (normals_.empty()) RecalculateNormals();
    RecalculateBounds();
    Touch();
}

}  // namespace Engine
