#pragma once
// The input module: samples its source once per frame (the input step, before the fixed steps)
// and keeps what the Input front reads during that frame: held keys, keys that went down or up
// this frame, the mouse, touches and the named axes. Axes are smoothed on unscaled time, so they
// keep working at time scale 0.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/CursorLockMode.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputSettings.h"
#include "engine/input/Touch.h"

namespace Engine {

class InputSystem final : public EngineModule {
public:
    // Without a source, a ScriptedInputSource; without settings, assets/settings/input.json
    // under the runtime's assets root, else the built-in defaults.
    explicit InputSystem(std::unique_ptr<IInputSource> source = nullptr, std::shared_ptr<InputSettings> settings = nullptr);
    ~InputSystem() override;
    const char* ModuleName() const override { return "input"; }
    void OnInput() override;

    // The current runtime's input system, or null.
    static InputSystem* Current();

    IInputSource& source() { return *source_; }
    void SetSource(std::unique_ptr<IInputSource> source);
    const InputSettings& settings() const { return *settings_; }
    void SetSettings(std::shared_ptr<InputSettings> settings);

    // Named axes and buttons; an unknown name reads 0 / false (logged once).
    float GetAxis(const std::string& name);
    float GetAxisRaw(const std::string& name);
    bool GetButton(const std::string& name);
    bool GetButtonDown(const std::string& name);
    bool GetButtonUp(const std::string& name);

    bool GetKey(KeyCode k) const { return Flag(held_, k); }
    bool GetKeyDown(KeyCode k) const { return Flag(down_, k); }
    bool GetKeyUp(KeyCode k) const { return Flag(up_, k); }

    Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::string& inputString() const { return text_; }

    // In the platform's order (the order the fingers went down).
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchSupported() const { return source_->TouchSupported(); }
    bool multiTouchEnabled() const { return multiTouch_; }
    // Off: only one finger at a time is reported.
    void set_multiTouchEnabled(bool v) { multiTouch_ = v; }

    CursorLockMode cursorLockState() const { return lockState_; }
    void set_cursorLockState(CursorLockMode m) { lockState_ = m; }
    bool cursorVisible() const { return cursorVisible_; }
    void set_cursorVisible(bool v) { cursorVisible_ = v; }

private:
    struct TouchState {
        Touch touch;
        bool endPending = false;  // lifted in the frame it began: Ended shows next frame
        TouchPhase endPhase = TouchPhase::Ended;
    };
    struct AxisValues {
        std::vector<float> smoothed;  // per entry of the name
        float value = 0;
        float raw = 0;
    };
    static bool Flag(const std::array<bool, kKeyCodeLimit>& a, KeyCode k) {
        int i = static_cast<int>(k);
        return i > 0 && i < kKeyCodeLimit && a[static_cast<size_t>(i)];
    }
    void Press(KeyCode k);
    void Release(KeyCode k);
    void Apply(const InputEvent& e);
    void BeginFrameTouches();
    void EndTouch(TouchState& t, TouchPhase phase);
    void UpdateAxes(float dt);
    const std::vector<const InputAxis*>* Entries(const std::string& name);
    bool AnyButton(const std::string& name, const std::array<bool, kKeyCodeLimit>& flags);
    void IndexSettings();

    std::unique_ptr<IInputSource> source_;
    std::shared_ptr<InputSettings> settings_;
    std::map<std::string, std::vector<const InputAxis*>> byName_;
    std::map<std::string, AxisValues> axes_;
    std::set<std::string> warned_;

    std::array<bool, kKeyCodeLimit> held_{};
    std::array<bool, kKeyCodeLimit> down_{};
    std::array<bool, kKeyCodeLimit> up_{};
    Vector2 mouse_;
    Vector2 mouseDelta_;
    Vector2 scroll_;
    std::string text_;
    std::vector<TouchState> touchStates_;
    std::vector<Touch> touches_;
    int mouseFinger_ = -1;  // the touch that drives mouse button 0
    bool mouseUpPending_ = false;
    bool multiTouch_ = true;
    CursorLockMode lockState_ = CursorLockMode::None;
    bool cursorVisible_ = true;
    std::vector<InputEvent> events_;
};

}  // namespace Engine
