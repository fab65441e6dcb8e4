/*
 * Builds a sample widget in Russian and checks that its labels show the texts of the shared
 * localization table. The fixture fills the table before it creates the widget, and each later
 * LoadStrings call reaches the living labels through the table's event. The other tests cover what
 * is logged when a component or sprite is absent, and how a key is rewritten to lower case.
 */
#include <gtest/gtest.h>

#include "app/shell/LocalizationData.h"
#include "app/shell/LocalizeText.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Shell::LanguageVorl;
using Vorl::Shell::LocalizationData;
using Vorl::Shell::LocalizeText;
using L = Vorl::Shell::SystemLanguageVorl;

class LocalizeTextTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LocalizationData::ResetForTests();
    // The language comes before any loading because LoadStrings stores its texts under the current
    // device language; the merges in the tests therefore change the Russian field.
    LanguageVorl::SetForTests(L::Russian, "ru_RU");
    ASSERT_TRUE(LocalizationData::instance().ReadAsset(R"({"localization":[{"key":"hello","en":"Hello","ru":"привет"}]})"));
    LocalizationData::instance().LoadStrings({});
    root = engine::Prefabs::Instantiate("Widgets/hdpi/LocalizeTextSample", engine::Ui::canvas());
    Step();
  }
  void TearDown() override {
    // The labels go first, while the shared table they listen to has not yet been reset.
    engine::Scene::Clear();
    LanguageVorl::ClearForTests();
    LocalizationData::ResetForTests();
    EngineTest::TearDown();
  }
  // The named object must exist; an empty string means only that it has no Text component.
  std::string Shown(const char* name) const {
    auto* text = root->FindChild(name, true)->FindComponent<engine::Text>();
    return text ? text->text() : std::string();
  }
  engine::SceneObject* root = nullptr;
};

// The template's key and capitals, a missing key keeping the template's text, and every merge of
// loaded translations refreshing the live labels.
TEST_F(LocalizeTextTest, LabelsShowTheirKeysTextAndFollowEachMerge) {
  EXPECT_EQ(Shown("_title"), "ПРИВЕТ");
  EXPECT_EQ(Shown("_missing"), "Keep me");

  LocalizationData::instance().LoadStrings({{"hello", "здравствуй"}, {"no_such_key", "нашёлся"}});
  EXPECT_EQ(Shown("_title"), "ЗДРАВСТВУЙ");
  EXPECT_EQ(Shown("_missing"), "нашёлся");

  auto* label = root->FindChild("_missing", true)->FindComponent<LocalizeText>();
  // SetKey refreshes the text at once, with no merge or frame in between. This label keeps the
  // lower case of the table, unlike "_title", whose template asks for capitals.
  label->SetKey("hello");
  EXPECT_EQ(Shown("_missing"), "здравствуй");

  // A destroyed label no longer listens.
  engine::SceneObject::Destroy(root->FindChild("_title", true));
  Step();
  LocalizationData::instance().LoadStrings({{"hello", "добрый день"}});
  EXPECT_EQ(Shown("_missing"), "добрый день");
}

TEST_F(LocalizeTextTest, MissingPartsAreLoggedAndLeaveTheObjectAsItIs) {
  // The capture begins after SetUp has built the widget, so UpdateText and SetRegionalImage are
  // called by hand below to have their messages logged while it listens.
  vorltest::LogCapture log;
  auto* noText = root->FindChild("_noText", true)->FindComponent<LocalizeText>();
  ASSERT_NE(noText, nullptr);
  noText->UpdateText();
  EXPECT_TRUE(log.Contains("Haven't text component for localization in: _noText"));

  // The logo comes from the edition's holder; an image without a type logs and stays empty.
  auto* logo = root->FindChild("_logo", true)->FindComponent<engine::Image>();
  EXPECT_EQ(logo->sprite(), "emoji:💋");
  auto* unset = root->FindChild("_unset", true)->FindComponent<Vorl::Shell::SpriteRegionalReplacer>();
  ASSERT_NE(unset, nullptr);
  unset->SetRegionalImage();
  EXPECT_TRUE(log.Contains("SpriteRegionalType not selected!"));
  // With a type chosen the first check passes, and the next message names the type that has no
  // sprite.
  unset->SetSpriteType(Vorl::Shell::SpriteRegionalType::LoaderBg);
  unset->SetRegionalImage();
  EXPECT_TRUE(log.Contains("Missing regional sprite for: LoaderBg"));
}

TEST_F(LocalizeTextTest, FixKeyWritesTheTablesLowerCaseForm) {
  // Each capital becomes an underscore and its small letter, and the digit here gets an underscore
  // too: "myKey2" turns into "my", "_key", "_2". A leading capital therefore gives a leading
  // underscore, as in "_title".
  EXPECT_EQ(LocalizeText::FixedKey("myKey2"), "my_key_2");
  EXPECT_EQ(LocalizeText::FixedKey("Title"), "_title");
  EXPECT_EQ(LocalizeText::FixedKey("already_fine"), "already_fine");
  auto* label = engine::SceneObject::Create("Label")->MakeComponent<LocalizeText>();
  label->key = "roomTitle";
  // FixedKey only returns the new form, while FixKey writes it back into the label's own key.
  label->FixKey();
  EXPECT_EQ(label->key, "room_title");
}

}  // namespace
