#pragma once
// The navigation module: builds the mesh from a scene's static walkable geometry (Recast),
// answers path and position queries (Detour), keeps the off-mesh links and moves the agents.
// Recast/Detour stay behind this header; dtNavMesh is only named for tools and benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/INavGeometrySource.h"
#include "engine/navigation/NavAreaTable.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/OffMeshLinkData.h"

class dtNavMesh;

namespace Engine {

class NavMeshAgent;
class NavMeshLink;
class Scene;

// A corner of a route as agents follow it.
struct NavCorner {
    Vector3 position;
    uint64_t polyRef = 0;  // the polygon at this corner (the connection itself at a link start)
    int linkId = -1;       // >= 0: an off-mesh link starts here and the next corner is its far end
};

struct NavRoute {
    std::vector<NavCorner> corners;
    Vector3 target;  // the mesh point nearest the requested end
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

// A point on the mesh and the polygon it lies in.
struct NavLocation {
    uint64_t ref = 0;
    Vector3 position;
};

class NavigationWorld final : public EngineModule {
public:
    NavigationWorld();
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // The module of the current runtime, or null.
    static NavigationWorld* Current();

    const char* ModuleName() const override { return "navigation"; }
    void OnSceneBuilt(Scene& scene) override;
    void OnSceneUnloaded(Scene& scene) override;
    void OnAgents(float dt) override;
    void OnShutdown() override;

    // Building. Build() uses the active scene (or none: raw triangles and default settings only).
    // False when no mesh came out; the reason is in LastBuildError().
    bool Build();
    bool Build(Scene& scene);
    void AddGeometrySource(INavGeometrySource* source);
    void RemoveGeometrySource(INavGeometrySource* source);
    // World-space triangles added to every later build, e.g. for tests and tools.
    void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    void ClearTriangles();
    bool HasMesh();
    int PolygonCount();
    const std::string& LastBuildError() const { return lastBuildError_; }
    const NavMeshBuildSettings& settings() const;

    // Area names and costs, read once from settings/navigation.json under the assets root.
    NavAreaTable& areas();

    // Queries (the NavMesh front forwards here).
    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask);
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);

    // The Detour mesh, links included, for tools and benchmarks; null without a mesh.
    const dtNavMesh* DetourNavMesh();

private:
    friend class NavMeshAgent;
    friend class NavMeshLink;
    struct Impl;
    struct Mesh;

    // Agents and links.
    void RegisterAgent(NavMeshAgent* a);
    void UnregisterAgent(NavMeshAgent* a);
    void RegisterLink(NavMeshLink* l);
    void UnregisterLink(NavMeshLink* l);
    void LinkChanged(NavMeshLink* l);
    // Bumped whenever polygon references change (a build, links rebuilt).
    uint64_t MeshVersion();
    // Nearest point (straight-line) within the box around p; false when none.
    bool Locate(const Vector3& p, const Vector3& halfExtents, int areaMask, NavLocation& out);
    // Half extents used to find the mesh near agents and path ends.
    Vector3 QueryExtents() const;
    // Moves along the surface from at towards to; at follows (position on the mesh, polygon).
    bool MoveAlong(NavLocation& at, const Vector3& to, int areaMask);
    bool Route(const Vector3& from, const Vector3& to, int areaMask, NavRoute& out);
    // Area index of a polygon (or connection), -1 when the reference is stale.
    int AreaOf(uint64_t ref);
    Vector3 NormalOf(uint64_t ref);
    bool LinkInfo(int linkId, OffMeshLinkData& out);

    Mesh* Active();
    bool BuildInto(Scene* scene, std::unique_ptr<Mesh>& out);
    void RebuildConnections(Mesh& m);
    void LoadAreasOnce();

    std::unique_ptr<Impl> impl_;
    std::string lastBuildError_;
};

}  // namespace Engine
