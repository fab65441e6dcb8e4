/*
 * Checks how counts, prices, names, chat lines and product tags are turned into display text. The
 * fixture starts tests with the en_US culture and no localized strings, so the built-in texts
 * apply until a test loads its own. Most cases are table rows whose calls ExpectAllNumbers makes
 * in order. Culture, strings and configuration modules are shared state, so what a test changes
 * holds for its later lines; the fixture's teardown resets the first two, and the test that fills
 * the modules resets them itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/EventContestConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/PetsConfig.h"
#include "engine/device/Culture.h"
#include "support/TestSupport.h"
#include "data/player/ProductTexts.h"

namespace {

namespace Ext = Vorl::Utils::Extensions;
using Vorl::ProductType;
using Vorl::Utils::EngineeringNotationFormatType;

struct NumberCase {
  const char* name;
  // The call sits in a lambda, so the literal's type inside it selects the overload under test:
  // int, uint32_t, int64_t, uint64_t or double.
  std::function<std::string()> actual;
  std::string expected;
};

void ExpectAllNumbers(const std::vector<NumberCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.name;
}

class FormattingTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Culture::SetForTests("en_US");
    Vorl::LocalizationData::SetInstance(nullptr);
  }
  void TearDown() override {
    engine::Culture::SetForTests("");
    Vorl::LocalizationData::SetInstance(nullptr);
    EngineTest::TearDown();
  }
};

// ToStringShort cuts digits and never rounds: 1999 with one decimal is "1.9K". Decimals that are
// all zero disappear, so 1050 gives "1K" with one decimal but "1.05K" with two, and 1500 keeps its
// zero in "1.50K". M is the largest unit, so bigger values just get more digits before it.
// Negative numbers are left unshortened.
TEST_F(FormattingTest, ShortCounts) {
  // The ceil form rounds up to the next 100 below a million and to the next 100,000 above: 1201
  // becomes 1300, "1.3K", and 999,950 becomes a full million and changes unit to "1M". The round
  // form sends ties to the even side, so 2500 gives "2K" and 3500 gives "4K". The smallest 64-bit
  // value has no positive counterpart in its own type, which makes its grouping a case of its own.
  ExpectAllNumbers({
      {"below a thousand stays", [] { return Ext::ToStringShort(999, 1); }, "999"},
      {"a thousand", [] { return Ext::ToStringShort(1000, 1); }, "1K"},
      {"digits are cut", [] { return Ext::ToStringShort(1234, 1); }, "1.2K"},
      {"never rounded", [] { return Ext::ToStringShort(1999, 1); }, "1.9K"},
      {"zero candidate dropped", [] { return Ext::ToStringShort(1050, 1); }, "1K"},
      {"two decimals", [] { return Ext::ToStringShort(1050, 2); }, "1.05K"},
      {"trailing zero kept", [] { return Ext::ToStringShort(1500, 2); }, "1.50K"},
      {"millions", [] { return Ext::ToStringShort(int64_t{12'345'678}, 1); }, "12.3M"},
      {"no decimals", [] { return Ext::ToStringShort(uint32_t{1'234'567'890}, 0); }, "1234M"},
      {"negative stays plain", [] { return Ext::ToStringShort(-5000, 1); }, "-5000"},
      {"just below a million", [] { return Ext::ToStringShort(999'999, 1); }, "999.9K"},
      {"largest signed value", [] { return Ext::ToStringShort(uint64_t{9'223'372'036'854'775'807ULL}, 1); }, "9223372036854.7M"},
      {"ceil: a million from 999,950", [] { return Ext::ToStringCeilShortDecimal(999'950); }, "1M"},
      {"ceil: 1,201", [] { return Ext::ToStringCeilShortDecimal(1201); }, "1.3K"},
      {"ceil: millions by 100,000", [] { return Ext::ToStringCeilShortDecimal(1'234'567); }, "1.3M"},
      {"ceil: below a thousand", [] { return Ext::ToStringCeilShortDecimal(999); }, "999"},
      {"ceil: exact hundred", [] { return Ext::ToStringCeilShortDecimal(1200); }, "1.2K"},
      {"round: tie to even down", [] { return Ext::ToStringRoundShort(2500); }, "2K"},
      {"round: tie to even up", [] { return Ext::ToStringRoundShort(3500); }, "4K"},
      {"round: 1,500", [] { return Ext::ToStringRoundShort(1500); }, "2K"},
      {"round: below a thousand", [] { return Ext::ToStringRoundShort(999); }, "999"},
      {"round: millions", [] { return Ext::ToStringRoundShort(1'499'999); }, "1M"},
      {"grouped", [] { return Ext::ToStringNumberFormat(1'234'567, " ", "N0"); }, "1 234 567"},
      {"grouped negative", [] { return Ext::ToStringNumberFormat(-1234, " ", "N0"); }, "-1 234"},
      {"grouped small", [] { return Ext::ToStringNumberFormat(999u, " ", "N0"); }, "999"},
      {"grouped smallest long", [] { return Ext::ToStringNumberFormat(int64_t{INT64_MIN}, " ", "N0"); },
       "-9 223 372 036 854 775 808"},
  });
}

TEST_F(FormattingTest, UnsignedValuesBeyondSignedRangeAreAnError) {
  // This is 2^63, one above the largest signed value, which the table in ShortCounts still
  // accepts.
  EXPECT_THROW(Ext::ToStringShort(uint64_t{9'223'372'036'854'775'808ULL}, 1), std::out_of_range);
  // Converted to a signed type this value would become -1, so the call throws instead of printing
  // that.
  EXPECT_THROW(Ext::ToStringNumberFormat(uint64_t{18'446'744'073'709'551'615ULL}, " ", "N0"), std::out_of_range);
}

TEST_F(FormattingTest, EngineeringNotationFollowsTheCulture) {
  // The short format has one decimal where the default has two.
  const auto Short = EngineeringNotationFormatType::Short;
  // Below a thousand the fraction is cut, so 999.9 is "999"; with a unit the number is rounded, so
  // 1235 is "1.24k". The unit is chosen before rounding, which is why 999,999 becomes "1000.00k"
  // and not "1.00M". Small values take the unit that leaves one to three digits in front: 2.5e-17
  // is 25e-18, "25.00a". Beyond the largest unit the digits grow, as in 3e27 with "3000.00Y".
  ExpectAllNumbers({
      {"below a thousand truncated", [] { return Ext::ToEngineeringNotation(999.9); }, "999"},
      {"kilo default", [] { return Ext::ToEngineeringNotation(1234); }, "1.23k"},
      {"kilo short", [&] { return Ext::ToEngineeringNotation(1234, Short); }, "1.2k"},
      {"negative keeps sign", [] { return Ext::ToEngineeringNotation(-45'600); }, "-45.60k"},
      {"rounds half away from zero", [] { return Ext::ToEngineeringNotation(1235.0); }, "1.24k"},
      {"carry into the next digit", [] { return Ext::ToEngineeringNotation(999'999.0); }, "1000.00k"},
      {"mega", [] { return Ext::ToEngineeringNotation(2.5e6f); }, "2.50M"},
      {"yotta and above", [] { return Ext::ToEngineeringNotation(3e27); }, "3000.00Y"},
      {"infinite", [] { return Ext::ToEngineeringNotation(std::numeric_limits<double>::infinity()); }, "∞Y"},
      {"zero", [] { return Ext::ToEngineeringNotation(0.0); }, "0"},
      {"not a number", [] { return Ext::ToEngineeringNotation(std::nan("")); }, "0"},
      {"milli", [] { return Ext::ToEngineeringNotation(0.5); }, "500.00m"},
      {"micro", [] { return Ext::ToEngineeringNotation(4.2e-6); }, "4.20μ"},
      {"atto", [] { return Ext::ToEngineeringNotation(2.5e-17); }, "25.00a"},
      {"yocto below -21", [] { return Ext::ToEngineeringNotation(5e-23); }, "50.00y"},
  });
  // Only the decimal separator changes with the culture; the unit letters stay.
  engine::Culture::SetForTests("de_DE");
  EXPECT_EQ(Ext::ToEngineeringNotation(1234), "1,23k");
  EXPECT_EQ(Ext::ToStringShort(1234, 1), "1.2K") << "short counts are culture-free";
}

TEST_F(FormattingTest, StorePrices) {
  // Zeros at the end of a decimal part are removed, and the separator goes with them when nothing
  // is left: "$1.90" becomes "$1.9" and "99,00 ₽" becomes "99 ₽". Zeros of a whole number stay, as
  // in "$10", and so does a separator with no digits after it, as in "1.". Currency signs keep
  // their place and spacing.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"99,00 ₽", "99 ₽"},  {"$1.00", "$1"},       {"$1.90", "$1.9"},         {"$0.99", "$0.99"},
      {"$10", "$10"},        {"150 ₽", "150 ₽"},    {"", ""},                  {"USD", "USD"},
      {"1.", "1."},          {"€ 2,50", "€ 2,5"},    {"$1,000.00", "$1,000"},
      // A separator before three digits groups thousands: a thousand yen stays a thousand.
      {"¥1,000", "¥1,000"},  {"Rp 15.000", "Rp 15.000"}, {"15.000 ₫", "15.000 ₫"},
  };
  for (const auto& [price, expected] : cases) EXPECT_EQ(Ext::TruncatePrice(price), expected) << price;
}

TEST_F(FormattingTest, TextLimitsCountCharactersAndNeverSplitOne) {
  // Limits count code points, not bytes: "a😀b😀" cut to 2 keeps "a😀", which is five bytes.
  // GetShortString keeps one character less than the limit and adds two dots, so a limit of 5
  // turns "Alexandra" into "Alex..". A text no longer than the limit is unchanged. A zero limit
  // there means no limit, whereas Truncate returns nothing for a negative one.
  ExpectAllNumbers({
      {"short enough", [] { return Ext::Truncate("Alexandra", 20); }, "Alexandra"},
      {"cut", [] { return Ext::Truncate("Alexandra", 4); }, "Alex"},
      {"cyrillic counts letters", [] { return Ext::Truncate("Александра", 4); }, "Алек"},
      {"emoji is one character", [] { return Ext::Truncate("a😀b😀", 2); }, "a😀"},
      {"exact length", [] { return Ext::Truncate("Жанна", 5); }, "Жанна"},
      {"negative limit", [] { return Ext::Truncate("abc", -1); }, ""},
      {"empty", [] { return Ext::Truncate("", 3); }, ""},
      {"short string", [] { return Ext::GetShortString("Alexandra", 5); }, "Alex.."},
      {"short string, zero limit", [] { return Ext::GetShortString("Alexandra", 0); }, "Alexandra"},
      {"short string, at length", [] { return Ext::GetShortString("Anna", 4); }, "Anna"},
      {"short string, cyrillic", [] { return Ext::GetShortString("Александра", 5); }, "Алек.."},
      {"short string, emoji", [] { return Ext::GetShortString("😀😀😀😀", 3); }, "😀😀.."},
  });
}

TEST_F(FormattingTest, CharacterRules) {
  // LowerFirstSymbol leaves the text alone when it starts with the excepted character, and the '#'
  // rows pass one that does not occur. A mention is the name followed directly by the mark, so
  // "Bobby" does not match "Bob,", and only the first hit is coloured. A "<" typed by the user
  // comes out as "<lt>", so typed markup is shown as text while the added tags keep working.
  ExpectAllNumbers({
      {"arabic-indic digits", [] { return Ext::ToEnglishDigits("٢٥ years"); }, "25 years"},
      {"persian digits", [] { return Ext::ToEnglishDigits("۱۸"); }, "18"},
      {"devanagari digits", [] { return Ext::ToEnglishDigits("४२"); }, "42"},
      {"superscript is not a decimal digit", [] { return Ext::ToEnglishDigits("x²"); }, "x²"},
      {"lower first", [] { return Ext::LowerFirstSymbol("Hello World", U'#'); }, "hello World"},
      {"lower first, non-latin", [] { return Ext::LowerFirstSymbol("Привет", U'#'); }, "привет"},
      {"lower first, accented", [] { return Ext::LowerFirstSymbol("Élan", U'#'); }, "élan"},
      {"lower first, excepted", [] { return Ext::LowerFirstSymbol("Hello", U'H'); }, "Hello"},
      {"lower first, already lower", [] { return Ext::LowerFirstSymbol("hello", U'#'); }, "hello"},
      {"lower first, empty", [] { return Ext::LowerFirstSymbol("", U'#'); }, ""},
      {"mention", [] { return Vorl::Utils::TextUtils::MentionUserInChat("hi Bob, and Bob,", "Bob", ",").str(); },
       "hi <color=#000000><mark=#007faa55>Bob,</mark></color> and Bob,"},
      {"mention in a line with markup typed", [] { return Vorl::Utils::TextUtils::MentionUserInChat("<b>Bob,</b>", "Bob", ",").str(); },
       "<lt>b><color=#000000><mark=#007faa55>Bob,</mark></color><lt>/b>"},
      {"no mention", [] { return Vorl::Utils::TextUtils::MentionUserInChat("hi Bobby", "Bob", ",").str(); }, "hi Bobby"},
      {"replace first, empty search", [] { return Vorl::Utils::TextUtils::ReplaceFirst("abc", "", "x"); }, "abc"},
      {"safe of none", [] { return Extentions::safe(static_cast<const char*>(nullptr)); }, ""},
  });
  EXPECT_TRUE(Ext::IsNullOrWhiteSpace(""));
  EXPECT_TRUE(Ext::IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
  // The last two are a no-break space and an em space. Both take several bytes in UTF-8, so a
  // check byte by byte against ASCII blanks would not see them.
  EXPECT_TRUE(Ext::IsNullOrWhiteSpace(" \t\n\u00A0\u2003"));
  EXPECT_FALSE(Ext::IsNullOrWhiteSpace("  x "));
}

TEST_F(FormattingTest, ProductTagsAndNames) {
  vorltest::LogCapture log;  // without a configuration the lookups log; the tags fall back
  // Food and event currency carry a number in their tag, which falls back to 1 here because no
  // module supplies one. Products without a tag or a name give an empty text, and so does a number
  // outside the named products.
  ExpectAllNumbers({
      {"coins", [] { return Ext::ProductToTextWithImages(ProductType::Coins); }, ":coins:"},
      {"league points", [] { return Ext::ProductToTextWithImages(ProductType::LeaguePoints); }, ":heart2:"},
      {"pass points", [] { return Ext::ProductToTextWithImages(ProductType::VorlPassPoints); }, ":vorlPassPoints:"},
      {"space points", [] { return Ext::ProductToTextWithImages(ProductType::RewardTrackSpacePoint); }, ":spacePoint:"},
      {"music has none", [] { return Ext::ProductToTextWithImages(ProductType::Music); }, ""},
      {"unnamed number has none", [] { return Ext::ProductToTextWithImages(static_cast<ProductType>(999)); }, ""},
      {"food without pets", [] { return Ext::ProductToTextWithImages(ProductType::Food); }, ":food1:"},
      {"event without contest", [] { return Ext::ProductToTextWithImages(ProductType::EventCurrency); }, ":event1:"},
      {"count and tag", [] { return Ext::ProductBasicToTextWithImages({10, ProductType::Coins}); }, "10:coins:"},
      {"name", [] { return Ext::ProductToLocalizedString(ProductType::ClanPoints); }, "Club points"},
      {"no name", [] { return Ext::ProductToLocalizedString(ProductType::ContestPoints); }, ""},
  });

  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  ASSERT_NE(config, nullptr);
  auto& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  // The type in each module's JSON becomes the number in the tag: 3 for pets gives ":food3:" and 7
  // for the contest gives ":event7:".
  modules.UpdateModules({{"pets", true, {R"({"type":3})"}}, {"event_contest", true, {R"({"type":7})"}}});
  EXPECT_EQ(Ext::ProductToTextWithImages(ProductType::Food), ":food3:");
  EXPECT_EQ(Ext::ProductBasicToTextWithImages({2, ProductType::EventCurrency}), "2:event7:");
  // The fixture's teardown does not touch the modules, so without this the types 3 and 7 could
  // reach later tests.
  modules.Reset();

  // The text holds a backslash and an n as two characters, as a strings file would. The lookup
  // turns them into a real line break, which the last check expects.
  Vorl::LocalizationData::instance().LoadStrings({{"ostrel_pet_treat", "Лакомство"}, {"coins", "Монеты\\nвсе"}});
  EXPECT_EQ(Ext::ProductToLocalizedString(ProductType::Food), "Лакомство");
  EXPECT_EQ(Ext::ProductToLocalizedString(ProductType::Coins), "Монеты\nвсе");
}

TEST_F(FormattingTest, ApproximateTimes) {
  // The quotient is rounded with ties to even: 129,600 s are 1.5 days and give 2, 43,200 s are 0.5
  // and give 0. Hours follow the same rule, so 1.5 h and 2.5 h both read "2h". At 259,200 s the
  // localized form has moved on to days, "3d".
  ExpectAllNumbers({
      {"days tie to even up", [] { return Ext::IntToApproxDaysString(129'600); }, "2"},
      {"days tie to even down", [] { return Ext::IntToApproxDaysString(43'200); }, "0"},
      {"hours 1.5", [] { return Ext::IntToLocalizeApproxTimeString(5400); }, "2h"},
      {"hours 2.5", [] { return Ext::IntToLocalizeApproxTimeString(9000); }, "2h"},
      {"days", [] { return Ext::IntToLocalizeApproxTimeString(259'200); }, "3d"},
  });
  Vorl::LocalizationData::instance().LoadStrings({{"hour_short", "ч"}});
  // 3600 s are exactly one hour, so no rounding is involved and only the loaded unit letter
  // differs.
  EXPECT_EQ(Ext::IntToLocalizeApproxTimeString(3600), "1ч");
}

}  // namespace
