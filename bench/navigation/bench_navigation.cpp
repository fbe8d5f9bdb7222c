// An engine CalculatePath next to the bare Detour calls it stands for (findNearestPoly, findPath,
// findStraightPath) on the same house-sized mesh, so the engine's own overhead shows as the
// ratio between the pair.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"

namespace {

using namespace Engine;

struct Geometry {
    std::vector<Vector3> v;
    std::vector<int> i;
    void Box(const Vector3& lo, const Vector3& hi) {
        int b = static_cast<int>(v.size());
        for (int k = 0; k < 8; ++k) v.push_back({(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z});
        const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
        for (auto& f : faces) i.insert(i.end(), {b + f[0], b + f[1], b + f[2], b + f[0], b + f[2], b + f[3]});
    }
};

// A 20 x 14 m ground floor split into six rooms by 2.5 m walls with 1 m door gaps, furniture
// blocks in the rooms, and stairs up to a half-width gallery.
Geometry House() {
    Geometry g;
    g.Box({0, -0.2f, 0}, {20, 0, 14});
    const float h = 2.5f, t = 0.15f;
    // Outer walls.
    g.Box({0, 0, 0}, {20, h, t});
    g.Box({0, 0, 14 - t}, {20, h, 14});
    g.Box({0, 0, 0}, {t, h, 14});
    g.Box({20 - t, 0, 0}, {20, h, 14});
    // Inner walls along x at z = 7 with doors, and along z at x = 7 and 14 with doors.
    for (float x0 : {0.0f, 7.0f, 14.0f}) {
        g.Box({x0, 0, 7 - t / 2}, {x0 + 3, h, 7 + t / 2});
        g.Box({x0 + 4, 0, 7 - t / 2}, {x0 + 7, h, 7 + t / 2});
    }
    for (float x : {7.0f, 14.0f})
        for (float z0 : {0.0f, 7.0f}) {
            g.Box({x - t / 2, 0, z0}, {x + t / 2, h, z0 + 2.5f});
            g.Box({x - t / 2, 0, z0 + 3.5f}, {x + t / 2, h, z0 + 7});
        }
    // Furniture.
    const Vector3 blocks[][2] = {{{1, 0, 1}, {3, 0.5f, 2.6f}},      {{4.5f, 0, 4.5f}, {6.5f, 0.8f, 5.5f}},
                                 {{8, 0, 1}, {10, 1.0f, 2}},        {{11, 0, 4}, {12.5f, 2.0f, 6.5f}},
                                 {{15, 0, 1}, {17, 0.75f, 3}},      {{1, 0, 9}, {2.5f, 2.0f, 12}},
                                 {{9, 0, 10}, {12, 0.45f, 12}},     {{16, 0, 9}, {18.5f, 0.9f, 10.5f}}};
    for (auto& b : blocks) g.Box(b[0], b[1]);
    // Stairs along x in the last room, then a gallery at 2 m.
    for (int s = 0; s < 10; ++s) g.Box({15.0f + 0.3f * s, 0, 12}, {15.3f + 0.3f * s, 0.2f * (s + 1), 13.85f});
    g.Box({18, 1.8f, 8}, {19.85f, 2.0f, 13.85f});
    return g;
}

struct Fixture {
    ManualRealClock clock;
    std::unique_ptr<Runtime> rt;
    NavigationWorld* world = nullptr;
    dtNavMeshQuery* query = nullptr;
    Fixture() {
        rt = std::make_unique<Runtime>(RuntimeOptions{.assetsRoot = HH_SOURCE_DIR "/assets", .realClock = &clock});
        rt->AddModule(std::make_unique<NavigationWorld>());
        world = rt->GetModule<NavigationWorld>();
        Geometry g = House();
        world->AddTriangles(g.v, g.i);
        if (!world->Build()) throw std::runtime_error("navigation mesh build failed: " + world->LastBuildError());
        query = dtAllocNavMeshQuery();
        query->init(world->DetourNavMesh(), 4096);
    }
    ~Fixture() { dtFreeNavMeshQuery(query); }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

// From the first room's corner, through two doors, up the stairs to the gallery.
const Vector3 kFrom{1.5f, 0, 5.5f};
const Vector3 kTo{19, 2.0f, 9};

void BM_EngineCalculatePath(benchmark::State& state) {
    Fixture& f = Shared();
    NavMeshPath path;
    for (auto _ : state) {
        NavMesh::CalculatePath(kFrom, kTo, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    if (path.status() != NavMeshPathStatus::PathComplete) state.SkipWithError("the engine path is not complete");
    state.counters["corners"] = static_cast<double>(path.corners().size());
    state.counters["polys"] = f.world->PolygonCount();
}
BENCHMARK(BM_EngineCalculatePath);

void BM_DetourFindPath(benchmark::State& state) {
    Fixture& f = Shared();
    dtQueryFilter filter;
    const float ext[3] = {1, 1.8f, 1};
    const float from[3] = {kFrom.x, kFrom.y, kFrom.z}, to[3] = {kTo.x, kTo.y, kTo.z};
    std::vector<dtPolyRef> polys(4096), refs(2048);
    std::vector<float> straight(2048 * 3);
    std::vector<unsigned char> flags(2048);
    int corners = 0;
    for (auto _ : state) {
        dtPolyRef startRef = 0, endRef = 0;
        float spos[3], epos[3];
        f.query->findNearestPoly(from, ext, &filter, &startRef, spos);
        f.query->findNearestPoly(to, ext, &filter, &endRef, epos);
        int npolys = 0;
        f.query->findPath(startRef, endRef, spos, epos, &filter, polys.data(), &npolys, 4096);
        f.query->findStraightPath(spos, epos, polys.data(), npolys, straight.data(), flags.data(), refs.data(), &corners,
                                  2048, 0);
        benchmark::DoNotOptimize(straight.data());
    }
    state.counters["corners"] = corners;
}
BENCHMARK(BM_DetourFindPath);

}  // namespace
