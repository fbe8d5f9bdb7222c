// Each engine module links exactly the engine modules its sources include, modules are built in
// an order where every module comes after those it includes, and nothing in engine/ reaches the
// game (src/) or the executable (app/).
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Module {
    std::string name;
    std::set<std::string> links;
};

std::vector<Module> DeclaredModules() {
    std::vector<Module> out;
    std::ifstream in(HH_ENGINE_MODULES_FILE);
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        Module m;
        m.name = line.substr(0, colon);
        std::istringstream rest(line.substr(colon + 1));
        for (std::string dep; rest >> dep;) m.links.insert(dep);
        out.push_back(std::move(m));
    }
    return out;
}

struct Include {
    std::string file;
    int line;
    std::string target;  // the path inside the quotes
    bool optional;       // inside an "#if...HH_*" block
};

// Quoted includes of one file. Includes inside an "#if...HH_*" block are optional features a
// configure switch turns off (the module then does not link what they name).
std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex open(R"(^\s*#\s*if)");
    static const std::regex close(R"(^\s*#\s*endif)");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    std::vector<bool> optional;  // one per open conditional: does it test an HH_ switch
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        std::smatch m;
        if (std::regex_search(text, open))
            optional.push_back(text.find("HH_") != std::string::npos);
        else if (std::regex_search(text, close) && !optional.empty())
            optional.pop_back();
        else if (std::regex_search(text, m, include)) {
            bool skipped = false;
            for (bool o : optional) skipped = skipped || o;
            out.push_back({file.string(), n, m[1], skipped});
        }
    }
    return out;
}

std::vector<Include> IncludesUnder(const fs::path& dir) {
    std::vector<Include> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        auto inc = IncludesOf(e.path());
        out.insert(out.end(), inc.begin(), inc.end());
    }
    return out;
}

// "engine/core/Runtime.h" -> "core"; empty for paths outside engine/.
std::string ModuleOf(const std::string& include) {
    static const std::regex engine(R"(^engine/([a-z_]+)/)");
    std::smatch m;
    return std::regex_search(include, m, engine) ? m[1].str() : std::string();
}

const fs::path kEngine = fs::path(HH_SOURCE_DIR) / "engine";

TEST(Layering, EveryEngineFolderIsADeclaredModule) {
    auto modules = DeclaredModules();
    ASSERT_FALSE(modules.empty()) << "no module list at " << HH_ENGINE_MODULES_FILE;
    std::set<std::string> names;
    for (auto& m : modules) names.insert(m.name);
    for (const auto& e : fs::directory_iterator(kEngine))
        if (e.is_directory() && fs::exists(e.path() / "CMakeLists.txt"))
            EXPECT_TRUE(names.count(e.path().filename().string())) << e.path() << " is not built as a module";
}

TEST(Layering, ModulesLinkExactlyWhatTheyInclude) {
    for (const Module& m : DeclaredModules()) {
        std::map<std::string, Include> used;   // always included
        std::set<std::string> optionallyUsed;  // included by an optional feature
        for (const Include& inc : IncludesUnder(kEngine / m.name)) {
            std::string dep = ModuleOf(inc.target);
            if (dep.empty() || dep == m.name) continue;
            if (inc.optional)
                optionallyUsed.insert(dep);
            else
                used.emplace(dep, inc);
        }
        for (auto& [dep, inc] : used)
            EXPECT_TRUE(m.links.count(dep)) << "engine/" << m.name << " includes engine/" << dep << " (" << inc.file
                                            << ":" << inc.line << ") but does not link it";
        for (const std::string& dep : m.links)
            EXPECT_TRUE(used.count(dep) || optionallyUsed.count(dep))
                << "engine/" << m.name << " links engine/" << dep << " but includes nothing of it";
    }
}

TEST(Layering, ModulesAreBuiltAfterWhatTheyLink) {
    std::set<std::string> before;
    for (const Module& m : DeclaredModules()) {
        for (const std::string& dep : m.links)
            EXPECT_TRUE(before.count(dep))
                << "engine/" << m.name << " comes before engine/" << dep << " in engine/CMakeLists.txt";
        before.insert(m.name);
    }
}

TEST(Layering, EngineNeverIncludesTheGameOrTheApp) {
    for (const Include& inc : IncludesUnder(kEngine)) {
        bool outside = inc.target.rfind("src/", 0) == 0 || inc.target.rfind("app/", 0) == 0;
        EXPECT_FALSE(outside) << inc.file << ":" << inc.line << " includes " << inc.target;
    }
}

// The checks themselves: an include under a configure switch is marked optional, others are not.
TEST(Layering, IncludesUnderASwitchAreOptional) {
    fs::path file = fs::temp_directory_path() /
                    ("hh-layering-" + std::to_string(::getpid()) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cpp");
    {
        std::ofstream out(file);
        out << "#include \"engine/core/Runtime.h\"\n#ifdef HH_NAV_WITH_PHYSICS\n#include "
               "\"engine/physics/Collider.h\"\n#endif\n"
               "#if defined(X)\n#include \"src/Game.h\"\n#endif\n";
    }
    auto inc = IncludesOf(file);
    fs::remove(file);
    ASSERT_EQ(inc.size(), 3u);
    EXPECT_EQ(inc[0].target, "engine/core/Runtime.h");
    EXPECT_FALSE(inc[0].optional);
    EXPECT_EQ(inc[1].target, "engine/physics/Collider.h");
    EXPECT_TRUE(inc[1].optional);
    EXPECT_EQ(inc[2].target, "src/Game.h");
    EXPECT_FALSE(inc[2].optional);
    EXPECT_EQ(ModuleOf(inc[0].target), "core");
    EXPECT_EQ(ModuleOf(inc[2].target), "");
}

}  // namespace
