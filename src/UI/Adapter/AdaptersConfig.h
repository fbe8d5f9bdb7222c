#pragma once
// Feeds the current input adapter into InputManager once a frame, before the player reads it,
// under two switches: CanMove for the movement vector and CanCameraRotate for the look vector.
// With the keyboard-and-mouse adapter current it also frees the player's cursor while the
// screen wants it (UIManager::CursorFree) and locks it otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "GameCore/Statics/GameStatics.h"

namespace GameCore::UI::Adapter {

class Adapter;

class AdaptersConfig : public Engine::Behaviour {
    friend struct ::GameCore::GameStatics;
public:
    enum class Adapters { Computer = 0, Android = 1, HideAndSeek = 2 };

    // The scene's configuration, set when it is created.
    static AdaptersConfig* Inst() { return inst_.get(); }

    bool CanMove() const { return _canMove; }
    // false also writes a zero movement vector; true waits for the next frame's feed.
    void set_CanMove(bool value);
    bool CanCameraRotate() const { return _canCameraRotate; }
    // false also writes a zero look vector; true waits for the next frame's feed.
    void set_CanCameraRotate(bool value);
    // Either switch on.
    bool ControlEnabled() const { return _canMove || _canCameraRotate; }
    // Both switches, look first.
    void set_ControlEnabled(bool value);

    // Makes the adapter current and prepares it; an adapter the scene does not have leaves the
    // current one in place.
    void SetAdapter(Adapters adapter);
    // Back to the device's own adapter: the touch adapter on a touch screen (the player's cursor
    // lock cleared), else the keyboard-and-mouse adapter (the cursor locked while the window has
    // focus; Escape lets it go).
    void ResetAdapter();
    // Hide or show the current adapter; a hidden adapter feeds nothing.
    void DisableAdapter();
    void EnableAdapter();

    Adapter* CurrentAdapter() const { return _currentAdapter.get(); }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

private:
    void MakeCurrent(Adapter* adapter);

    bool _canMove = true;
    bool _canCameraRotate = true;
    Engine::Ref<Adapter> _androidAdapter;
    Engine::Ref<Adapter> _computerAdapter;
    Engine::Ref<Adapter> _hideAndSeekAdapter;
    Engine::Ref<Adapter> _currentAdapter;

    static inline Engine::Ref<AdaptersConfig> inst_;
};

}  // namespace GameCore::UI::Adapter
