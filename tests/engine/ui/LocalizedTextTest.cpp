/*
 * Checks that a label bound to a term shows its translation and follows language changes. The
 * fixture loads a small table into its own manager and makes that the current one before any label
 * exists. Labels write into a Text, either on their own object or on a given target, and the tests
 * read that Text back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/RightToLeft.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

using namespace UiTest;

namespace {

class UiLocalized : public UiFixture {
protected:
    void SetUp() override {
        // The Russian and Arabic cells of "quit" are empty on purpose, for the missing translation
        // test. A failed load stops here and the test body is not run.
        ASSERT_TRUE(
            terms.LoadTableFromString("Key,English,Русский,Arabic\n"
                                      "play,Play,Играть,\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8\n"
                                      "quit,Quit,,\n"))
            << terms.LastError();
        LocalizationManager::SetCurrent(&terms);
        canvas = MakeCanvas();
    }
    // The current manager is a plain pointer to a fixture member, so it must be cleared before
    // that member is destroyed.
    void TearDown() override { LocalizationManager::SetCurrent(nullptr); }
    LocalizedText* Label(const std::string& term, Text** text = nullptr) {
        auto* go = Box("Label", canvas, 0, 0, 200, 50)->gameObject();
        // Added before the LocalizedText, which gets no target here and so writes to the Text
        // beside it.
        auto* t = go->AddComponent<Text>();
        if (text) *text = t;
        auto* l = go->AddComponent<LocalizedText>();
        l->set_term(term);
        return l;
    }
    LocalizationManager terms;
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiLocalized, ShowsTheTermInTheCurrentLanguageAndFollowsItsChanges) {
    Text* text = nullptr;
    LocalizedText* l = Label("play", &text);
    EXPECT_EQ(text->text(), "Play");
    ASSERT_TRUE(terms.SetCurrentLanguage("Русский"));
    EXPECT_EQ(text->text(), "Играть");
    // Disabled, it misses the change and catches up when enabled again.
    l->set_enabled(false);
    terms.SetCurrentLanguage("English");
    EXPECT_EQ(text->text(), "Играть");
    l->set_enabled(true);
    EXPECT_EQ(text->text(), "Play");
}

TEST_F(UiLocalized, AMissingTranslationShowsTheTerm) {
    Text* text = nullptr;
    Label("quit", &text);
    terms.SetCurrentLanguage("Русский");
    // The fallback is the term itself and not the English "Quit". An unknown term behaves the same
    // way.
    EXPECT_EQ(text->text(), "quit");
    Label("no.such.term", &text);
    EXPECT_EQ(text->text(), "no.such.term");
}

TEST_F(UiLocalized, RightToLeftTextIsPutInDisplayOrder) {
    Text* text = nullptr;
    Label("play", &text);
    terms.SetCurrentLanguage("Arabic");
    EXPECT_EQ(text->text(), FixRTL("\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8"));
    // Shows that the reordering changes this word. Otherwise the check above would also pass if
    // nothing were reordered.
    EXPECT_NE(text->text(), "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8");
}

TEST_F(UiLocalized, ATargetLabelElsewhereAndALabelGoneBeforeTheChange) {
    auto* other = Box("Other", canvas, 0, 0, 10, 10)->gameObject()->AddComponent<Text>();
    auto* l = GameObject::Create("Driver")->AddComponent<LocalizedText>();
    l->set_target(other);
    l->set_term("play");
    EXPECT_EQ(other->text(), "Play");
    Object::Destroy(l->gameObject());
    // Lets the destruction take effect before the language changes.
    Frame();
    terms.SetCurrentLanguage("Русский");  // the destroyed label's handler must not run
    EXPECT_EQ(other->text(), "Play");
    // Without a manager nothing is written.
    LocalizationManager::SetCurrent(nullptr);
    Text* text = nullptr;
    Label("play", &text);
    EXPECT_EQ(text->text(), "");
}
