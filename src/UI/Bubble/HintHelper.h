#pragma once
// The hint bubble: a text with an optional header.
#include <string>

#include "UI/Bubble/DialogReplic.h"

class HintHelper : public DialogReplic {
public:
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Image> image;

    void ShowHint(const std::string& text, const std::string& headerText);
    void DisableHint();

    void Fields(Engine::FieldVisitor& f) override;
};
