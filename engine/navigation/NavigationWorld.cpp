/*
 * Builds a navigation mesh from scene geometry with Recast, turns it into a Detour mesh and
 * answers position, movement and path queries on it. BuildInto does the voxel work and keeps the
 * polygons in a Mesh; RebuildConnections makes the Detour data from those polygons and the
 * registered links, so a link change skips the voxel work. Queries fetch the mesh through Active,
 * which first swaps in the mesh waiting for a newly active scene and applies link changes. Builds,
 * swaps and rebuilds raise version, because polygon refs taken earlier no longer hold. Route works
 * in buffers shared through Impl, so calls must not overlap.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshModifierVolume.h"

#ifdef HH_NAV_WITH_PHYSICS
#include "engine/navigation/ColliderGeometrySource.h"
#endif

namespace Engine {

namespace {

// A path through more polygons is cut here and comes back as partial, since its last polygon is
// not the end polygon.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxStraight = 2048;
// Detour area ids: 0 is Recast's "no area", areas 0-15 are ids 1-16, and links with their own
// cost get ids from 17 up.
constexpr int kFirstCustomId = 1 + NavAreaTable::kMaxAreas;
// Detour has 64 area ids, so ids 17 to 63 leave room for 47 different pairs of area and link cost.
constexpr int kIdCount = DT_MAX_AREAS;
// Island and merge sizes in square metres, so they do not depend on the cell size.
constexpr float kMinRegionArea = 2.0f;
constexpr float kMergeRegionArea = 4.0f;
// In metres; divided by the cell size before Recast gets it, so 12 m is 120 cells at 0.1 m.
constexpr float kMaxEdgeLength = 12.0f;
// Grids larger than this are refused rather than eating the memory (a pointer per cell at least).
constexpr long long kMaxGridCells = 16LL * 1024 * 1024;
// The largest box a query may cover (Detour quantises the box, so no infinities).
constexpr float kMaxQueryExtent = 1.0e5f;

// Recast and Detour objects come from the libraries' own allocators, so each must go back through
// its matching free function; plain delete would be wrong. These deleters let unique_ptr do that
// on every early return of a build.
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Keeps Recast's error messages for the build error.
class BuildContext final : public rcContext {
public:
    // The true switches Recast's logging on; without it doLog would not be called and errors would
    // stay empty.
    BuildContext() : rcContext(true) {}
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, static_cast<size_t>(len));
    }
};

// Objects of a scene still being built are not active in hierarchy yet, so follow activeSelf.
template <class Fn>
void ForEachPresent(GameObject* go, const Fn& fn) {
    // An inactive object hides its whole subtree, so its children are not visited either.
    if (!go->IsAlive() || !go->activeSelf()) return;
    fn(go);
    for (Transform* child : go->transform()->Children()) ForEachPresent(child->gameObject(), fn);
}

template <class Fn>
void ForEachPresent(Scene& scene, const Fn& fn) {
    for (GameObject* root : scene.GetRootGameObjects()) ForEachPresent(root, fn);
}

inline void ToDt(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline Vector3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The nearest polygon point by straight-line distance. Detour's own findNearestPoly ranks points
// above a polygon by height less the climb, which would let a point 3 m over the floor pass a
// 2 m sample.
class NearestQuery final : public dtPolyQuery {
public:
    NearestQuery(const dtNavMeshQuery& q, const float* center) : q_(q) { dtVcopy(center_, center); }
    // Detour calls this with batches of polygons that overlap the query box and have already
    // passed the filter.
    void process(const dtMeshTile*, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            // Off-mesh links are polygons to Detour too, but there is no surface on them to stand
            // on.
            if (polys[i]->getType() != DT_POLYTYPE_GROUND) continue;
            float pt[3];
            bool over = false;
            if (dtStatusFailed(q_.closestPointOnPoly(refs[i], center_, pt, &over))) continue;
            float d = dtVdistSqr(center_, pt);
            if (d < bestDist) {
                bestDist = d;
                best = refs[i];
                dtVcopy(bestPoint, pt);
            }
        }
    }
    // 0 is never a valid polygon ref, so it means that nothing was found.
    dtPolyRef best = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDist = FLT_MAX;

private:
    const dtNavMeshQuery& q_;
    float center_[3];
};

// Monotone chain hull of points in the xz plane.
std::vector<Vector3> HullXZ(std::vector<Vector3> pts) {
    // The chain needs the points in order of x, then z; the two passes below walk this order
    // forwards and backwards.
    std::sort(pts.begin(), pts.end(), [](const Vector3& a, const Vector3& b) {
        return a.x < b.x || (a.x == b.x && a.z < b.z);
    });
    // Above 0 when o, a, b turn one way, below 0 when they turn the other, and 0 when they lie on
    // a line or two of them coincide.
    auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(pts.size() * 2);
    size_t k = 0;
    // First half of the hull. Popping at 0 as well drops repeated and collinear points: an upright
    // box gives 8 corners, but top and bottom coincide in xz, so 4 points remain.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Second half, back to the first point. The limit t keeps this pass from popping points of the
    // first half.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The walk ends on the point it started from, so the last entry is a repeat. Points all on one
    // line leave fewer than 3 entries, which the caller treats as no area.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// A modifier volume as Recast takes it: a convex outline in xz with a height range. A tilted box
// therefore marks the upright prism around it, which is somewhat larger than the box.
struct Volume {
    std::vector<float> verts;  // hull, x y z each
    float hmin = 0, hmax = 0;
    unsigned char id = 0;
};

}  // namespace

// One built mesh: the Recast polygons (kept so links can be rebuilt cheaply) and the Detour mesh
// made from them with the links of the moment.
struct NavigationWorld::Mesh {
    // Compared by address to tell which scene the mesh belongs to; null when it was built from raw
    // triangles without a scene.
    Scene* scene = nullptr;
    NavMeshBuildSettings settings;
    // Null in the placeholder that OnSceneBuilt makes for a scene without a mesh; Active treats
    // that as no mesh.
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh;
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> nav;
    // Points into nav, so it is declared after it and thus destroyed before it.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    struct Connection {
        Ref<NavMeshLink> link;
        int area = 0;
    };
    // RebuildConnections gives Detour the index in this list as the link's user id, and LinkInfo
    // uses it to get back to the component.
    std::vector<Connection> connections;  // by off-mesh user id
    std::array<int, kIdCount> areaOfId{};    // -1: unused id
    std::array<float, kIdCount> costOfId{};  // < 0: the area's cost
};

struct NavigationWorld::Impl {
    // Not owned: a source must be removed before it is destroyed, as the next scene build calls
    // it.
    std::vector<INavGeometrySource*> sources;
    std::unique_ptr<INavGeometrySource> colliders;
    std::vector<Vector3> rawVertices;
    std::vector<int> rawIndices;
    std::unique_ptr<Mesh> current;
    std::unique_ptr<Mesh> pending;  // built for a scene that is not active yet
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshLink>> links;
    // Set when a link joins, leaves or changes; Active does the rebuild. With no mesh the flag
    // stays set until there is one.
    bool linksDirty = false;
    uint64_t version = 1;
    NavAreaTable areas;
    bool areasLoaded = false;
    // Used for builds without a scene, and reported by settings() while there is no mesh.
    NavMeshBuildSettings defaults;
    // Scratch space for Route, allocated once and overwritten by each call, so results have to be
    // copied out before the next one.
    std::vector<dtPolyRef> path = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> straight = std::vector<float>(kMaxStraight * 3);
    std::vector<unsigned char> straightFlags = std::vector<unsigned char>(kMaxStraight);
    std::vector<dtPolyRef> straightRefs = std::vector<dtPolyRef>(kMaxStraight);

    void MakeFilter(const Mesh& m, int areaMask, dtQueryFilter& f) const {
        // Each polygon carries one flag bit, 1 << area, and passes when that bit is in the mask:
        // mask 5 admits areas 0 and 2, and -1 admits all 16. A polygon with flags 0 passes no
        // mask.
        f.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
        f.setExcludeFlags(0);
        for (int id = 1; id < kIdCount; ++id) {
            int area = m.areaOfId[static_cast<size_t>(id)];
            if (area < 0) continue;
            float c = m.costOfId[static_cast<size_t>(id)];
            // A link's own cost wins, and 0 counts as one. The area's cost is read from the table
            // at each query, so changing it needs no rebuild.
            f.setAreaCost(id, c >= 0 ? c : areas.Cost(area));
        }
    }

    // Finds the mesh point nearest p among the polygons that touch the box. The point itself can
    // lie outside the box, because a polygon only has to overlap it, so a caller with a strict
    // limit must check distance. On failure out and distance are untouched.
    static bool LocateIn(const Mesh& m, const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                         NavLocation& out, float* distance = nullptr) {
        if (!Finite(p) || !Finite(halfExtents)) return false;
        float center[3];
        ToDt(p, center);
        // Detour walks every tile cell the box covers, so the box is cut to the mesh first.
        float boxCenter[3], ext[3];
        const float half[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
        for (int i = 0; i < 3; ++i) {
            // Overlap of the box with the mesh bounds plus 1 m, axis by axis. For a mesh from 0 to
            // 10, a centre at 100 and a half extent of 500, lo is -1 and hi is 11, giving centre 5
            // and extent 6. If lo passes hi, the box misses the mesh.
            float h = std::clamp(half[i], 0.0f, kMaxQueryExtent);
            float lo = std::max(center[i] - h, m.pmesh->bmin[i] - 1.0f);
            float hi = std::min(center[i] + h, m.pmesh->bmax[i] + 1.0f);
            if (lo > hi) return false;
            boxCenter[i] = (lo + hi) * 0.5f;
            ext[i] = (hi - lo) * 0.5f;
        }
        // Distances are measured from the point asked for, not from the centre of the cut box,
        // which may have moved.
        NearestQuery q(*m.query, center);
        if (dtStatusFailed(m.query->queryPolygons(boxCenter, ext, &filter, &q)) || !q.best) return false;
        out.ref = q.best;
        out.position = FromDt(q.bestPoint);
        if (distance) *distance = std::sqrt(q.bestDist);
        return true;
    }
};

NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {
#ifdef HH_NAV_WITH_PHYSICS
    impl_->colliders = std::make_unique<ColliderGeometrySource>();
#endif
}

// Defined here because destroying the unique_ptr needs the complete Impl, which only this source
// file has.
NavigationWorld::~NavigationWorld() = default;

NavigationWorld* NavigationWorld::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->GetModule<NavigationWorld>() : nullptr;
}

// ---------------------------------------------------------------- areas

void NavigationWorld::LoadAreasOnce() {
    if (impl_->areasLoaded) return;
    // Set before loading, so a missing or broken file is reported once and not on each later call.
    impl_->areasLoaded = true;
    std::string path = Resources::FullPath("settings/navigation.json");
    // With an error code exists does not throw; a path that cannot be checked counts as not found.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Debug::LogWarning("Navigation: " + path + " not found; only the built-in areas are named");
        return;
    }
    std::string error;
    if (!impl_->areas.LoadFile(path, &error)) {
        if (auto* rt = Runtime::Current()) rt->ReportLoadError("Navigation areas: " + error);
        else Debug::LogError("Navigation areas: " + error);
    }
}

NavAreaTable& NavigationWorld::areas() {
    LoadAreasOnce();
    return impl_->areas;
}

// ---------------------------------------------------------------- building

void NavigationWorld::AddGeometrySource(INavGeometrySource* source) {
    // A source added twice would put its triangles into the build twice.
    if (source && std::find(impl_->sources.begin(), impl_->sources.end(), source) == impl_->sources.end())
        impl_->sources.push_back(source);
}

void NavigationWorld::RemoveGeometrySource(INavGeometrySource* source) {
    impl_->sources.erase(std::remove(impl_->sources.begin(), impl_->sources.end(), source), impl_->sources.end());
}

// The indices count from this call's own vertices and are shifted past those already stored: with
// 10 stored, index 2 becomes 12. A bad index is stored as -1 and not dropped, because dropping it
// would shift the groups of three after it.
void NavigationWorld::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    int base = static_cast<int>(impl_->rawVertices.size());
    impl_->rawVertices.insert(impl_->rawVertices.end(), vertices.begin(), vertices.end());
    const int count = static_cast<int>(vertices.size());
    // An index outside this call's vertices stays bad (the build leaves its triangle out).
    for (int i : indices) impl_->rawIndices.push_back(i < 0 || i >= count ? -1 : i + base);
}

// Affects only later builds; the mesh in use stays.
void NavigationWorld::ClearTriangles() {
    impl_->rawVertices.clear();
    impl_->rawIndices.clear();
}

const NavMeshBuildSettings& NavigationWorld::settings() const {
    if (impl_->current) return impl_->current->settings;
    return impl_->defaults;
}

// Without an active scene the mesh is made from the raw triangles alone.
bool NavigationWorld::Build() {
    Runtime* rt = Runtime::Current();
    Scene* scene = rt ? rt->ActiveScene() : nullptr;
    if (scene) return Build(*scene);
    std::unique_ptr<Mesh> m;
    bool ok = BuildInto(nullptr, m);
    // Replaced even when the build failed: m is null then, and queries find no mesh rather than an
    // outdated one.
    impl_->current = std::move(m);
    impl_->version++;
    return ok;
}

bool NavigationWorld::Build(Scene& scene) {
    std::unique_ptr<Mesh> m;
    bool ok = BuildInto(&scene, m);
    impl_->current = std::move(m);
    // A mesh still waiting for the same scene is older than this one and would replace it at the
    // next Active call.
    if (impl_->pending && impl_->pending->scene == &scene) impl_->pending.reset();
    // A successful build has already raised the version in RebuildConnections; this covers the
    // failed build, which removes the mesh.
    impl_->version++;
    return ok;
}

void NavigationWorld::OnSceneBuilt(Scene& scene) {
    // The scene's objects wake once it becomes the active scene; the mesh takes over then.
    std::unique_ptr<Mesh> m;
    // The result is not needed, as a failed build leaves m null.
    BuildInto(&scene, m);
    if (!m) {
        m = std::make_unique<Mesh>();  // no mesh for this scene: an empty one replaces the old
        m->scene = &scene;
    }
    impl_->pending = std::move(m);
}

// The scene's meshes must go with it: they know it only by address, and a later scene could get
// the same one.
void NavigationWorld::OnSceneUnloaded(Scene& scene) {
    if (impl_->current && impl_->current->scene == &scene) {
        impl_->current.reset();
        impl_->version++;
    }
    if (impl_->pending && impl_->pending->scene == &scene) impl_->pending.reset();
}

void NavigationWorld::OnShutdown() {
    impl_->agents.clear();
    impl_->links.clear();
    impl_->current.reset();
    impl_->pending.reset();
}

// Runs the whole pipeline from geometry to Detour mesh. Everything is built in locals and moved to
// out at the very end, so a failure at any stage leaves out null and the reason in
// lastBuildError_.
bool NavigationWorld::BuildInto(Scene* scene, std::unique_ptr<Mesh>& out) {
    out.reset();
    lastBuildError_.clear();
    LoadAreasOnce();
    // log is false where having no mesh is an ordinary result, such as a scene without floors, or
    // where the error was already logged.
    auto fail = [&](std::string why, bool log) {
        lastBuildError_ = std::move(why);
        if (log) Debug::LogError("Navigation mesh build" + std::string(scene ? " for scene '" + scene->name() + "'" : "") +
                                 ": " + lastBuildError_);
        return false;
    };

    NavMeshBuildSettings s = impl_->defaults;
    if (scene) {
        std::vector<std::string> problems;
        s = NavMeshBuildSettings::FromSceneJson(scene->settingsJson(), &problems);
        for (auto& p : problems) Debug::LogError("Navigation: " + p);
    }

    // Geometry: raw triangles first, then the sources.
    std::vector<Vector3> verts = impl_->rawVertices;
    // Copies, so that what the sources append does not stay among the raw triangles for the next
    // build.
    std::vector<int> indices = impl_->rawIndices;
    if (scene) {
        if (impl_->colliders) impl_->colliders->AppendGeometry(*scene, verts, indices);
        for (INavGeometrySource* src : impl_->sources) src->AppendGeometry(*scene, verts, indices);
    }
    std::vector<float> rcVerts;
    rcVerts.reserve(verts.size() * 3);
    for (const Vector3& v : verts) {
        rcVerts.push_back(v.x);
        rcVerts.push_back(v.y);
        rcVerts.push_back(v.z);
    }
    // Walkable by slope, whichever way the face is wound.
    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    // A face is walkable when the upward part of its unit normal exceeds this cosine. At 45
    // degrees the limit is about 0.707: a floor has 1 and passes, a 60 degree ramp has 0.5 and
    // fails.
    const float walkableCos = std::cos(s.agentSlope * Mathf::Deg2Rad);
    int badTriangles = 0;
    const int nv = static_cast<int>(verts.size());
    // Stops before an incomplete last triangle, which is counted as one bad triangle in the
    // message below.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv ||
            !Finite(verts[static_cast<size_t>(a)]) || !Finite(verts[static_cast<size_t>(b)]) ||
            !Finite(verts[static_cast<size_t>(c)])) {
            ++badTriangles;
            continue;
        }
        Vector3 n = Vector3::Cross(verts[static_cast<size_t>(b)] - verts[static_cast<size_t>(a)],
                                   verts[static_cast<size_t>(c)] - verts[static_cast<size_t>(a)]);
        float len = n.magnitude();
        // Triangles too steep to walk are kept as well, since they still take up space as walls.
        // tris and triAreas stay in step, three indices to one area id.
        tris.insert(tris.end(), {a, b, c});
        // Length 0 is a triangle without area; testing it first avoids a division by zero. Id 1 is
        // area 0, which volumes may change later.
        triAreas.push_back(len > 0 && std::fabs(n.y) / len > walkableCos ? 1 : RC_NULL_AREA);
    }
    if (badTriangles > 0 || indices.size() % 3 != 0)
        Debug::LogError("Navigation: " + std::to_string(badTriangles + (indices.size() % 3 != 0 ? 1 : 0)) +
                        " triangle(s) with bad indices or coordinates left out");
    if (tris.empty()) return fail("no static walkable geometry", false);

    // Area volumes.
    std::vector<Volume> volumes;
    if (scene) {
        ForEachPresent(*scene, [&](GameObject* go) {
            for (auto* v : go->GetComponents<NavMeshModifierVolume>()) {
                if (!v->enabled()) continue;
                int area = v->area();
                if (area < 0 || area >= NavAreaTable::kMaxAreas) {
                    Debug::LogError("NavMeshModifierVolume on '" + go->name() + "': area " + std::to_string(area) +
                                    " is not 0-15; left out");
                    continue;
                }
                Vector3 half = v->size() * 0.5f;
                std::vector<Vector3> corners;
                Volume vol;
                vol.hmin = FLT_MAX;
                vol.hmax = -FLT_MAX;
                for (int k = 0; k < 8; ++k) {
                    // The three low bits of k pick the sign on each axis, so k = 5 is +x, -y, +z
                    // and the loop visits all 8 corners.
                    Vector3 local = v->center() + Vector3((k & 1) ? half.x : -half.x, (k & 2) ? half.y : -half.y,
                                                          (k & 4) ? half.z : -half.z);
                    Vector3 w = go->transform()->TransformPoint(local);
                    // Through the transform, so the object's rotation and scale shape the volume
                    // too.
                    corners.push_back(w);
                    vol.hmin = std::min(vol.hmin, w.y);
                    vol.hmax = std::max(vol.hmax, w.y);
                }
                std::vector<Vector3> hull = HullXZ(corners);
                // A volume with no extent seen from above covers no cells.
                if (hull.size() < 3) continue;
                for (const Vector3& h : hull) vol.verts.insert(vol.verts.end(), {h.x, h.y, h.z});
                // Ids are the area plus one, because 0 is Recast's null area: area 3 becomes 4,
                // and the not-walkable area becomes null.
                vol.id = area == NavAreaTable::kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
                // The volumes are applied in this order. Where two overlap the later area wins,
                // but a surface already cut out stays out.
                volumes.push_back(std::move(vol));
            }
        });
    }

    rcConfig cfg;
    // Leaves the fields not set below at 0, such as the tile and border sizes of a mesh made in
    // one piece.
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast counts in cells, and the rounding is on the cautious side: height and radius up,
    // climb down. The defaults give 1.8 / 0.05 = 36 cells high, 0.4 / 0.05 = 8 of climb and 0.3 /
    // 0.1 = 3 of radius. Recast needs a height of at least 3.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Square metres to cells: 2 square metres at a cell size of 0.1 are 200 cells, and the merge
    // size of 4 gives 400.
    cfg.minRegionArea = static_cast<int>(std::ceil(kMinRegionArea / (cfg.cs * cfg.cs)));
    cfg.mergeRegionArea = static_cast<int>(std::ceil(kMergeRegionArea / (cfg.cs * cfg.cs)));
    // Detour's polygons have a fixed vertex limit, and it refuses mesh data made with a larger
    // one.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The detail mesh samples heights every 6 cells, 0.6 m at the default size, and aims to stay
    // within one cell height of the surface.
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // Bounds of the triangles kept (a bad vertex must not stretch the grid).
    rcVcopy(cfg.bmin, &rcVerts[static_cast<size_t>(tris[0]) * 3]);
    rcVcopy(cfg.bmax, cfg.bmin);
    for (int i : tris) {
        rcVmin(cfg.bmin, &rcVerts[static_cast<size_t>(i) * 3]);
        rcVmax(cfg.bmax, &rcVerts[static_cast<size_t>(i) * 3]);
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Multiplied as long long, since width times height can overflow an int. The limit equals 4096
    // x 4096 cells, a square of about 410 m at 0.1 m cells.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells)
        return fail("the geometry spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                        " cells; raise cellSize",
                    true);

    BuildContext ctx;
    // From here each Recast stage works on the result of the one before, so the order is fixed.
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield: " + ctx.errors, true);
    if (!rcRasterizeTriangles(&ctx, rcVerts.data(), nv, tris.data(), triAreas.data(),
                              static_cast<int>(triAreas.size()), *solid, cfg.walkableClimb))
        return fail("rasterising: " + ctx.errors, true);
    // The order counts: the first filter makes low obstacles such as kerbs walkable again, then
    // the other two take away ledges and places without enough headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("compact heightfield: " + ctx.errors, true);
    // The compact heightfield holds all that the later stages read, so this memory is released
    // early.
    solid.reset();
    // Volumes before erosion, so that a "Not Walkable" volume keeps agents a radius away like a wall.
    for (const Volume& v : volumes)
        rcMarkConvexPolyArea(&ctx, v.verts.data(), static_cast<int>(v.verts.size() / 3), v.hmin, v.hmax, v.id, *chf);
    // Shrinks the walkable area by the agent's radius, so that an agent's centre anywhere on the
    // mesh keeps its body clear of walls. Radius 0 has nothing to shrink.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return fail("erosion: " + ctx.errors, true);
    // rcBuildRegions grows its regions from these distances, so this has to run first.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field: " + ctx.errors, true);
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("regions: " + ctx.errors, true);
    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("contours: " + ctx.errors, true);

    auto m = std::make_unique<Mesh>();
    m->scene = scene;
    m->settings = s;
    m->pmesh.reset(rcAllocPolyMesh());
    if (!m->pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *m->pmesh))
        return fail("polygons: " + ctx.errors, true);
    m->dmesh.reset(rcAllocPolyMeshDetail());
    // Reads heights from the compact heightfield again, which therefore has to live until here.
    if (!m->dmesh || !rcBuildPolyMeshDetail(&ctx, *m->pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                            *m->dmesh))
        return fail("detail mesh: " + ctx.errors, true);
    // Filtering or erosion can remove all of the surface, for instance when each ledge is narrower
    // than the agent.
    if (m->pmesh->npolys == 0) return fail("no walkable surface", false);
    // Detour's vertex indices are 16 bits wide and 0xffff is reserved.
    if (m->pmesh->nverts >= 0xffff) return fail("too many vertices for one mesh; raise cellSize", true);
    for (int i = 0; i < m->pmesh->npolys; ++i) {
        // Sets the flag bit the query filters test: id 1 gets bit 0 and id 4 gets 1 << 3 = 8. The
        // ids are corrected in place because each later link rebuild reads them from here.
        unsigned char id = m->pmesh->areas[i];
        if (id == RC_WALKABLE_AREA) id = m->pmesh->areas[i] = 1;
        m->pmesh->flags[i] = id >= 1 && id <= NavAreaTable::kMaxAreas ? static_cast<unsigned short>(1u << (id - 1)) : 0;
    }

    RebuildConnections(*m);
    if (!m->nav) return fail(lastBuildError_.empty() ? "Detour mesh" : lastBuildError_, false);
    // The links were read a moment ago, so no second rebuild is due.
    impl_->linksDirty = false;
    out = std::move(m);
    return true;
}

// Makes the Detour mesh and query from the kept polygons and the links enabled now. All results
// are moved into m at the end, so a failure leaves the previous Detour mesh and its connections
// working.
void NavigationWorld::RebuildConnections(Mesh& m) {
    if (!m.pmesh || !m.dmesh) return;
    const NavMeshBuildSettings& s = m.settings;
    std::vector<Mesh::Connection> connections;
    std::array<int, kIdCount> areaOfId;
    std::array<float, kIdCount> costOfId;
    areaOfId.fill(-1);
    costOfId.fill(-1.0f);
    // Ids 1 to 16 lead back to areas 0 to 15; their cost stays at -1, which means the area's own.
    for (int a = 0; a < NavAreaTable::kMaxAreas; ++a) areaOfId[static_cast<size_t>(a + 1)] = a;
    int nextId = kFirstCustomId;

    std::vector<float> verts, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> ids, dirs;
    std::vector<unsigned int> userIds;
    auto& links = impl_->links;
    // Links whose component is gone are dropped first, so get() below is not null.
    links.erase(std::remove_if(links.begin(), links.end(), [](const Ref<NavMeshLink>& l) { return !l; }), links.end());
    for (auto& ref : links) {
        NavMeshLink* l = ref.get();
        if (!l->isActiveAndEnabled()) continue;
        int area = l->area();
        if (area < 0 || area >= NavAreaTable::kMaxAreas) {
            Debug::LogError("NavMeshLink on '" + l->gameObject()->name() + "': area " + std::to_string(area) +
                            " is not 0-15; left out");
            continue;
        }
        // No connection is made for a not-walkable link, as for surface of that area.
        if (area == NavAreaTable::kNotWalkable) continue;
        int id = area + 1;
        // Detour keeps cost per area id, so a link with its own cost needs an id of its own. Links
        // with equal area and cost share one: cost 2 in area 0 takes 17, cost 5 takes 18, and a
        // third link with cost 2 gets 17 again.
        if (l->costModifier() >= 0) {
            int found = -1;
            for (int k = kFirstCustomId; k < nextId; ++k)
                if (areaOfId[static_cast<size_t>(k)] == area && costOfId[static_cast<size_t>(k)] == l->costModifier())
                    found = k;
            if (found < 0 && nextId < kIdCount) {
                found = nextId++;
                areaOfId[static_cast<size_t>(found)] = area;
                costOfId[static_cast<size_t>(found)] = l->costModifier();
            }
            if (found < 0)
                Debug::LogWarning("NavMeshLink on '" + l->gameObject()->name() +
                                  "': too many different link costs; the area's cost applies");
            else
                id = found;
        }
        Vector3 a = l->worldStart(), b = l->worldEnd();
        if (!Finite(a) || !Finite(b)) continue;
        // Six floats a link, start then end. These lists run in parallel, so each link accepted
        // must add to all of them. With the default settings and width 0 the radius becomes max(0,
        // 0.6, 0.2) = 0.6.
        verts.insert(verts.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        // Link ends lie a radius or so off the eroded mesh edge.
        radii.push_back(std::max({l->width() * 0.5f, s.agentRadius * 2.0f, s.cellSize * 2.0f}));
        // The flag follows the area even when the id is a custom one, so area masks treat such a
        // link like the rest of its area.
        flags.push_back(static_cast<unsigned short>(1u << area));
        ids.push_back(static_cast<unsigned char>(id));
        // 0 allows travel from start to end only.
        dirs.push_back(l->bidirectional() ? DT_OFFMESH_CON_BIDIR : 0);
        userIds.push_back(static_cast<unsigned int>(connections.size()));
        connections.push_back({ref, area});
    }

    const rcPolyMesh& pm = *m.pmesh;
    const rcPolyMeshDetail& dm = *m.dmesh;
    dtNavMeshCreateParams params;
    // Zeroed so that the fields left out below, such as the tile position, are 0.
    std::memset(&params, 0, sizeof(params));
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = dm.meshes;
    params.detailVerts = dm.verts;
    params.detailVertsCount = dm.nverts;
    params.detailTris = dm.tris;
    params.detailTriCount = dm.ntris;
    params.offMeshConVerts = verts.data();
    params.offMeshConRad = radii.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = ids.data();
    params.offMeshConDir = dirs.data();
    params.offMeshConUserID = userIds.data();
    params.offMeshConCount = static_cast<int>(connections.size());
    // These three are in metres, unlike the cell counts given to Recast.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = pm.cs;
    params.ch = pm.ch;
    // Adds a bounding volume tree, which makes box queries such as those in LocateIn faster.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        lastBuildError_ = "Detour could not make the mesh data";
        Debug::LogError("Navigation: " + lastBuildError_);
        return;
    }
    std::unique_ptr<dtNavMesh, NavMeshDeleter> nav(dtAllocNavMesh());
    // With this flag the mesh owns data once init succeeds and frees it with the tile. After a
    // failure the buffer is still ours, hence the dtFree.
    if (!nav || dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        lastBuildError_ = "Detour could not load the mesh data";
        Debug::LogError("Navigation: " + lastBuildError_);
        return;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    // A search needs about a node for each polygon it visits, and running out ends it with a
    // partial path. 500 polygons and 3 links make 567, raised to 2048; 65535 is the most Detour
    // allows.
    int maxNodes = std::clamp(pm.npolys + static_cast<int>(connections.size()) + 64, 2048, 65535);
    if (!query || dtStatusFailed(query->init(nav.get(), maxNodes))) {
        lastBuildError_ = "Detour query could not start";
        Debug::LogError("Navigation: " + lastBuildError_);
        return;
    }
    m.query = std::move(query);  // the old query goes before the mesh it points into
    m.nav = std::move(nav);
    m.connections = std::move(connections);
    m.areaOfId = areaOfId;
    m.costOfId = costOfId;
    // The new mesh invalidates polygon refs and link ids obtained from the old one.
    impl_->version++;
}

// The one way queries reach the mesh. Calling it can replace the mesh, so pointers and refs from
// before the call may be out of date. Returns null when there is nothing to query.
NavigationWorld::Mesh* NavigationWorld::Active() {
    Runtime* rt = Runtime::Current();
    // The waiting mesh takes over at the first call after its scene has become the active one.
    if (impl_->pending && rt && impl_->pending->scene == rt->ActiveScene()) {
        impl_->current = std::move(impl_->pending);
        impl_->version++;
        impl_->linksDirty = true;  // links of the new scene joined while it was pending, or will
    }
    Mesh* m = impl_->current.get();
    if (!m || !m->pmesh) return nullptr;
    if (impl_->linksDirty) {
        // Cleared before the rebuild, so that a failing one is not tried again by each query.
        impl_->linksDirty = false;
        RebuildConnections(*m);
    }
    return m->nav ? m : nullptr;
}

bool NavigationWorld::HasMesh() { return Active() != nullptr; }

int NavigationWorld::PolygonCount() {
    Mesh* m = Active();
    return m ? m->pmesh->npolys : 0;
}

// The pointer is good only until the next build, swap or link rebuild; fetch it again rather than
// keep it.
const dtNavMesh* NavigationWorld::DetourNavMesh() {
    Mesh* m = Active();
    return m ? m->nav.get() : nullptr;
}

uint64_t NavigationWorld::MeshVersion() {
    Active();  // a pending swap or a link rebuild bumps the version
    return impl_->version;
}

// ---------------------------------------------------------------- agents and links

void NavigationWorld::RegisterAgent(NavMeshAgent* a) {
    // Registering again is harmless: an agent listed twice would be stepped twice a frame.
    for (auto& r : impl_->agents)
        if (r.get() == a) return;
    impl_->agents.emplace_back(a);
}

void NavigationWorld::UnregisterAgent(NavMeshAgent* a) {
    auto& v = impl_->agents;
    // Sweeps out entries whose agent is gone at the same time.
    v.erase(std::remove_if(v.begin(), v.end(), [a](const Ref<NavMeshAgent>& r) { return !r || r.get() == a; }),
            v.end());
}

void NavigationWorld::RegisterLink(NavMeshLink* l) {
    for (auto& r : impl_->links)
        if (r.get() == l) return;
    impl_->links.emplace_back(l);
    // Only marked here, so a scene that enables many links pays for one rebuild at the next query.
    impl_->linksDirty = true;
}

void NavigationWorld::UnregisterLink(NavMeshLink* l) {
    auto& v = impl_->links;
    v.erase(std::remove_if(v.begin(), v.end(), [l](const Ref<NavMeshLink>& r) { return !r || r.get() == l; }),
            v.end());
    impl_->linksDirty = true;
}

void NavigationWorld::LinkChanged(NavMeshLink*) { impl_->linksDirty = true; }

void NavigationWorld::OnAgents(float dt) {
    if (dt <= 0) return;  // time scale 0: agents stand still
    // A copy, because a step may enable or disable agents and so change the list during the loop.
    // For the same reason each agent is checked again just before its step.
    auto snapshot = impl_->agents;
    for (auto& r : snapshot) {
        NavMeshAgent* a = r.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        Runtime::Guard("NavMeshAgent", a, [a, dt] { a->Step(dt); });
    }
}

// ---------------------------------------------------------------- queries

Vector3 NavigationWorld::QueryExtents() const {
    // How far a point may be from the mesh and still count as near it. The defaults give 1 m to
    // each side and 1.8 m up and down; small agents still get 1 m.
    const NavMeshBuildSettings& s = settings();
    float h = std::max(1.0f, s.agentRadius * 2.0f);
    return {h, std::max(1.0f, s.agentHeight), h};
}

bool NavigationWorld::Locate(const Vector3& p, const Vector3& halfExtents, int areaMask, NavLocation& out) {
    Mesh* m = Active();
    if (!m) return false;
    dtQueryFilter filter;
    impl_->MakeFilter(*m, areaMask, filter);
    return Impl::LocateIn(*m, p, halfExtents, filter, out);
}

// Slides from at towards to along the surface, stopping or gliding at edges and at areas outside
// the mask. On false at is unchanged.
bool NavigationWorld::MoveAlong(NavLocation& at, const Vector3& to, int areaMask) {
    Mesh* m = Active();
    // A ref from before a rebuild may no longer name a polygon; the caller then has to locate the
    // point again.
    if (!m || !Finite(to) || !m->nav->isValidPolyRef(static_cast<dtPolyRef>(at.ref))) return false;
    dtQueryFilter filter;
    impl_->MakeFilter(*m, areaMask, filter);
    float start[3], end[3], result[3];
    ToDt(at.position, start);
    ToDt(to, end);
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusFailed(m->query->moveAlongSurface(static_cast<dtPolyRef>(at.ref), start, end, &filter, result, visited,
                                                  &nvisited, 16)) ||
        nvisited == 0)
        return false;
    // The last polygon visited is the one the result lies in.
    dtPolyRef ref = visited[nvisited - 1];
    float onPoly[3];
    // moveAlongSurface works in the plane and does not fit the height to the surface, so y is
    // taken from the polygon.
    if (dtStatusSucceed(m->query->closestPointOnPoly(ref, result, onPoly, nullptr))) result[1] = onPoly[1];
    at.ref = ref;
    at.position = FromDt(result);
    return true;
}

// Plans in two passes: findPath picks the polygons, then findStraightPath pulls the route tight
// into corners. Both ends are first moved to the nearest mesh point that the mask allows, and if
// either has none there is no route. On false the corners are empty and the status is invalid.
bool NavigationWorld::Route(const Vector3& from, const Vector3& to, int areaMask, NavRoute& out) {
    out.corners.clear();
    out.status = NavMeshPathStatus::PathInvalid;
    Mesh* m = Active();
    if (!m) return false;
    dtQueryFilter filter;
    impl_->MakeFilter(*m, areaMask, filter);
    Vector3 ext = QueryExtents();
    NavLocation start, end;
    if (!Impl::LocateIn(*m, from, ext, filter, start) || !Impl::LocateIn(*m, to, ext, filter, end)) return false;
    // The target as moved to the mesh, kept even when the path turns out partial and ends
    // elsewhere.
    out.target = end.position;

    float spos[3], epos[3];
    ToDt(start.position, spos);
    ToDt(end.position, epos);
    int npolys = 0;
    dtPolyRef* polys = impl_->path.data();
    dtStatus st = m->query->findPath(static_cast<dtPolyRef>(start.ref), static_cast<dtPolyRef>(end.ref), spos, epos,
                                     &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // Detour flags a search that did not reach the end, but a path cut by the buffer size shows
    // only in its last polygon, so both are checked.
    bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[npolys - 1] != static_cast<dtPolyRef>(end.ref);
    if (partial) {
        // The reachable point nearest the target.
        float closest[3];
        if (dtStatusSucceed(m->query->closestPointOnPoly(polys[npolys - 1], epos, closest, nullptr)))
            dtVcopy(epos, closest);
    }
    int n = 0;
    st = m->query->findStraightPath(spos, epos, polys, npolys, impl_->straight.data(), impl_->straightFlags.data(),
                                    impl_->straightRefs.data(), &n, kMaxStraight, 0);
    if (dtStatusFailed(st) || n == 0) return false;
    // The route has more corners than fit, so it stops short of the target.
    if (dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) partial = true;
    out.corners.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        NavCorner& c = out.corners[static_cast<size_t>(i)];
        c.position = FromDt(&impl_->straight[static_cast<size_t>(i) * 3]);
        c.polyRef = impl_->straightRefs[static_cast<size_t>(i)];
        c.linkId = -1;
        // The flag marks the corner where a link begins, and the ref there is the link's own
        // polygon. The last corner can have ref 0, which is not looked up.
        if ((impl_->straightFlags[static_cast<size_t>(i)] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && c.polyRef) {
            if (const dtOffMeshConnection* con = m->nav->getOffMeshConnectionByRef(static_cast<dtPolyRef>(c.polyRef)))
                c.linkId = static_cast<int>(con->userId);
        }
    }
    out.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Gives the real area for links with a custom cost id too, and -1 for a ref that is no longer
// valid.
int NavigationWorld::AreaOf(uint64_t ref) {
    Mesh* m = Active();
    if (!m) return -1;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(m->nav->getTileAndPolyByRef(static_cast<dtPolyRef>(ref), &tile, &poly))) return -1;
    return m->areaOfId[poly->getArea()];
}

// The average slope of the polygon, without the finer heights of the detail mesh. Falls back to
// straight up for links, stale refs and polygons without area.
Vector3 NavigationWorld::NormalOf(uint64_t ref) {
    Mesh* m = Active();
    if (!m) return Vector3::up;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(m->nav->getTileAndPolyByRef(static_cast<dtPolyRef>(ref), &tile, &poly)) ||
        poly->getType() != DT_POLYTYPE_GROUND)
        return Vector3::up;
    // Newell's normal of the polygon, turned up.
    Vector3 n;
    // Sums over the edges, the last one wrapping to the first vertex. A flat 1 m square sums to 2
    // or -2 in y and 0 elsewhere, depending on its winding; the flip below makes it point up
    // either way.
    for (int i = 0; i < poly->vertCount; ++i) {
        Vector3 a = FromDt(&tile->verts[poly->verts[i] * 3]);
        Vector3 b = FromDt(&tile->verts[poly->verts[(i + 1) % poly->vertCount] * 3]);
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    if (n.y < 0) n = -n;
    Vector3 unit = n.normalized();
    return unit == Vector3::zero ? Vector3::up : unit;
}

// A link id is an index into the connections of one rebuild, so it must come from a route planned
// on the mesh now in use.
bool NavigationWorld::LinkInfo(int linkId, OffMeshLinkData& out) {
    Mesh* m = Active();
    if (!m || linkId < 0 || linkId >= static_cast<int>(m->connections.size())) return false;
    const auto& c = m->connections[static_cast<size_t>(linkId)];
    out.owner = c.link;
    out.area = c.area;
    return true;
}

bool NavigationWorld::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    Mesh* m = Active();
    // Written as a negated test so that NaN is refused along with negative distances.
    if (!m || !Finite(point) || !(maxDistance >= 0)) return false;
    dtQueryFilter filter;
    impl_->MakeFilter(*m, areaMask, filter);
    // An infinite maxDistance is allowed and cut here, because LocateIn refuses extents that are
    // not finite.
    float r = std::min(maxDistance, kMaxQueryExtent);
    NavLocation loc;
    float d = 0;
    // The search box reaches further than the sphere asked for: with maxDistance 2, a point 1.9
    // off in both x and z is in the box but about 2.69 away. As the nearest point was found,
    // nothing closer is missed by refusing it.
    if (!Impl::LocateIn(*m, point, {r, r, r}, filter, loc, &d) || d > maxDistance) return false;
    hit.position = loc.position;
    hit.normal = NormalOf(loc.ref);
    hit.distance = d;
    int area = AreaOf(loc.ref);
    // The area as a mask bit, so area 3 gives 8 and can be tested against an areaMask directly.
    hit.mask = area >= 0 ? (1 << area) : 0;
    hit.hit = true;
    return true;
}

// Route for callers that want only the points: polygon refs and link ids are dropped. The path is
// cleared first, so a failure does not leave the corners of an earlier one.
bool NavigationWorld::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavRoute r;
    if (!Route(from, to, areaMask, r)) return false;
    path.corners_.reserve(r.corners.size());
    for (const NavCorner& c : r.corners) path.corners_.push_back(c.position);
    path.status_ = r.status;
    return true;
}

}  // namespace Engine
