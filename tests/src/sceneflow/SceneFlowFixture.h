#pragma once
// The three scenes of the application on a headless engine: the authored loading and main-menu
// scenes, and a small stand-in match scene written into the test's own folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/CommonSystem/SceneChanger.h"
#include "PluginsRoot/StartUp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineHarness.h"

namespace SceneFlowTests {

// Scenes by path: the documents given as text, anything else from the assets folder.
inline void InstallScenes(Engine::Testing::EngineHarness& h, std::map<std::string, std::string> docs) {
    auto shared = std::make_shared<std::map<std::string, std::string>>(std::move(docs));
    h.runtime().SetSceneBuilder([&h, shared](const std::string& path, Engine::Scene& s) {
        if (auto it = shared->find(path); it != shared->end())
            h.loader().BuildSceneFromText(it->second, path, s);
        else
            h.loader().BuildScene(path, s);
    });
}

class SceneFlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InstallScenes(h,
                      {{"TestGame", R"({ "name": "Game", "objects": [ { "id": "marker", "name": "GameMarker" } ] })"}});
        h.SetBuildList(
            {{"Loading", "scenes/Loading.json"}, {"MainMenu", "scenes/MainMenu.json"}, {"Game", "TestGame"}});
        h.runtime().sceneLoaded.Add([this](Engine::Scene* s, Engine::LoadSceneMode) { loaded.push_back(s->name()); });
    }

    // Starts the application in the loading scene (no frame runs yet). With reportKit false the
    // online kit never reports its start-up.
    void StartApplication(bool reportKit) {
        h.runtime().LoadSceneNow(0);
        loaded.clear();
        auto* startUp = PluginsRoot::StartUp::Instance();
        ASSERT_NE(startUp, nullptr);
        startUp->reportCompletion = reportKit;
    }

    std::string Active() {
        Engine::Scene* s = Engine::SceneManager::GetActiveScene();
        return s ? s->name() : std::string();
    }

    // Runs frames until the named scene is active, at most maxFrames; false when it never was.
    bool StepUntilActive(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && Active() != name; ++i) h.Step();
        return Active() == name;
    }

    int CountObjectsNamed(const std::string& name) {
        int n = 0;
        h.runtime().ForEachObject([&](Engine::GameObject* go) {
            if (go->IsAlive() && go->name() == name) ++n;
        });
        return n;
    }

    Engine::Testing::EngineHarness h;
    std::vector<std::string> loaded;
};

}  // namespace SceneFlowTests
