#pragma once
// The pictures of the digits a code display shows (index = digit).
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/Sprite.h"

namespace GameCore::InteractiveObject::Button::DisplayCode {

class CodeTranscription : public Engine::Asset {
public:
    CodeTranscription() { _sprites.resize(10); }

    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    const std::vector<std::shared_ptr<Engine::Sprite>>& Sprites() const { return _sprites; }
    // None for a digit without a picture.
    std::shared_ptr<Engine::Sprite> GetSprite(int num) const {
        if (num < 0 || num >= static_cast<int>(_sprites.size())) return nullptr;
        return _sprites[static_cast<size_t>(num)];
    }

    void Fields(Engine::FieldVisitor& f) override { f("_sprites", _sprites); }
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
