#include <gtest/gtest.h>

#include "UI/Adapter/ComputerAdapter.h"
#include "engine/core/GameObject.h"
#include "engine/input/Cursor.h"
#include "engine/testing/EngineHarness.h"

namespace {
using namespace Engine;

// The mouse turns the view only while the cursor is captured; after Esc it is the desktop's.
TEST(ComputerAdapterTest, TheMouseLooksOnlyWhileTheCursorIsLocked) {
    Testing::EngineHarness h;
    auto* adapter = GameObject::Create("Adapter")->AddComponent<GameCore::UI::Adapter::ComputerAdapter>();
    struct Case {
        CursorLockMode lock;
        bool looks;
    } cases[] = {{CursorLockMode::Locked, true}, {CursorLockMode::None, false}, {CursorLockMode::Confined, false}};
    for (const Case& c : cases) {
        Cursor::set_lockState(c.lock);
        h.input().MoveMouse(Vector2(40, -20));
        h.Step();
        Vector2 r = adapter->GetRotateInput();
        EXPECT_EQ(r.x != 0 && r.y != 0, c.looks) << "lock state " << static_cast<int>(c.lock);
    }
}

}  // namespace
