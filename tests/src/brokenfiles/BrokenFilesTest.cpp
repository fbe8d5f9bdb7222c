// A broken authored file stops the game with a message naming the file, the object and the field,
// and a non-zero exit, whether it is read at start or reached later by a scene change.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/formats/Json.h"

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// Binary mode keeps line endings and byte counts unchanged, so the edits work on the exact
// authored text. A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Truncation drops the old content even when the new text is shorter. The stream is flushed and
// closed on return, so the game started afterwards reads a complete file.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Edits one parsed document and writes it back.
std::function<std::string(const std::string&)> EditJson(std::function<void(Json&)> edit) {
    // The returned function holds its own copy of the edit and can be stored in a Case. A text
    // that does not parse comes back as "not json", so the edit never runs on an absent document.
    return [edit](const std::string& text) {
        auto doc = Json::Parse(text);
        if (!doc) return std::string("not json");
        edit(*doc);
        return doc->Dump(true);
    };
}

// Returns the first object with this id as a pointer into the scene, so a write through it ends up
// in the text that EditJson dumps. Objects without an id are skipped. Null means no match, and the
// cases dereference the result at once, so the id must exist in the authored scene.
Json* ObjectWithId(Json& scene, const std::string& id) {
    for (Json& o : scene["objects"].Items())
        if (o.Find("id") && o.Find("id")->AsString() == id) return &o;
    return nullptr;
}

// The same search inside one object, by component type. With two components of a type, the first
// one is edited.
Json* ComponentOf(Json& object, const std::string& type) {
    for (Json& c : object["components"].Items())
        if (c.Find("type") && c.Find("type")->AsString() == type) return &c;
    return nullptr;
}

// One way to break one file. The name serves as the test's suffix and as part of its temporary
// folder, so it must be unique and hold only letters, digits or underscores.
struct Case {
    const char* name;
    const char* file;  // under the assets folder
    // Takes the authored text and returns the broken one.
    std::function<std::string(const std::string&)> change;
    // Each part must occur somewhere in the merged output; their order is not checked.
    std::vector<std::string> expected;  // parts of the output
    int exitCode;
};

// Builds arrays inside arrays: Nested(2) gives {"objects": [[]]}. The depth must not be negative,
// because the cast would turn it into a huge length.
std::string Nested(int depth) {
    return "{\"objects\": " + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

// Each change leaves the rest of its file as authored, except the nested scene, which replaces it.
// The build list case inserts a member after the first brace: {"a": 1} becomes { "big": 1e400,
// "a": 1}, and 1e400 is past the largest double, about 1.8e308. In the range case 1e30 is a fine
// double, but beyond even a 64-bit integer, about 9.2e18.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"NumberPastADoubleInTheBuildList",
         "build.json",
         [](const std::string& t) { return "{ \"big\": 1e400, " + t.substr(t.find('{') + 1); },
         {"build.json: malformed JSON", "1e400"},
         1},
        {"StartSceneFailsOnItsSecondObject",
         "scenes/Loading.json",
         EditJson([](Json& s) {
             // Index 1 has to be the object that the expected message calls 'root', so reordering
             // the scene's objects means changing this case too.
             s["objects"].Items()[1]["components"].Push(Json::Object({{"type", "GameCore.NoSuchComponent"}}));
         }),
         {"scenes/Loading.json: object 'root'", "unknown component type 'GameCore.NoSuchComponent'"},
         1},
        {"StartSceneNestedTooDeep",
         "scenes/Loading.json",
         [](const std::string&) { return Nested(200000); },
         {"scenes/Loading.json: malformed JSON", "nested deeper than 256"},
         1},
        {"SceneReachedByASceneChangeHasAFieldOfTheWrongType",
         "scenes/MainMenu.json",
         EditJson([](Json& s) { (*ComponentOf(*ObjectWithId(s, "menu"), "Engine.Canvas"))["sortingOrder"] = "high"; }),
         {"scenes/MainMenu.json: object 'menu': component 'Engine.Canvas': field 'sortingOrder'"},
         1},
        {"IntegerFieldPastItsRange",
         "scenes/MainMenu.json",
         EditJson([](Json& s) { (*ComponentOf(*ObjectWithId(s, "menu"), "Engine.Canvas"))["sortingOrder"] = 1e30; }),
         {"scenes/MainMenu.json: object 'menu': component 'Engine.Canvas': field 'sortingOrder'",
          "number out of range"},
         1},
        {"RecordWithAnUnknownMember",
         "config/BuffsConfig.json",
         EditJson([](Json& r) { r["colour"] = "red"; }),
         {"config/BuffsConfig.json", "colour"},
         1},
        {"InputSettingsNotJson",
         "settings/input.json",
         [](const std::string& t) { return t.substr(0, t.size() / 2); },
         {"settings/input.json"},
         1},
        {"BrokenTermTable",
         "localization/Terms.csv",
         [](const std::string& t) { return t + "\"unterminated,\n"; },
         {"Terms.csv"},
         1},
    };
    return cases;
}

// GoogleTest finds this by argument lookup and prints the name on a failure instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Gives each case a private copy of the assets, so breaking a file never touches the source tree
// or another case.
class BrokenFiles : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The process id and the case name keep parallel runs apart. Removing the folder first
        // clears what an interrupted run with the same id may have left.
        root_ = fs::temp_directory_path() / ("hh-broken-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Without the recursive option the copy would leave out the subfolders, such as scenes and
        // config, that hold most of the edited files.
        fs::copy(fs::path(HH_SOURCE_DIR) / "assets", root_ / "assets", fs::copy_options::recursive);
        fs::create_directories(root_ / "data");
    }
    void TearDown() override {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs the game headless for a bounded number of frames; returns its exit code and output.
    int RunGame(std::string& output) {
        // The quotes keep paths with spaces whole, and 2>&1 sends the error stream into the same
        // pipe, so a message is found on either stream.
        std::string cmd = std::string("'") + HH_GAME_EXE + "' --headless --frames 900 --assets '" +
                          (root_ / "assets").string() + "' --data-dir '" + (root_ / "data").string() + "' 2>&1";
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::array<char, 4096> buf;
        // Reads to the end of the output before closing the pipe, so the game is not cut off while
        // it still writes.
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
        int status = ::pclose(p);
        // A death by signal becomes 128 plus its number, as in a shell: signal 11 gives 139. A
        // crash therefore cannot pass for the expected exit code 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path root_;
};

TEST_P(BrokenFiles, StopTheGameNamingWhatFailed) {
    const Case& c = GetParam();
    fs::path file = root_ / "assets" / c.file;
    // The file must be broken before the game starts, since some of the files are read right at
    // the start.
    WriteText(file, c.change(ReadText(file)));
    std::string output;
    int code = RunGame(output);
    EXPECT_EQ(code, c.exitCode) << output;
    for (const std::string& part : c.expected)
        EXPECT_NE(output.find(part), std::string::npos) << part << "\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Game, BrokenFiles, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The untouched assets run their frames and end cleanly: the cases above fail for their change only.
TEST(BrokenFilesBaseline, TheAuthoredFilesRunCleanly) {
    // Nothing is edited here, so the game reads the source assets directly, and only the data
    // folder is temporary.
    fs::path data = fs::temp_directory_path() / ("hh-broken-baseline-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::string cmd = std::string("'") + HH_GAME_EXE + "' --headless --frames 900 --assets '" + HH_SOURCE_DIR +
                      "/assets' --data-dir '" + data.string() + "' 2>&1";
    std::string output;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
    int status = ::pclose(p);
    // Cleans up before the assertions, because a failed ASSERT returns from the test at once.
    fs::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}

}  // namespace
