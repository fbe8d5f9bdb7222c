// Every input a fuzzer once crashed on, replayed through the same loader entry: each must now be
// refused or loaded cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    std::string target;
    fs::path file;
};

// Lists the kept inputs target by target. A missing folder is skipped here without a failure,
// because the first test below reports it by name.
std::vector<Case> Cases() {
    std::vector<Case> out;
    for (const auto& t : Fuzz::Targets()) {
        fs::path dir = fs::path(HH_SOURCE_DIR) / "fuzz" / "regressions" / t.name;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        // Hidden files, whose names start with a dot, are not inputs.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
        // A directory is iterated in no fixed order; sorting replays the inputs in the same order
        // on each run.
        std::sort(files.begin(), files.end());
        for (auto& f : files) out.push_back({t.name, f});
    }
    return out;
}

// Returns null for an unknown name, so the caller must check before calling the result.
Fuzz::Target TargetNamed(const std::string& name) {
    for (const auto& t : Fuzz::Targets())
        if (name == t.name) return t.run;
    return nullptr;
}

TEST(FuzzRegressions, EveryTargetHasItsFolder) {
    for (const auto& t : Fuzz::Targets())
        EXPECT_TRUE(fs::is_directory(fs::path(HH_SOURCE_DIR) / "fuzz" / "regressions" / t.name)) << t.name;
}

TEST(FuzzRegressions, KeptInputsRunCleanly) {
    for (const Case& c : Cases()) {
        // Adds the target and file name to a failure reported while this input runs.
        SCOPED_TRACE(c.target + ": " + c.file.filename().string());
        // Binary mode keeps the bytes exactly as stored, with no line-end translation.
        std::ifstream in(c.file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Fuzz::Target run = TargetNamed(c.target);
        ASSERT_NE(run, nullptr);
        // The result is not examined: an input passes when the loader returns. An empty file
        // arrives with size 0.
        run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

// The seeds the fuzzers start from: the game's own authored files go through every loader.
TEST(FuzzRegressions, AuthoredFilesRunCleanly) {
    const fs::path assets = fs::path(HH_SOURCE_DIR) / "assets";
    // Searches the folder and its subfolders and compares the extension exactly, case included. A
    // missing folder throws, which fails the test.
    auto runAll = [](const fs::path& dir, const char* ext, Fuzz::Target run) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.path().extension() != ext) continue;
            SCOPED_TRACE(e.path().string());
            std::ifstream in(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        }
    };
    runAll(assets / "config", ".json", &Fuzz::Records);
    runAll(assets / "localization", ".csv", &Fuzz::CsvTable);
    runAll(assets / "settings", ".json", &Fuzz::JsonHelpers);
    runAll(assets / "templates", ".json", &Fuzz::SceneLoader);
}

}  // namespace
