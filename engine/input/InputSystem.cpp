/*
 * Turns a frame's queued events into state that stays fixed until the next OnInput. Each OnInput
 * clears the per-frame flags and motion, ages the touches, polls the source, applies the events in
 * order, and last derives the named axes from the result. Queries by name go through byName_,
 * whose entries point into the axes vector of settings_, so that vector must not be resized while
 * it is indexed. Touches feed the same mouse position and Mouse0 state as real mouse events, so
 * code that reads the mouse also works with a finger.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine {

namespace {
bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

InputSystem::InputSystem(std::unique_ptr<IInputSource> source, std::shared_ptr<InputSettings> settings)
    : source_(source ? std::move(source) : std::make_unique<ScriptedInputSource>()) {
    if (!settings) {
        std::string error;
        std::string path = Resources::FullPath("settings/input.json");
        std::error_code ec;
        // The error_code overload does not throw; a path that cannot be checked counts as missing.
        bool exists = std::filesystem::exists(path, ec);
        settings = exists ? InputSettings::LoadFile(path, &error) : nullptr;
        auto report = [](const std::string& message) {
            if (auto* rt = Runtime::Current()) rt->ReportLoadError(message);
            else Debug::LogError(message);
        };
        // A missing file is only a warning, while a file that exists but fails to load goes
        // through report, which prefers the runtime's load error list over the log.
        if (!exists) {
            Debug::LogWarning("Input: no '" + path + "'; using the built-in axes");
            settings = InputSettings::Defaults();
        } else if (!settings) {
            // An authored file that does not read is a broken build, not a missing option.
            report("Input settings " + error);
            settings = InputSettings::Defaults();
        } else if (!error.empty()) {
            // LoadFile can return settings and an error together; the settings are kept and the
            // problems are still reported.
            report("Input settings " + error);
        }
    }
    SetSettings(std::move(settings));
}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Current() {
    auto* rt = Runtime::Current();
    return rt ? rt->GetModule<InputSystem>() : nullptr;
}

void InputSystem::SetSource(std::unique_ptr<IInputSource> source) {
    source_ = source ? std::move(source) : std::make_unique<ScriptedInputSource>();
}

// The old settings may be destroyed by this assignment, leaving byName_ with dangling pointers
// until IndexSettings rebuilds it, so the two must stay together.
void InputSystem::SetSettings(std::shared_ptr<InputSettings> settings) {
    settings_ = settings ? std::move(settings) : InputSettings::Defaults();
    IndexSettings();
}

void InputSystem::IndexSettings() {
    byName_.clear();
    // Dropping the smoothed values restarts every axis from 0; they are stored by entry position,
    // which may mean a different entry in the new settings.
    axes_.clear();
    for (const InputAxis& a : settings_->axes) byName_[a.name].push_back(&a);
}

void InputSystem::OnInput() {
    down_.fill(false);
    up_.fill(false);
    mouseDelta_ = Vector2::zero;
    scroll_ = Vector2::zero;
    text_.clear();
    // Must come after up_ is cleared, since ending a delayed touch can release Mouse0 and set its
    // up flag for this frame. It must also come before Poll, so that new events act on touches
    // already aged.
    BeginFrameTouches();
    events_.clear();
    source_->Poll(events_);
    for (const InputEvent& e : events_) Apply(e);
    // Published only after all events, so readers see the final position and phase of each touch.
    touches_.clear();
    for (auto& t : touchStates_) touches_.push_back(t.touch);
    UpdateAxes(Time::unscaledDeltaTime());
}

void InputSystem::Press(KeyCode k) {
    int i = static_cast<int>(k);
    // A repeated key down for a held key is ignored, so the down flag is set only on the change.
    // Index 0, KeyCode::None, is never stored.
    if (i <= 0 || i >= kKeyCodeLimit || held_[static_cast<size_t>(i)]) return;
    held_[static_cast<size_t>(i)] = true;
    down_[static_cast<size_t>(i)] = true;
}

void InputSystem::Release(KeyCode k) {
    int i = static_cast<int>(k);
    if (i <= 0 || i >= kKeyCodeLimit || !held_[static_cast<size_t>(i)]) return;
    held_[static_cast<size_t>(i)] = false;
    // The down flag is left alone: a key pressed and released within one frame reads both down and
    // up, but not held.
    up_[static_cast<size_t>(i)] = true;
}

// Ended touches stay listed for the one frame that showed them and are removed here. A tap that
// starts and lifts in frame 5 shows Began in 5, Ended in 6 and is gone in 7.
void InputSystem::BeginFrameTouches() {
    touchStates_.erase(std::remove_if(touchStates_.begin(), touchStates_.end(),
                                      [](const TouchState& t) { return Ended(t.touch); }),
                       touchStates_.end());
    for (auto& t : touchStates_) {
        t.touch.deltaPosition = Vector2::zero;
        if (t.endPending) {
            t.endPending = false;
            EndTouch(t, t.endPhase);
        } else {
            // Assumed until a TouchMove event this frame changes it to Moved.
            t.touch.phase = TouchPhase::Stationary;
        }
    }
}

void InputSystem::EndTouch(TouchState& t, TouchPhase phase) {
    t.touch.phase = phase;
    // Lifting the finger that drives the mouse frees that role, but other fingers already down do
    // not take it over; the next TouchDown does.
    if (t.touch.fingerId == mouseFinger_) {
        Release(KeyCode::Mouse0);
        mouseFinger_ = -1;
    }
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    // Ended touches and those waiting to end are skipped, so a platform may reuse a finger id at
    // once and get a new touch.
    auto active = [this](int id) -> TouchState* {
        for (auto& t : touchStates_)
            if (t.touch.fingerId == id && !Ended(t.touch) && !t.endPending) return &t;
        return nullptr;
    };
    auto moveTo = [this](TouchState& t, const Vector2& p) {
        // Sums the moves of the frame: x going 10, 14, 11 gives a delta of 1. The delta must be
        // taken before the position is overwritten.
        t.touch.deltaPosition += p - t.touch.position;
        t.touch.position = p;
        if (t.touch.fingerId == mouseFinger_) {
            mouseDelta_ += p - mouse_;
            mouse_ = p;
        }
    };
    auto lift = [&](int id, const Vector2* p, TouchPhase phase) {
        TouchState* t = active(id);
        if (!t) return;
        if (p) moveTo(*t, *p);
        if (t->touch.phase == TouchPhase::Began) {
            t->endPending = true;  // a tap within one frame still shows Began first
            t->endPhase = phase;
        } else {
            EndTouch(*t, phase);
        }
    };
    switch (e.type) {
        case T::KeyDown: Press(e.key); break;
        case T::KeyUp: Release(e.key); break;
        case T::MouseMove:
            mouse_ = e.position;
            mouseDelta_ += e.delta;
            break;
        case T::Scroll: scroll_ += e.delta; break;
        case T::Text: text_ += e.text; break;
        case T::TouchDown: {
            if (active(e.fingerId)) break;
            // With multi-touch off, a new finger is dropped while another is active; its later
            // move and up events then find no touch and do nothing.
            if (!multiTouch_)
                for (auto& t : touchStates_)
                    if (!Ended(t.touch) && !t.endPending) return;
            TouchState s;
            s.touch.fingerId = e.fingerId;
            s.touch.position = e.position;
            s.touch.phase = TouchPhase::Began;
            touchStates_.push_back(s);
            if (mouseFinger_ < 0) {
                mouseFinger_ = e.fingerId;
                // The jump from the last mouse position to the finger counts as mouse motion this
                // frame.
                mouseDelta_ += e.position - mouse_;
                mouse_ = e.position;
                Press(KeyCode::Mouse0);
            }
            break;
        }
        case T::TouchMove: {
            TouchState* t = active(e.fingerId);
            if (!t) break;
            moveTo(*t, e.position);
            // A touch that moves in its first frame keeps Began, so readers do not miss the start.
            if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
            break;
        }
        case T::TouchUp: lift(e.fingerId, &e.position, TouchPhase::Ended); break;
        case T::TouchCancel: lift(e.fingerId, nullptr, TouchPhase::Canceled); break;
        case T::ReleaseAll:
            // Starts at 1 to skip None and covers mouse buttons too, since they share the key code
            // range.
            for (int i = 1; i < kKeyCodeLimit; ++i) Release(static_cast<KeyCode>(i));
            for (auto& t : touchStates_)
                if (!Ended(t.touch) && !t.endPending) lift(t.touch.fingerId, nullptr, TouchPhase::Canceled);
            break;
    }
}

// Works out one value per name from all its entries. It runs after the events, so keys count by
// whether they are held at the end of the frame; a key tapped within the frame moves no axis,
// though GetButtonDown still sees it.
void InputSystem::UpdateAxes(float dt) {
    for (auto& [name, entries] : byName_) {
        AxisValues& v = axes_[name];
        v.smoothed.resize(entries.size(), 0.0f);
        float best = 0, bestRaw = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const InputAxis& a = *entries[i];
            float value, raw;
            if (a.kind == InputAxisType::MouseMovement) {
                float motion = a.mouseAxis == InputMouseAxis::X ? mouseDelta_.x
                             : a.mouseAxis == InputMouseAxis::Y ? mouseDelta_.y
                                                                : scroll_.y;
                // Not multiplied by dt, because the motion is already the amount for this frame.
                value = raw = motion * a.sensitivity * (a.invert ? -1.0f : 1.0f);
            } else {
                // Each side counts once even if both its keys are held, and opposite sides cancel
                // to 0, which lets the value fall back by gravity.
                float target = static_cast<float>((GetKey(a.positive) || GetKey(a.altPositive)) -
                                                  (GetKey(a.negative) || GetKey(a.altNegative)));
                if (a.invert) target = -target;
                float& s = v.smoothed[i];
                if (target != 0) {
                    // With s at 0.5, target -1, sensitivity 3 and dt 0.02, snap gives -0.06 this
                    // frame; without it the value only drops to 0.44.
                    if (a.snap && s * target < 0) s = 0;
                    s = Mathf::MoveTowards(s, target, a.sensitivity * dt);
                } else {
                    s = Mathf::MoveTowards(s, 0, a.gravity * dt);
                }
                // Only the value read is zeroed; s keeps its small steps so that it can grow past
                // the dead range.
                value = std::fabs(s) < a.dead ? 0.0f : s;
                raw = target;
            }
            // The comparison is strict, so on a tie such as 1 against -1 the earlier entry wins.
            if (std::fabs(value) > std::fabs(best)) best = value;
            if (std::fabs(raw) > std::fabs(bestRaw)) bestRaw = raw;
        }
        v.value = best;
        v.raw = bestRaw;
    }
}

const std::vector<const InputAxis*>* InputSystem::Entries(const std::string& name) {
    auto it = byName_.find(name);
    if (it != byName_.end()) return &it->second;
    // insert reports true only the first time a name is added, which limits the warning to once
    // per name.
    if (warned_.insert(name).second) Debug::LogWarning("Input: no axis or button named '" + name + "'");
    return nullptr;
}

float InputSystem::GetAxis(const std::string& name) {
    if (!Entries(name)) return 0.0f;
    // A known name has no values until the first OnInput after the settings were set, and reads 0
    // until then.
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.value;
}

float InputSystem::GetAxisRaw(const std::string& name) {
    if (!Entries(name)) return 0.0f;
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.raw;
}

bool InputSystem::AnyButton(const std::string& name, const std::array<bool, kKeyCodeLimit>& flags) {
    auto* entries = Entries(name);
    if (!entries) return false;
    // Any key of any entry with this name counts, the negative ones included.
    for (const InputAxis* a : *entries)
        for (KeyCode k : {a->positive, a->altPositive, a->negative, a->altNegative})
            if (Flag(flags, k)) return true;
    return false;
}

bool InputSystem::GetButton(const std::string& name) { return AnyButton(name, held_); }
bool InputSystem::GetButtonDown(const std::string& name) { return AnyButton(name, down_); }
bool InputSystem::GetButtonUp(const std::string& name) { return AnyButton(name, up_); }

}  // namespace Engine
