/*
 * Each lifecycle call appends a "label:message" line to one shared log, and four of them then run
 * a callback if a test has set one. Tests compare the log to check the order of calls across
 * objects.
 */
#pragma once
// A component that records its messages into a shared log, for order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineFields.h"
#include "engine/core/EventBinding.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Probes {

// The static lives as long as the process, so lines from earlier tests stay until a test clears
// them.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Probe : public Engine::Behaviour {
public:
    std::string label = "p";
    int counter = 0;
    Engine::Ref<Engine::GameObject> other;
    Engine::Ref<Probe> peer;
    Engine::EventBinding<> onPoke;
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLate;

    void Fields(Engine::FieldVisitor& f) override {
        f("label", label);
        f("counter", counter);
        f("other", other);
        f("peer", peer);
        f("onPoke", onPoke);
    }
    // The label is read at the moment of the call: after SetLabel("renamed"), Poke logs
    // "renamed:Poke", and older lines keep the old label.
    void Say(const std::string& m) { Log().push_back(label + ":" + m); }
    void Awake() override {
        Say("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override {
        Say("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Say("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        Say("LateUpdate");
        if (onLate) onLate(*this);
    }
    void FixedUpdate() override { Say("FixedUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
    void Poke() { Say("Poke"); ++counter; }
    void Add(int n) { counter += n; }
    void SetLabel(const std::string& s) { label = s; }
};

}  // namespace Probes
