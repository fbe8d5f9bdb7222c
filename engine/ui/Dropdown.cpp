/*
 * Keeps a list of options and a chosen index, mirrors the choice in the caption, and builds the
 * popup list from scratch at each opening. Show creates a blocker and a copy of the template, then
 * clones one item per option; an item's toggle leads to Select, which sets the value and hides the
 * list. The references to the open list and the blocker double as the expanded state, and Hide
 * destroys both objects. Value changes go through Set, which notifies listeners, or
 * RefreshShownValue, which corrects the index silently.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

ENGINE_REGISTER(Dropdown, "Engine.Dropdown")
    .Base("Engine.Selectable")
    .Op("Show", &Dropdown::Show)
    .Op("Hide", &Dropdown::Hide)
    .Op("RefreshShownValue", &Dropdown::RefreshShownValue);

namespace {
constexpr int kListOrder = 30000;  // above the screens

// The object in copyRoot standing where target stands in original.
GameObject* Counterpart(Transform* original, Transform* target, Transform* copyRoot) {
    if (!target) return nullptr;
    // Sibling indices are gathered from the target upwards and replayed in reverse. A target that
    // is child 2 of child 0 of the original gives {2, 0}, so the copy is entered at child 0, then
    // child 2. This holds while both trees have the same child order; a target equal to the
    // original yields copyRoot itself.
    std::vector<int> path;
    for (Transform* t = target; t && t != original; t = t->parent()) {
        if (!t->parent()) return nullptr;  // not inside the original
        path.push_back(t->GetSiblingIndex());
    }
    Transform* t = copyRoot;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= t->childCount()) return nullptr;
        t = t->GetChild(*it);
    }
    return t->gameObject();
}
}  // namespace

void Dropdown::OptionData::Fields(FieldVisitor& f) {
    f("text", text);
    f("image", image);
}

void Dropdown::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("options", options_);
    f("value", value_);
    f("onValueChanged", onValueChanged_);
    f("template", template_);
    f("captionText", captionText_);
    f("captionImage", captionImage_);
    f("itemText", itemText_);
    f("itemImage", itemImage_);
}

void Dropdown::set_captionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::set_options(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    if (options_.empty()) return;
    // With three options, 7 becomes 2 and -5 becomes 0. Clamping comes before the comparison, so
    // asking for 7 while 2 is chosen changes nothing and notifies nobody.
    v = Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    // The caption is updated before the listeners run, so they find the dropdown already showing
    // the new value.
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Fewer options (or an authored value past them) leave the value on the last one.
    value_ = options_.empty() ? 0 : Mathf::Clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    // Without options this stays blank, which empties the caption text and turns its image off.
    OptionData shown;
    if (!options_.empty()) shown = options_[static_cast<size_t>(value_)];
    if (Text* t = captionText_.get()) t->set_text(shown.text);
    if (Image* i = captionImage_.get()) {
        i->set_sprite(shown.image);
        i->set_enabled(shown.image != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& ev) {
    if (ev.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    // An open list blocks a second one, which would overwrite the references to the first and
    // leave it without an owner to close it.
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    RectTransform* templ = template_.get();
    if (!templ) {
        Debug::LogError("Dropdown '" + name() + "': no template to show the options with");
        return;
    }
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    auto* rt = Runtime::Current();
    if (!root || !rt) return;

    // The blocker first, so that the list draws above it.
    GameObject* blocker = rt->CreateGameObject("Blocker", gameObject()->scene());
    blocker->transform()->SetParent(root->transform(), false);
    auto* brt = blocker->AddComponent<RectTransform>();
    // Anchors on opposite corners with no extra size stretch the blocker over the whole root
    // canvas.
    brt->set_anchorMin(Vector2::zero);
    brt->set_anchorMax(Vector2::one);
    brt->set_sizeDelta(Vector2::zero);
    auto* bcanvas = blocker->AddComponent<Canvas>();
    bcanvas->set_overrideSorting(true);
    // One below the list, so that clicks on the items reach them and clicks elsewhere land on the
    // blocker.
    bcanvas->set_sortingOrder(kListOrder - 1);
    // Invisible, but it gives the blocker a graphic for the pointer to hit.
    blocker->AddComponent<Image>()->set_color(Color::clear);
    // The listeners sit on other objects, so they hold a Ref and test it instead of relying on the
    // dropdown still being there.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick().AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    GameObject* list = rt->Instantiate(templ->gameObject(), templ->transform()->parent(), false);
    list->set_name("Dropdown List");
    // Stored before the checks below, so that Hide can remove both objects when the template turns
    // out to hold no toggle.
    list_ = list;
    auto* lcanvas = list->GetComponent<Canvas>();
    if (!lcanvas) lcanvas = list->AddComponent<Canvas>();
    lcanvas->set_overrideSorting(true);
    lcanvas->set_sortingOrder(kListOrder);

    Toggle* itemToggle = list->GetComponentInChildren<Toggle>(true);
    if (!itemToggle) {
        Debug::LogError("Dropdown '" + name() + "': the template holds no toggle item");
        Hide();
        return;
    }
    GameObject* itemTemplate = itemToggle->gameObject();
    // The copy's own item stays hidden and serves as the model the visible items are cloned from.
    itemTemplate->SetActive(false);
    Transform* content = itemTemplate->transform()->parent();
    auto* itemRect = itemTemplate->GetComponent<RectTransform>();
    float itemHeight = itemRect ? itemRect->rect().height : 0.0f;
    Vector2 itemStart = itemRect ? itemRect->anchoredPosition() : Vector2::zero;
    // itemText and itemImage point into the template, not into the list. They are located in the
    // list's copy here, and from there in each cloned item below.
    GameObject* textInTemplate = Counterpart(templ->transform(), itemText_ ? itemText_->transform() : nullptr, list->transform());
    GameObject* imageInTemplate = Counterpart(templ->transform(), itemImage_ ? itemImage_->transform() : nullptr, list->transform());

    list->SetActive(true);
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = rt->Instantiate(itemTemplate, content, false);
        item->set_name("Item " + std::to_string(i) + ": " + options_[i].text);
        // Items stack downwards: with a height of 20 and a start at y = -10, item 2 sits at -50.
        if (auto* r = item->GetComponent<RectTransform>())
            r->set_anchoredPosition(itemStart - Vector2(0, itemHeight * static_cast<float>(i)));
        if (GameObject* t = Counterpart(itemTemplate->transform(), textInTemplate ? textInTemplate->transform() : nullptr,
                                        item->transform()))
            if (auto* label = t->GetComponent<Text>()) label->set_text(options_[i].text);
        if (GameObject* g = Counterpart(itemTemplate->transform(), imageInTemplate ? imageInTemplate->transform() : nullptr,
                                        item->transform()))
            if (auto* image = g->GetComponent<Image>()) {
                image->set_sprite(options_[i].image);
                image->set_enabled(options_[i].image != nullptr);
            }
        item->SetActive(true);
        auto* toggle = item->GetComponent<Toggle>();
        // Set silently and before the listener is added, since a notification here would select
        // the item and close the list while it is being built.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored, so switching off the item already chosen closes the
        // list as well.
        toggle->onValueChanged().AddListener([self, index](bool) {
            if (self) self->Select(index);
        });
    }
    if (auto* contentRect = content->gameObject()->GetComponent<RectTransform>(); contentRect && itemRect) {
        // The content held one item; it grows by the others.
        Vector2 size = contentRect->sizeDelta();
        // Five options of height 20 add 80. The test for zero keeps the unsigned subtraction from
        // wrapping round.
        size.y += itemHeight * static_cast<float>(options_.size() > 0 ? options_.size() - 1 : 0);
        contentRect->set_sizeDelta(size);
    }
}

void Dropdown::Select(int index) {
    // Choosing the current value notifies nobody, but the list still closes.
    set_value(index);
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    // Cleared here so that IsExpanded is false as soon as Hide returns and Show can open a new
    // list. Calling Hide with nothing open does no harm.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under the dropdown, so it would stay and cover
    // the screen if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::set_templateRect(RectTransform* r) { template_ = r; }
void Dropdown::set_captionImage(Image* i) { captionImage_ = i; }
void Dropdown::set_itemText(Text* t) { itemText_ = t; }
void Dropdown::set_itemImage(Image* i) { itemImage_ = i; }

}  // namespace Engine
