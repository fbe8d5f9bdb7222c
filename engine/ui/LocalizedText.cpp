/*
 * Looks up a term in the current LocalizationManager and writes the result to a Text. OnEnable
 * subscribes to the manager and refreshes once; each notification then runs Refresh again until
 * OnDisable ends the subscription.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/RightToLeft.h"
#include "engine/ui/Text.h"

namespace Engine {

ENGINE_REGISTER(LocalizedText, "Engine.LocalizedText")
    .Base("Engine.Behaviour")
    .Op("Refresh", &LocalizedText::Refresh)
    .Op("SetTerm", &LocalizedText::set_term);

void LocalizedText::Fields(FieldVisitor& f) {
    f("term", term_);
    f("target", target_);
}

Text* LocalizedText::target() const {
    if (Text* t = target_.get()) return t;
    return GetComponent<Text>();
}

void LocalizedText::set_term(const std::string& t) {
    term_ = t;
    Refresh();
}

void LocalizedText::Refresh() {
    Text* label = target();
    LocalizationManager* m = LocalizationManager::Current();
    // Without a label, a manager or a term, the text already shown is left as it is.
    if (!label || !m || term_.empty()) return;
    std::string s;
    if (!m->TryGetTranslation(term_, s)) s = term_;
    // Runs after the fallback, so in a right-to-left language an untranslated term is put through
    // FixRTL too.
    if (IsRTL(m->CurrentLanguage())) s = FixRTL(s);
    label->set_text(s);
}

void LocalizedText::OnEnable() {
    if (LocalizationManager* m = LocalizationManager::Current()) {
        // The handler holds a weak handle: it may outlive this label in a manager left behind.
        Ref<LocalizedText> self(this);
        subscription_ = m->Subscribe([self] {
            if (self) self->Refresh();
        });
        subscribedTo_ = m;
    }
    // Runs even when there was no manager to subscribe to, and picks up a language change made
    // while disabled.
    Refresh();
}

void LocalizedText::OnDisable() {
    // Only the current manager is known to be alive.
    if (subscribedTo_ && subscribedTo_ == LocalizationManager::Current()) subscribedTo_->Unsubscribe(subscription_);
    subscribedTo_ = nullptr;
    subscription_ = 0;
}

void LocalizedText::set_target(Text* t) { target_ = t; }

}  // namespace Engine
