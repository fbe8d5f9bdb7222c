/*
 * Checks that a reset of the engine's registry puts the game's static state back, first by running
 * it and then by reading the source tree. The scan collects the static declarations under src/
 * with regular expressions and a brace count, and looks for their names in the text of
 * GameStatics.cpp or in a class's own reset function. Inline members must be found there; other
 * statics may instead be listed in kReviewed. The scan works on lines of text and not on parsed
 * C++, so the way a declaration or a reset is laid out decides whether it is recognised.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Statics/GameStatics.h"
#include "Tutorial/TutorialEvent.h"
#include "UI/Adapter/InputManager.h"
#include "engine/core/StaticResets.h"

namespace {

// The harness and every test program reset through the engine's registry: the game's reset is in it.
TEST(GameStatics, AreRegisteredWithTheEngine) { EXPECT_GE(Engine::StaticResets::Count(), 1u); }

TEST(GameStatics, ResetReturnsFlagsValuesAndEventsToTheirFirstState) {
    InputManager::HorizontalMovement = false;
    InputManager::SetMouseInput(Engine::Vector2(3, 4));
    // Neither closure is unsubscribed by hand: the reset itself has to drop them. If it did not,
    // the raises below would push raised to 2.
    int raised = 0;
    GameCore::GameEventManager::OnPlayerSpawn.Subscribe([&raised] { ++raised; });
    Tutorial::TutorialEvent::StartScenario.Subscribe([&raised] { ++raised; });

    Engine::StaticResets::ResetAll();

    EXPECT_TRUE(InputManager::HorizontalMovement);
    EXPECT_EQ(InputManager::MouseInput(), Engine::Vector2(0, 0));
    GameCore::GameEventManager::OnPlayerSpawn.Invoke();
    Tutorial::TutorialEvent::StartScenario.Invoke();
    EXPECT_EQ(raised, 0);
}

}  // namespace

// Source scans: a static of the game that Reset() does not reach fails here, naming it.
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives "", which callers rely on when a header has no matching .cpp.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Keeps commented-out declarations, and braces written in comments, away from the scan's matching
// and depth count.
std::string WithoutComments(const std::string& line) {
    auto at = line.find("//");
    return at == std::string::npos ? line : line.substr(0, at);
}

// The declared name of "static [inline] TYPE NAME ...;" ("" for a function or a constant).
std::string DeclaredName(const std::string& afterStatic) {
    // Depth inside template brackets. In "Action<void(int)> handler;" the parenthesis is at depth
    // 1 and is passed over, so the name ends at the semicolon; at depth 0 it would mark a
    // function.
    int angle = 0;
    size_t end = std::string::npos;
    for (size_t i = 0; i < afterStatic.size(); ++i) {
        char c = afterStatic[i];
        if (c == '<') ++angle;
        else if (c == '>') --angle;
        else if (angle == 0 && (c == '(' || c == '{' || c == '=' || c == ';')) {
            if (c == '(') return "";
            end = i;
            break;
        }
    }
    if (end == std::string::npos) return "";
    // From the end mark, step back over blanks and then over the identifier. For "int count = 0;"
    // the mark is '=', the blank before it is skipped, and "count" is what remains.
    size_t b = end;
    while (b > 0 && std::isspace(static_cast<unsigned char>(afterStatic[b - 1]))) --b;
    size_t a = b;
    while (a > 0 && (std::isalnum(static_cast<unsigned char>(afterStatic[a - 1])) || afterStatic[a - 1] == '_')) --a;
    return afterStatic.substr(a, b - a);
}

// One static found by the scan. The file and name joined by ':' form the key looked up in
// kReviewed.
struct Declared {
    std::string file;   // relative to src/
    std::string klass;  // innermost class or struct opened before it
    std::string name;
    bool isInline;
};

// Walks every .h and .cpp below src/ line by line, tracking which class body it is in so that a
// static can be tied to its class. Statics inside functions are collected too, under the enclosing
// class or with an empty class name.
std::vector<Declared> GameStaticsDeclared() {
    static const std::regex kStatic(R"(^\s*static\s+(inline\s+)?(.*)$)");
    static const std::regex kConstant(R"(^(constexpr|const)\b)");
    // The ban on semicolons leaves out forward declarations such as "class Foo;", which open no
    // body.
    static const std::regex kClass(R"(^\s*(class|struct)\s+(\w+)[^;]*$)");
    std::vector<Declared> out;
    const fs::path src = fs::path(HH_SOURCE_DIR) / "src";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::istringstream lines(ReadText(e.path()));
        // pending carries a class name from its heading to the next opening brace, which may stand
        // on a later line.
        std::string line, pending;
        std::vector<std::pair<std::string, int>> classes;  // (name, depth of its body)
        int depth = 0;
        std::smatch m;
        while (std::getline(lines, line)) {
            line = WithoutComments(line);
            if (std::regex_match(line, m, kClass)) pending = m[2];
            if (std::regex_match(line, m, kStatic)) {
                const std::string rest = m[2];
                // Constants hold no state to reset, so they get an empty name and are left out.
                // This search takes no match object, so m still describes the static line when
                // m[1] is read below.
                std::string name = std::regex_search(rest, kConstant) ? "" : DeclaredName(rest);
                if (!name.empty())
                    out.push_back({fs::relative(e.path(), src).generic_string(),
                                   classes.empty() ? "" : classes.back().first, name, m[1].matched});
            }
            for (char c : line) {
                if (c == '{') {
                    ++depth;
                    // The depth is stored after the increment: "class A {" at file level records
                    // (A, 1). Taking the name out of pending keeps the braces of A's functions
                    // from opening A again.
                    if (!pending.empty()) classes.emplace_back(std::exchange(pending, ""), depth);
                } else if (c == '}') {
                    // Compared before the decrement, to match the depth stored on opening. A
                    // function's closing brace at depth 2 leaves (A, 1) in place; the brace at
                    // depth 1 removes it.
                    if (!classes.empty() && classes.back().second == depth) classes.pop_back();
                    --depth;
                }
            }
        }
    }
    return out;
}

// The body of "CLASS::FN() {" in text ("" when there is none), braces balanced.
std::string BodyOf(const std::string& text, const std::string& fn) {
    auto at = text.find(fn + "() {");
    if (at == std::string::npos) return "";
    size_t open = text.find('{', at);
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        // The count drops only at a closing brace, and the body ends when it reaches 0. The
        // returned text includes the opening brace but not the closing one.
        if (text[i] == '}' && --depth == 0) return text.substr(open, i - open);
    }
    return "";
}

// "KLASS::NAME" or "KLASS<...>::NAME" somewhere in text.
bool Mentions(const std::string& text, const std::string& klass, const std::string& name) {
    const std::string member = "::" + name;
    for (size_t at = text.find(member); at != std::string::npos; at = text.find(member, at + 1)) {
        size_t after = at + member.size();
        // The name must end here: "::OnClick" must not be taken as a mention of "::On". The search
        // then goes on behind this spot.
        if (after < text.size() && (std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '_'))
            continue;
        size_t end = at;
        // Steps back over template arguments to the matching '<'. For "Pool<Pair<int>>::items" the
        // depth goes 1, 2, 1, 0 and end stops just behind "Pool", where the class name is
        // compared.
        if (end > 0 && text[end - 1] == '>') {
            int angle = 0;
            while (end > 0) {
                char c = text[--end];
                if (c == '>') ++angle;
                if (c == '<' && --angle == 0) break;
            }
        }
        if (end >= klass.size() && text.compare(end - klass.size(), klass.size(), klass) == 0) return true;
    }
    return false;
}

// Process-wide statics that hold no game state, or that Reset() reaches through their accessor.
const std::set<std::string> kReviewed = {
    "Tidepool/AnonymousCell.h:sync", "Tidepool/AnonymousCell.h:checker",  // one stateless checker per type
    "Tidepool/Cell.h:sync", "Tidepool/Cell.h:checker",
    "Tidepool/Reactor.h:pool",             // free subscription records, reused
    "Tidepool/ReactorBase.cpp:sync",       // the pools' lock
    "Tidepool/Comparers.cpp:r",            // the comparer table, first registration wins
    "MorvekKit/Tools/AdvertisingIdHelper.cpp:generator",  // seeded from the device, never repeatable
    "GameCore/Skills/SkillManager.cpp:configs",                     // Configs().clear()
    "GameCore/Quests/ItemLocationsCollector.cpp:dict",              // Dict().clear()
    "GameCore/ItemSystemControllers/ResponseAreaController.cpp:areas",  // Areas().clear()
    "GameCore/Settings/GameSettings.cpp:state",                     // GameSettings::Reset()
};

TEST(GameStatics, EveryStaticInlineMemberIsReset) {
    const fs::path src = fs::path(HH_SOURCE_DIR) / "src";
    const std::string resets = ReadText(src / "GameCore/Statics/GameStatics.cpp");
    size_t checked = 0;
    for (const Declared& d : GameStaticsDeclared()) {
        if (!d.isInline) continue;
        ++checked;
        if (Mentions(resets, d.klass, d.name)) continue;
        // Or through the class's own reset, called from Reset().
        bool viaOwnReset = false;
        for (const char* fn : {"Reset", "ResetStatics"}) {
            // A class's own reset counts only if GameStatics.cpp really calls it, written in just
            // this form.
            if (resets.find(d.klass + "::" + fn + "();") == std::string::npos) continue;
            fs::path header = src / d.file;
            fs::path source = header;
            source.replace_extension(".cpp");
            // The function may be defined in the class, as "Reset() {", or outside it in the .cpp,
            // as "Klass::Reset() {", so both texts are searched.
            std::string body = BodyOf(ReadText(header), fn) + BodyOf(ReadText(source), d.klass + "::" + fn);
            // The word boundaries keep a reset of "counter" from passing for one of "count".
            if (std::regex_search(body, std::regex("\\b" + d.name + "\\b"))) viaOwnReset = true;
        }
        EXPECT_TRUE(viaOwnReset) << d.file << ": " << d.klass << "::" << d.name << " is not returned by GameStatics::Reset()";
    }
    // Without a floor, a moved directory or a pattern that stopped matching would leave the loop
    // with nothing to check and the test would pass.
    EXPECT_GT(checked, 100u);  // the scan still finds the game's statics
}

TEST(GameStatics, EveryOtherStaticIsReviewed) {
    const std::string resets = ReadText(fs::path(HH_SOURCE_DIR) / "src/GameCore/Statics/GameStatics.cpp");
    for (const Declared& d : GameStaticsDeclared()) {
        // The class name is tested first because Mentions compares it as a suffix, and an empty
        // one would match wherever "::name" occurs. Statics outside a class therefore have to be
        // in kReviewed.
        if (d.isInline || (!d.klass.empty() && Mentions(resets, d.klass, d.name))) continue;
        EXPECT_TRUE(kReviewed.count(d.file + ":" + d.name))
            << d.file << ": static " << d.name << " is reached by no reset; make it a class static and reset it";
    }
}

}  // namespace
