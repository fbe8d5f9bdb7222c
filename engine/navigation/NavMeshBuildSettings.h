#pragma once
// How the mesh is built: the agent it is built for and the voxel size. Read from the scene's
// settings record, member "navigation".
#include <string>
#include <vector>

namespace Engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;   // highest step walked up or down
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.1f;
    float cellHeight = 0.05f;

    // The scene's settings JSON text (may be empty). Values missing keep their defaults; values
    // out of range keep them too and are reported in problems.
    static NavMeshBuildSettings FromSceneJson(const std::string& settingsJson, std::vector<std::string>* problems);
};

}  // namespace Engine
