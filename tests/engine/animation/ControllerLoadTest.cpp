/*
 * Feeds JSON text to the controller loader and checks both outcomes. The first suite runs a table
 * of broken inputs through one test body, which expects no controller and an error naming both the
 * problem and the source. The second part loads one valid nested layout and follows its
 * transitions through the indices stored in the result. No scene or frame stepping is involved, so
 * a failure here points at parsing or name resolution.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"

using namespace Engine;

namespace {

struct BadCase {
    const char* name;
    const char* json;
    const char* fragment;  // the error names the problem
};

class ControllerLoad : public ::testing::TestWithParam<BadCase> {};

TEST_P(ControllerLoad, RefusesBrokenDataWithAClearReason) {
    std::string error;
    auto c = AnimatorController::FromJson(GetParam().json, "bad.controller", &error);
    EXPECT_FALSE(c);
    // Matching a fragment leaves the wording free to change, as long as the offending name or key
    // phrase stays in the message.
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
    EXPECT_NE(error.find("bad.controller"), std::string::npos) << error;
}

// The three literals join at compile time, so extra must be a string literal and must start with a
// comma, because it continues the object after "name":"A". Passing R"(,"events":[{"time":0.5}])"
// gives one state A with that event list.
#define ONE_STATE(extra) R"({"layers":[{"stateMachine":{"states":[{"name":"A")" extra R"(}]}}]})"

// The inputs are kept valid apart from the fault under test. UnknownDestination sets hasExitTime
// so that it is not refused as a transition that fires every frame. DuplicateParameter has an
// empty layer list yet expects "twice", so the repeated parameter must be reported ahead of the
// absent layers. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Errors, ControllerLoad,
    ::testing::Values(
        BadCase{"Malformed", "{\"layers\": [", "malformed"},
        BadCase{"NoLayers", "{}", "no layers"},
        BadCase{"UnknownMember", R"({"layers":[{"stateMachine":{"states":[{"name":"A","lenght":1}]}}]})", "lenght"},
        BadCase{"NoStates", R"({"layers":[{"stateMachine":{}}]})", "has no states"},
        BadCase{"DuplicateState", R"({"layers":[{"stateMachine":{"states":[{"name":"A"},{"name":"A"}]}}]})", "twice"},
        BadCase{"UnknownDestination", ONE_STATE(R"(,"transitions":[{"destination":"B","hasExitTime":true}])"), "'B'"},
        BadCase{"UnknownParameter",
                ONE_STATE(R"(,"transitions":[{"destination":"A","conditions":[{"mode":"If","parameter":"P"}]}])"),
                "unknown parameter 'P'"},
        BadCase{"ConditionKindMismatch",
                R"({"parameters":[{"name":"F","type":"Float"}],"layers":[{"stateMachine":{"states":[{"name":"A",
                   "transitions":[{"destination":"A","conditions":[{"mode":"If","parameter":"F"}]}]}]}}]})",
                "does not fit"},
        BadCase{"UnknownConditionMode",
                R"({"parameters":[{"name":"F","type":"Float"}],"layers":[{"stateMachine":{"states":[{"name":"A",
                   "transitions":[{"destination":"A","conditions":[{"mode":"Bigger","parameter":"F"}]}]}]}}]})",
                "Bigger"},
        BadCase{"TransitionThatWouldFireEveryFrame", ONE_STATE(R"(,"transitions":[{"destination":"A"}])"),
                "every frame"},
        BadCase{"UnknownBehaviour", ONE_STATE(R"(,"behaviours":[{"type":"Nope.Behaviour"}])"), "Nope.Behaviour"},
        BadCase{"UnknownProperty",
                ONE_STATE(R"(,"clip":{"curves":[{"path":"","property":"localRotation.w","curve":[[0,0]]}]})"),
                "localRotation.w"},
        BadCase{"EventWithoutOperation", ONE_STATE(R"(,"events":[{"time":0.5}])"), "names no operation"},
        BadCase{"MissingDefaultState", R"({"layers":[{"stateMachine":{"defaultState":"Z","states":[{"name":"A"}]}}]})",
                "'Z'"},
        BadCase{"DuplicateParameter", R"({"parameters":[{"name":"P"},{"name":"P"}],"layers":[]})", "twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerLoadOk, ResolvesDestinationsBySiblingPathOrUniqueName) {
    std::string error;
    auto c = AnimatorController::FromJson(R"({
      "parameters": [ {"name": "T", "type": "Trigger"} ],
      "layers": [ { "name": "Body", "stateMachine": {
        "states": [ {"name": "Idle", "transitions": [
            {"destination": "Combat.Swing", "conditions": [ {"mode": "If", "parameter": "T"} ]},
            {"destination": "Body.Combat", "conditions": [ {"mode": "If", "parameter": "T"} ]},
            {"destination": "Block", "conditions": [ {"mode": "If", "parameter": "T"} ]} ]} ],
        "stateMachines": [ {"name": "Combat", "states": [ {"name": "Swing"}, {"name": "Block"} ]} ] } } ] })",
                                          "ok.controller", &error);
    ASSERT_TRUE(c) << error;
    const auto& idle = c->states()[static_cast<size_t>(c->FindState("Idle"))];
    ASSERT_EQ(idle.transitions.size(), 3u);
    // "Combat.Swing" leaves out the layer name and resolves from the machine that holds Idle.
    EXPECT_EQ(idle.transitions[0].target.kind, AnimatorController::Target::State);
    EXPECT_EQ(c->states()[static_cast<size_t>(idle.transitions[0].target.index)].fullPath, "Body.Combat.Swing");
    // A path ending at a machine gives a Machine target, whose index does not refer to states().
    EXPECT_EQ(idle.transitions[1].target.kind, AnimatorController::Target::Machine);
    // A bare "Block" is accepted from outside its machine because just one state has that name.
    EXPECT_EQ(c->states()[static_cast<size_t>(idle.transitions[2].target.index)].fullPath, "Body.Combat.Block");
    EXPECT_EQ(c->FindState("Body.Combat.Swing"), c->FindState("Swing"));
}

}  // namespace
