#pragma once
// Grants experience once, when an authored cell reaches an authored value; the kinds differ in
// how much they grant and to whom.
#include <string>
#include <utility>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameCore::InteractiveObject {

class ExpGrantOnCell : public Engine::Behaviour {
public:
    Engine::Ref<BoolCellContainer> isActive;
    bool value = true;

    void Fields(Engine::FieldVisitor& f) override;
    void Start() override;
    void OnDestroy() override;

protected:
    // typeName names the kind in the log.
    explicit ExpGrantOnCell(std::string typeName) : typeName_(std::move(typeName)) {}
    // Called each time the cell takes the value.
    virtual void OnReached() = 0;

private:
    void OnValue(bool v);
    std::string typeName_;
    Tidepool::Disposable binding_;
};

}  // namespace GameCore::InteractiveObject
