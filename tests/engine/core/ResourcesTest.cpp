/*
 * Builds a runtime and loader twice in the same storage, with a changed data file between, and
 * checks that the second load returns the new value.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"

namespace {
using namespace Engine;

struct Number : Asset {
    int value = 0;
    void Fields(FieldVisitor& f) override { f("value", value); }
};

// Each runtime reads the authored data afresh, even one built where the last one stood.
TEST(Resources, ANewRuntimeAtTheOldAddressDoesNotSeeTheOldCache) {
    auto root = std::filesystem::temp_directory_path() / ("hh_resources_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    auto write = [&](int v) { std::ofstream(root / "n.json") << "{ \"value\": " << v << " }"; };
    RuntimeOptions o;
    o.assetsRoot = root.string();
    std::optional<Runtime> rt;
    std::optional<SceneLoader> loader;
    for (int v : {1, 2}) {
        write(v);
        // The loader was built on the runtime, so it goes first.
        loader.reset();
        rt.reset();
        rt.emplace(o);  // the same storage: the same address
        loader.emplace(*rt);
        loader->Install();
        auto n = Resources::Load<Number>("n.json");
        ASSERT_NE(n, nullptr);
        // On the second pass the file holds 2; a value of 1 would mean the first runtime's cached
        // asset was returned.
        EXPECT_EQ(n->value, v);
    }
    loader.reset();
    rt.reset();
    // These hooks are static and would outlast the local loader, so they are cleared for later
    // tests.
    Resources::SetRecordReader(nullptr);
    Resources::SetTemplateLoader(nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
