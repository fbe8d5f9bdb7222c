#pragma once
// A fade of a cut-scene, started when the film has run DelayPlayBlackOut percent of its length.
#include "UI/BlackOut/UIBlackOutSettings.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore {

struct ReelworkBlackOutSettings {
    UI::UIBlackOutSettings settings;
    float DelayPlayBlackOut = 0;  // percent of the cut-scene's duration

    void Fields(Engine::FieldVisitor& f) {
        f("settings", settings);
        f("DelayPlayBlackOut", DelayPlayBlackOut);
    }
};

}  // namespace GameCore
