#pragma once
// Copies a plain object made by name (a state behaviour, a clip behaviour) through its declared
// fields: the authored prototype stays untouched and every copy starts from the authored values.
#include <memory>
#include <string>

#include "engine/core/FieldTree.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

template <class Base>
std::unique_ptr<Base> CloneByFields(const std::string& typeName, Base& prototype, const std::string& where) {
    std::unique_ptr<Base> copy = ClassFactory<Base>::Create(typeName);
    if (!copy) return nullptr;
    FieldNode node;
    {
        FieldTreeWriter writer(node);
        prototype.Fields(writer);
    }
    FieldTreeReader reader(node, where);
    copy->Fields(reader);
    return copy;
}

}  // namespace Engine
