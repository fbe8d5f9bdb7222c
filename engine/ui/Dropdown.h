#pragma once
// A choice among text options. The caption shows the chosen option; a click opens a list made
// from the template (an inactive child holding a toggle item with its label), one item per
// option, above everything else, with a screen-wide blocker beneath it that closes the list.
// Choosing an item sets the value and closes the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventBinding.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
class RectTransform;
class Sprite;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
        void Fields(FieldVisitor& f);
    };

    const std::vector<OptionData>& options() const { return options_; }
    void set_options(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // Always one of the options (0 without any): a shorter list moves it onto its last option.
    int value() const { return value_; }
    // Clamped to the options; no change, or no options, does nothing.
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    EventBinding<int>& onValueChanged() { return onValueChanged_; }

    RectTransform* templateRect() const { return template_.get(); }
    void set_templateRect(RectTransform* r);
    Text* captionText() const { return captionText_.get(); }
    void set_captionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void set_captionImage(Image* i);
    Text* itemText() const { return itemText_.get(); }
    void set_itemText(Text* t);
    Image* itemImage() const { return itemImage_.get(); }
    void set_itemImage(Image* i);

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    // The open list's object, or null.
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    void Set(int v, bool sendCallback);
    void Select(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    EventBinding<int> onValueChanged_;
    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace Engine
