/*
 * Checks what AssembleModules puts into a Runtime for the default set and for
 * ModuleSet::BackendOnly(), and what an EngineHarness ends up with. Each test starts from a fresh
 * runtime and reads the outcome back through GetModule, the module list and the pointers in the
 * context. Calling AssembleModules again on a filled runtime must leave its modules as they are.
 */
#include <gtest/gtest.h>

#include "engine/app/AppSystem.h"
#include "engine/app/ModuleSet.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/UiWorld.h"

using namespace Engine;

namespace {

// Walks the whole module list, since a single pointer from GetModule could not reveal a duplicate.
// The cast also counts classes derived from T.
template <class T>
int CountOf(Runtime& rt) {
    int n = 0;
    for (auto& m : rt.Modules()) n += dynamic_cast<T*>(m.get()) != nullptr;
    return n;
}

TEST(ModuleSet, TheGameSetHasEveryModuleOnceAndItsServicesInTheContext) {
    Runtime rt;
    ModuleSet set;
    set.audioOptions.output = AudioOptions::Output::Silent;
    set.width = 640;
    set.height = 360;
    AssembleModules(rt, std::move(set));
    // The set has been moved from, so the sizes are compared with literals.
    EXPECT_EQ(rt.GetModule<RenderWorld>()->screenWidth(), 640);
    EXPECT_EQ(rt.GetModule<RenderWorld>()->screenHeight(), 360);
    AssembleModules(rt, ModuleSet::BackendOnly());  // the back end's own call adds nothing twice
    EXPECT_EQ(CountOf<RenderWorld>(rt), 1);
    EXPECT_EQ(CountOf<InputSystem>(rt), 1);
    EXPECT_EQ(CountOf<AppSystem>(rt), 1);
    EXPECT_EQ(CountOf<PhysicsWorld>(rt), 1);
    EXPECT_EQ(CountOf<NavigationWorld>(rt), 1);
    EXPECT_EQ(CountOf<AudioWorld>(rt), 1);
    EXPECT_EQ(CountOf<UiWorld>(rt), 1);
    EXPECT_NE(rt.context().network, nullptr);
    // The context and the static accessor must hand out the same object, not two instances.
    EXPECT_EQ(rt.context().network, WebRequestSystem::Current());
    EXPECT_NE(rt.context().services, nullptr);
    EXPECT_EQ(rt.context().services, Services::Current());
}

TEST(ModuleSet, TheBackEndsAddOnlyWhatTheyCannotRunWithout) {
    Runtime rt;
    AssembleModules(rt, ModuleSet::BackendOnly());
    EXPECT_NE(rt.GetModule<RenderWorld>(), nullptr);
    EXPECT_NE(rt.GetModule<InputSystem>(), nullptr);
    EXPECT_NE(rt.GetModule<AppSystem>(), nullptr);
    // Physics and network stand for what the full set has and this one leaves out.
    EXPECT_EQ(rt.GetModule<PhysicsWorld>(), nullptr);
    EXPECT_EQ(rt.context().network, nullptr);
}

TEST(ModuleSet, TheHarnessGetsScriptedInputNetworkAndServicesFromIt) {
    Testing::EngineHarness h;
    EXPECT_NE(h.runtime().GetModule<InputSystem>(), nullptr);
    EXPECT_EQ(h.runtime().GetModule<RenderWorld>(), nullptr);
    EXPECT_EQ(h.runtime().context().store, &h.store());
    EXPECT_NE(h.runtime().context().network, nullptr);
    EXPECT_NE(h.runtime().context().services, nullptr);
}

}  // namespace
