/*
 * Feeds a small JSON table to the localization code and checks which text comes back for a key, a
 * device language and a count. The language is state outside the table, set through SetForTests,
 * so one loaded table can be asked in several languages in a row. A lookup with a count first
 * picks a plural form for the language, then the text of that form. The early tests work on the
 * fixture's own table, while the last two go through the shared instance, which the lower layers
 * reach as Vorl::LocalizationData.
 */
#include <gtest/gtest.h>

#include "app/shell/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/player/PlayerNames.h"

namespace {

using Vorl::Shell::LanguageVorl;
using Vorl::Shell::LocalizationData;
using Vorl::Shell::Plural;
using L = Vorl::Shell::SystemLanguageVorl;

class LocalizationDataTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LocalizationData::ResetForTests();
    // The literal is raw, so the JSON parser sees two backslashes before the n and yields a
    // backslash and an n; the table turns that pair into a line break. The key "hello" comes twice
    // on purpose: the tests expect "Hello", so the first entry wins over "Second".
    ASSERT_TRUE(table.ReadAsset(R"({"localization":[
        {"key":"hello","en":"Hello","ru":"Привет","ms":"Halo","de":""},
        {"key":"hello","en":"Second"},
        {"key":"lines","en":"One\\nTwo"}],
      "plural":[{"key":"n_days","one":{"en":"{amount} day","ru":"{amount} день"},
                 "few":{"ru":"{amount} дня"},"many":{"ru":"{amount} дней"},"other":{"en":"{amount} days"}},
                {"key":"n_coins","one":{"en":"coin"},"other":{"en":"coins"}}]})"));
    table.LoadStrings({});  // builds the lookup as the shared table does after loading
  }
  void TearDown() override {
    LanguageVorl::ClearForTests();
    LocalizationData::ResetForTests();
    EngineTest::TearDown();
  }
  LocalizationData table;
};

// Both the platform language and the locale count. Malay arrives as Unknown, so "ms_MY" and
// "ms_SG" reach the "ms" field through the locale alone. Ukrainian has no field here and reads
// English, yet isSng still holds for it.
TEST_F(LocalizationDataTest, DeviceLanguageChoosesTheFieldOrEnglish) {
  struct Row {
    L platform;
    const char* locale;
    const char* expected;
    bool sng;
  };
  const Row rows[] = {
      {L::Russian, "ru_RU", "Привет", true},   {L::Ukrainian, "uk_UA", "Hello", true},
      {L::German, "de_DE", "Hello", false},    // an empty field falls back to English
      {L::Unknown, "ms_MY", "Halo", false},    {L::Unknown, "ms_SG", "Halo", false},
      {L::Unknown, "fil_PH", "Hello", false},  {L::Japanese, "ja_JP", "Hello", false},
  };
  for (const Row& row : rows) {
    LanguageVorl::SetForTests(row.platform, row.locale);
    EXPECT_EQ(table.GetString("hello", "x"), row.expected) << row.locale;
    EXPECT_EQ(LanguageVorl::isSng(), row.sng) << row.locale;
  }
  // The last row left the language at Japanese, so "lines" is found through the English fallback,
  // and the caller's default is used only for a key the table lacks.
  EXPECT_EQ(table.GetString("missing", "Default"), "Default");
  EXPECT_EQ(table.GetString("lines", ""), "One\nTwo");
}

TEST_F(LocalizationDataTest, PluralRulesPerLanguage) {
  struct Row {
    L language;
    int64_t count;
    const char* form;
  };
  const Row rows[] = {
      {L::Russian, 1, "one"},   {L::Russian, 2, "few"},   {L::Russian, 5, "many"},  {L::Russian, 11, "many"},
      {L::Russian, 12, "many"}, {L::Russian, 21, "one"},  {L::Russian, 22, "few"},  {L::Russian, 111, "many"},
      {L::Polish, 1, "one"},    {L::Polish, 2, "few"},    {L::Polish, 5, "other"},  {L::Polish, 12, "other"},
      {L::Polish, 22, "other"}, {L::Polish, 32, "few"},   {L::Polish, 102, "few"},  {L::English, 0, "one"},
      {L::English, 1, "one"},   {L::English, 2, "other"}, {L::English, -1, "other"}, {L::Turkish, 1, "other"},
  };
  // FormFor needs no table, and its result is a C string, so the contents are compared and not the
  // pointers.
  for (const Row& row : rows) EXPECT_STREQ(Plural::FormFor(row.language, row.count), row.form) << row.count;
  LanguageVorl::SetForTests(L::Russian, "ru_RU");
  // For Russian 22 is "few". The text comes back with {amount} still in it, so filling in the
  // number is left to the caller.
  EXPECT_EQ(table.GetString("n_days", "d", 22), "{amount} дня");
  LanguageVorl::SetForTests(L::English, "en_US");
  EXPECT_EQ(table.GetString("n_days", "d", 3), "{amount} days");
  EXPECT_EQ(table.GetString("no_plural", "d", 3), "d");
}

TEST_F(LocalizationDataTest, AMergeStoresTheDeviceLanguageAndKeepsShippedPlurals) {
  LanguageVorl::SetForTests(L::Russian, "ru_RU");
  int loaded = 0;
  // The handler is added after SetUp has already run LoadStrings once, so only the merge below is
  // counted.
  table.onLocalizationLoaded.Add([&] { ++loaded; });
  // Plain keys go into the field of the current device language, here Russian. A key that ends in
  // a form name goes to the plurals instead: "n_days_few" replaces one form of "n_days", and
  // "n_hours_one" starts a plural the asset does not have.
  table.LoadStrings({{"hello", "Здравствуй"},
                     {"new_key", "Say \\\"hi\\\" &quot;now&quot;\\nplease"},
                     {"n_days_few", "{amount} суток"},
                     {"n_hours_one", "{amount} час"},
                     {"lines", ""}});
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(table.GetString("hello", ""), "Здравствуй");
  // The &quot; entities become quotes and the escaped n becomes a line break, while a backslash
  // before a quote stays as it came.
  EXPECT_EQ(table.GetString("new_key", ""), "Say \\\"hi\\\" \"now\"\nplease");
  EXPECT_EQ(table.GetString("lines", ""), "One\nTwo") << "an empty text leaves the shipped one";
  EXPECT_EQ(table.GetString("n_days", "d", 3), "{amount} суток");
  EXPECT_EQ(table.GetString("n_days", "d", 1), "{amount} день") << "shipped forms the merge did not bring stay";
  // "n_coins" has no Russian text, so the form "one" is read from its English field.
  EXPECT_EQ(table.GetString("n_coins", "d", 1), "coin") << "a shipped plural the merge does not repeat stays";
  // 21 takes "one" in Russian, the single form the merge brought for "n_hours".
  EXPECT_EQ(table.GetString("n_hours", "d", 21), "{amount} час");
  EXPECT_EQ(table.GetString("n_days_few", "default"), "default") << "a plural form never becomes a plain key";
  // The English field keeps the shipped English.
  LanguageVorl::SetForTests(L::English, "en_US");
  EXPECT_EQ(table.GetString("hello", ""), "Hello");
  // A key only a merge brought is gone after the next merge unless it comes again.
  table.LoadStrings({});
  EXPECT_EQ(table.GetString("new_key", "gone"), "gone");
}

TEST_F(LocalizationDataTest, TheSharedTableAnswersTheLowerLayers) {
  LocalizationData::instance().LoadStrings({{"shared_key", "From the table"}});
  EXPECT_EQ(Vorl::LocalizationData::instance().GetString("shared_key", "x"), "From the table");
}

// The shipped table gives the English forms of the counted texts, so the lower layers that ask
// the shared table with a count read "1 gift" and "27 years", never "1 gifts" or "27 year".
TEST_F(LocalizationDataTest, TheShippedTableGivesCountedTextsTheirSingularAndPlural) {
  LanguageVorl::SetForTests(L::English, "en_US");
  LocalizationData::instance();  // loads the shipped asset and installs it below
  struct Row {
    const char* key;
    const char* defaultText;
    int64_t count;
    const char* expected;
  };
  // In three rows the default differs from the expected text ("n_gifts" with 1, "num_ages" with
  // 27, "n_days" with 3), so a lookup that merely fell back to the default would fail there.
  const Row rows[] = {
      {"n_gifts", "{amount} gifts", 1, "{amount} gift"}, {"n_gifts", "{amount} gifts", 5, "{amount} gifts"},
      {"num_ages", "{amount} year", 1, "{amount} year"}, {"num_ages", "{amount} year", 27, "{amount} years"},
      {"n_days", "{amount} day", 1, "{amount} day"},     {"n_days", "{amount} day", 3, "{amount} days"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Vorl::LocalizationData::instance().GetString(row.key, row.defaultText, row.count), row.expected)
        << row.key << " " << row.count;

  // The same texts are now checked through a real widget, where {amount} has to be replaced by the
  // age as well.
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/PlayerNames", engine::Ui::canvas());
  auto* nameAge = root->FindChild("_nameAge")->FindComponent<Vorl::Widgets::NameAge>();
  ASSERT_NE(nameAge, nullptr);
  nameAge->SetName("Mira");
  nameAge->SetAge(27, false, false);
  EXPECT_EQ(nameAge->_ageText->text(), "27 years");
  nameAge->SetAge(1, true, false);
  EXPECT_EQ(nameAge->_ageText->text(), "1 year");
}

}  // namespace
