/*
 * Translates SDL window events into the engine's input events and holds them until they are
 * polled. Handle turns one SDL event into at most one queued event, and Poll hands over the queue
 * in arrival order. The finger table lives on between events, because a touch keeps one small id
 * from down to up. ReleaseAll goes through the same queue, so it comes after whatever was queued
 * before it.
 */
#include "engine/app/SdlInputSource.h"

namespace Engine {

// The range checks rely on SDL and KeyCode both numbering these keys in a row: SDL_SCANCODE_C lies
// two past A and gives KeyCode::A + 2. A key with no match gives None, and Handle then drops the
// event.
KeyCode SdlInputSource::FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    // SDL places 0 after 9, in the main row and on the keypad alike, so both zeros are left to the
    // switch.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
        case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Only a touch down may create an id. A move or an up from a finger not in the table gives -1 and
// Handle ignores it, as happens with a finger still on the glass when ReleaseAll cleared the
// table.
int SdlInputSource::FingerId(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id not in use, as touch screens number fingers.
    int next = 0;
    // Tries 0, 1, 2 and so on against the ids in use: with 0 and 2 taken it stops at 1.
    for (;;) {
        bool taken = false;
        for (auto& [k, v] : fingers_) taken = taken || v == next;
        if (!taken) break;
        ++next;
    }
    fingers_[id] = next;
    return next;
}

// Mouse positions arrive in window units and are scaled to pixels: a drawable of 2560 by 1440 on a
// window of 1280 by 720 gives a factor of 2 both ways. A window size of zero gives 1 instead of a
// division by zero.
void SdlInputSource::Handle(const SDL_Event& e, int dw, int dh, int ww, int wh) {
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
    InputEvent ev;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; only the first one counts as a press.
            if (e.key.repeat) return;
            ev.key = FromScancode(e.key.keysym.scancode);
            if (ev.key == KeyCode::None) return;
            ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // touches come as touches
            // SDL numbers the middle button before the right one, while here right is 1 and middle
            // is 2. X1 gives 3, and whatever else comes gives 4.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : e.button.button == SDL_BUTTON_X1 ? 3 : 4;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            ev.key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + b);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.type = InputEvent::Type::MouseMove;
            // SDL measures y down from the top, so it is taken from the height: with a factor of 2
            // and a height of 1440, a mouse y of 100 becomes 1440 - 200 = 1240. The delta has no
            // origin and only changes its sign.
            ev.position = Vector2(static_cast<float>(e.motion.x) * sx, static_cast<float>(dh) - static_cast<float>(e.motion.y) * sy);
            ev.delta = Vector2(static_cast<float>(e.motion.xrel) * sx, -static_cast<float>(e.motion.yrel) * sy);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // SDL reports the opposite sign while the wheel direction is flipped; this turns it
            // back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            ev.type = InputEvent::Type::Scroll;
            ev.delta = Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip);
            break;
        }
        case SDL_TEXTINPUT:
            ev.type = InputEvent::Type::Text;
            ev.text = e.text.text;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return;
            ev.fingerId = id;
            // Touch coordinates are fractions of the window, so the drawable size alone scales
            // them: y 0.25 at a height of 1440 gives 0.75 * 1440 = 1080.
            ev.position = Vector2(e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh));
            ev.type = e.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchDown
                    : e.type == SDL_FINGERMOTION ? InputEvent::Type::TouchMove
                                                 : InputEvent::Type::TouchUp;
            // Must come after the id was read: the up event still carries it, and the next finger
            // down can have it again.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        default: return;
    }
    queue_.push_back(ev);
}

void SdlInputSource::ReleaseAll() {
    fingers_.clear();
    InputEvent ev;
    ev.type = InputEvent::Type::ReleaseAll;
    queue_.push_back(ev);
}

// Appends, so events already in out stay in front; emptying the queue makes each event go out
// once.
void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

bool SdlInputSource::TouchSupported() const { return SDL_GetNumTouchDevices() > 0; }

}  // namespace Engine
