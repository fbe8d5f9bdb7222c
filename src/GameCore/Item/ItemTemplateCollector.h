#pragma once
// The scene's item templates, two variants per kind.
#include <vector>

#include "GameCore/Item/ItemTemplate.h"
#include "engine/core/Component.h"

namespace GameCore::Item {

class ItemTemplateCollector : public Engine::Behaviour {
public:
    const std::vector<ItemTemplate>& Templates() const { return _templates; }
    // A new copy of the first matching template; std::out_of_range when none matches.
    Engine::GameObject* GetItem(ItemType type, TemplateType templateType) const;
    bool Conteins(ItemType type, TemplateType templateType) const;

    void Fields(Engine::FieldVisitor& f) override { f("_templates", _templates); }

    std::vector<ItemTemplate> _templates;

private:
    const ItemTemplate* Find(ItemType type, TemplateType templateType) const;
};

}  // namespace GameCore::Item
