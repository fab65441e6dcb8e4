#include <gtest/gtest.h>

#include "app/shell/LocalizationData.h"
#include "support/TestSupport.h"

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
  for (const Row& row : rows) EXPECT_STREQ(Plural::FormFor(row.language, row.count), row.form) << row.count;
  LanguageVorl::SetForTests(L::Russian, "ru_RU");
  EXPECT_EQ(table.GetString("n_days", "d", 22), "{amount} дня");
  LanguageVorl::SetForTests(L::English, "en_US");
  EXPECT_EQ(table.GetString("n_days", "d", 3), "{amount} days");
  EXPECT_EQ(table.GetString("no_plural", "d", 3), "d");
}

TEST_F(LocalizationDataTest, AMergeStoresTheDeviceLanguageAndKeepsShippedPlurals) {
  LanguageVorl::SetForTests(L::Russian, "ru_RU");
  int loaded = 0;
  table.onLocalizationLoaded.Add([&] { ++loaded; });
  table.LoadStrings({{"hello", "Здравствуй"},
                     {"new_key", "Say \\\"hi\\\" &quot;now&quot;\\nplease"},
                     {"n_days_few", "{amount} суток"},
                     {"n_hours_one", "{amount} час"},
                     {"lines", ""}});
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(table.GetString("hello", ""), "Здравствуй");
  EXPECT_EQ(table.GetString("new_key", ""), "Say \\\"hi\\\" \"now\"\nplease");
  EXPECT_EQ(table.GetString("lines", ""), "One\nTwo") << "an empty text leaves the shipped one";
  EXPECT_EQ(table.GetString("n_days", "d", 3), "{amount} суток");
  EXPECT_EQ(table.GetString("n_days", "d", 1), "{amount} день") << "shipped forms the merge did not bring stay";
  EXPECT_EQ(table.GetString("n_coins", "d", 1), "coin") << "a shipped plural the merge does not repeat stays";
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

}  // namespace
