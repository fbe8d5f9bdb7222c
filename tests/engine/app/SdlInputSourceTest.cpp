/*
 * Feeds hand-made SDL events to an SdlInputSource and compares the engine events that come out.
 * Handle translates and queues one event at a time, given the drawable size in pixels and the
 * window size in window units; Poll then hands over the queue in arrival order and leaves it
 * empty. The static key lookup is tested apart, without a source.
 */
#include <gtest/gtest.h>

#include "engine/app/SdlInputSource.h"

using namespace Engine;

// A key with no counterpart, the last row, must give KeyCode::None.
TEST(SdlKeys, PhysicalKeysMapToKeyCodes) {
    struct Case {
        SDL_Scancode sc;
        KeyCode key;
    } cases[] = {{SDL_SCANCODE_A, KeyCode::A},         {SDL_SCANCODE_Z, KeyCode::Z},
                 {SDL_SCANCODE_1, KeyCode::Alpha1},    {SDL_SCANCODE_0, KeyCode::Alpha0},
                 {SDL_SCANCODE_SPACE, KeyCode::Space}, {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
                 {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
                 {SDL_SCANCODE_UP, KeyCode::UpArrow},  {SDL_SCANCODE_F12, KeyCode::F12},
                 {SDL_SCANCODE_GRAVE, KeyCode::BackQuote}, {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
                 {SDL_SCANCODE_KP_9, KeyCode::Keypad9}, {SDL_SCANCODE_APPLICATION, KeyCode::None}};
    for (auto& c : cases) EXPECT_EQ(SdlInputSource::FromScancode(c.sc), c.key) << SDL_GetScancodeName(c.sc);
}

TEST(SdlEvents, BecomeInputEventsWithYUpInPixels) {
    SdlInputSource src;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_W;
    src.Handle(e, 200, 100, 100, 50);
    e.key.repeat = 1;  // auto-repeat is not a new press
    src.Handle(e, 200, 100, 100, 50);

    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 10;
    m.motion.y = 5;
    m.motion.xrel = 3;
    m.motion.yrel = 2;
    src.Handle(m, 200, 100, 100, 50);  // HiDPI: two pixels per window unit

    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_RIGHT;
    src.Handle(b, 200, 100, 100, 50);

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.25f;
    src.Handle(f, 200, 100, 100, 50);
    // SDL's finger ids are arbitrary; 77 and 78 become 0 and 1, and lifting 77 must report 0
    // again.
    f.tfinger.fingerId = 78;
    src.Handle(f, 200, 100, 100, 50);
    f.type = SDL_FINGERUP;
    f.tfinger.fingerId = 77;
    src.Handle(f, 200, 100, 100, 50);

    std::vector<InputEvent> out;
    src.Poll(out);
    // Seven calls to Handle, less the key repeat.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::W);
    EXPECT_EQ(out[1].type, InputEvent::Type::MouseMove);
    // x is 10 * 2 = 20; y is 100 - 5 * 2 = 90. The delta doubles too and its y changes sign.
    EXPECT_EQ(out[1].position, Vector2(20, 90));
    EXPECT_EQ(out[1].delta, Vector2(6, -4));
    EXPECT_EQ(out[2].key, KeyCode::Mouse1);
    EXPECT_EQ(out[3].type, InputEvent::Type::TouchDown);
    EXPECT_EQ(out[3].fingerId, 0);
    // Touches come as fractions: 0.25 * 200 = 50, and 100 - 0.25 * 100 = 75.
    EXPECT_EQ(out[3].position, Vector2(50, 75));
    EXPECT_EQ(out[4].fingerId, 1);
    EXPECT_EQ(out[5].type, InputEvent::Type::TouchUp);
    EXPECT_EQ(out[5].fingerId, 0);
    out.clear();
    src.Poll(out);
    EXPECT_TRUE(out.empty());
}
