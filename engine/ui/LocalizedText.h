#pragma once
// A label that shows a localisation term in the current language (right-to-left text put in
// display order), refreshed whenever the language changes while it is enabled. A term without
// a translation shows the term itself, so that it stands out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class LocalizationManager;
class Text;

class LocalizedText : public Behaviour {
public:
    const std::string& term() const { return term_; }
    void set_term(const std::string& t);
    // The label it writes; none: the label on its own object.
    Text* target() const;
    void set_target(Text* t);

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    std::string term_;
    Ref<Text> target_;
    LocalizationManager* subscribedTo_ = nullptr;
    int subscription_ = 0;
};

}  // namespace Engine
