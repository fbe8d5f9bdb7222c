/*
 * Turns authored axis entries into something the input system can use without handling strings
 * each frame. Both ways in, asset loading through OnLoaded and direct reading through LoadFile,
 * first fill the text fields and then run Resolve, which derives the key codes and enums from
 * them. Defaults builds the same structure in code and resolves it too. After changing any
 * authored string, call Resolve again or the derived values stay as they were.
 */
#include "engine/input/InputSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/formats/JsonUtility.h"

namespace Engine {

// The strings are the keys used in the settings file. The values derived by Resolve are left out,
// so they are neither read nor written.
void InputAxis::Fields(FieldVisitor& f) {
    f("name", name);
    f("negativeButton", negativeButton);
    f("positiveButton", positiveButton);
    f("altNegativeButton", altNegativeButton);
    f("altPositiveButton", altPositiveButton);
    f("gravity", gravity);
    f("dead", dead);
    f("sensitivity", sensitivity);
    f("snap", snap);
    f("invert", invert);
    f("type", type);
    f("axis", axis);
}

void InputSettings::Fields(FieldVisitor& f) { f("axes", axes); }

// Problems are only logged here; the asset stays loaded with whatever could be resolved.
void InputSettings::OnLoaded() {
    for (auto& problem : Resolve()) Debug::LogError("Input settings '" + path() + "': " + problem);
}

std::vector<std::string> InputSettings::Resolve() {
    std::vector<std::string> problems;
    for (auto& a : axes) {
        auto key = [&](const std::string& n, KeyCode& out) {
            // Reset first, because KeyCodeFromName leaves its output alone on failure and a second
            // Resolve would otherwise keep the old key.
            out = KeyCode::None;
            if (!n.empty() && !KeyCodeFromName(n, out)) problems.push_back("axis '" + a.name + "': unknown key '" + n + "'");
        };
        key(a.negativeButton, a.negative);
        key(a.positiveButton, a.positive);
        key(a.altNegativeButton, a.altNegative);
        key(a.altPositiveButton, a.altPositive);
        if (a.type == "KeyOrMouseButton") a.kind = InputAxisType::KeyOrMouseButton;
        else if (a.type == "MouseMovement") a.kind = InputAxisType::MouseMovement;
        else {
            problems.push_back("axis '" + a.name + "': unknown type '" + a.type + "'");
            // An unknown type falls back to keys, so the entry's valid key names still work.
            a.kind = InputAxisType::KeyOrMouseButton;
        }
        if (a.axis == "X") a.mouseAxis = InputMouseAxis::X;
        else if (a.axis == "Y") a.mouseAxis = InputMouseAxis::Y;
        else if (a.axis == "ScrollWheel") a.mouseAxis = InputMouseAxis::ScrollWheel;
        else problems.push_back("axis '" + a.name + "': unknown mouse axis '" + a.axis + "'");
    }
    return problems;
}

std::shared_ptr<InputSettings> InputSettings::Defaults() {
    auto s = std::make_shared<InputSettings>();
    auto keys = [](std::string name, std::string neg, std::string pos, std::string altNeg = "", std::string altPos = "") {
        InputAxis a;
        a.name = std::move(name);
        a.negativeButton = std::move(neg);
        a.positiveButton = std::move(pos);
        a.altNegativeButton = std::move(altNeg);
        a.altPositiveButton = std::move(altPos);
        return a;
    };
    // With a rate of 1000 a 0.016 s frame allows a step of 16, more than the full range of 1, so
    // the value reaches 0 or 1 in one frame instead of ramping.
    auto button = [&](std::string name, std::string pos, std::string altPos = "") {
        InputAxis a = keys(std::move(name), "", std::move(pos), "", std::move(altPos));
        a.gravity = 1000;
        a.sensitivity = 1000;
        return a;
    };
    auto mouse = [](std::string name, std::string axis) {
        InputAxis a;
        a.name = std::move(name);
        a.type = "MouseMovement";
        a.axis = std::move(axis);
        a.sensitivity = 0.1f;
        a.gravity = 0;
        a.dead = 0;
        a.snap = false;
        return a;
    };
    s->axes = {keys("Horizontal", "LeftArrow", "RightArrow", "A", "D"),
               keys("Vertical", "DownArrow", "UpArrow", "S", "W"),
               mouse("Mouse X", "X"),
               mouse("Mouse Y", "Y"),
               mouse("Mouse ScrollWheel", "ScrollWheel"),
               button("Jump", "Space"),
               button("Crouch", "C", "LeftControl"),
               button("Sprint", "LeftShift"),
               button("Fire1", "Mouse0", "RightControl"),
               button("Fire2", "Mouse1", "LeftAlt"),
               button("Submit", "Return", "KeypadEnter"),
               button("Cancel", "Escape")};
    s->set_name("input");
    // Without this the key codes would all stay None and no default axis would react to a key.
    s->Resolve();
    return s;
}

std::shared_ptr<InputSettings> InputSettings::LoadFile(const std::string& fullPath, std::string* error) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + fullPath + "'";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto s = std::make_shared<InputSettings>();
    // Filled on failure with the reason; text left here after a successful parse is treated as a
    // non-fatal problem and listed first.
    std::string why;
    if (!JsonUtility::FromJson(text.str(), *s, &why)) {
        if (error) *error = "'" + fullPath + "': " + why;
        return nullptr;
    }
    std::vector<std::string> problems = s->Resolve();
    if (!why.empty()) problems.insert(problems.begin(), why);
    if (!problems.empty()) {
        std::string all;
        // Joins the problems as "first; second", with no separator before the first.
        for (auto& p : problems) all += (all.empty() ? "" : "; ") + p;
        if (error) *error = "'" + fullPath + "': " + all;
        // Still usable: the bad entries act as no key.
    }
    s->set_path(fullPath);
    s->set_name("input");
    return s;
}

}  // namespace Engine
