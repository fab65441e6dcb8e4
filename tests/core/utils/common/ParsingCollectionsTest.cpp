/*
 * Checks a set of small helpers: enum parsing, list operations, preference counters, vector math,
 * combinations, easing curves and scene object access. The sample types at the top supply what the
 * templates need, namely name tables for the enums and plain structs with x, y and z members. Most
 * tests compare a result with a value worked out by hand. Where a helper reports through the log,
 * a LogCapture is opened before the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/common/AppUtils.h"
#include "core/utils/ui/Easing.h"
#include "core/utils/common/ExtensionsCollections.h"
#include "core/utils/common/ExtensionsEngine.h"
#include "core/utils/common/MathUtils.h"
#include "engine/device/Preferences.h"
#include "engine/media/Texture.h"
#include "support/TestSupport.h"

namespace sample {

// The values are separate bits, so that members can be combined and a sum such as 3 stands for
// Bold with Italic.
enum class Style { Normal = 0, Bold = 1, Italic = 2, Underline = 4 };
// The pointer parameter is never read; it only lets overload resolution pick the table for the
// enum type. The table is static, so the returned reference stays valid.
inline const auto& VorlEnumNames(Style*) {
  static const std::pair<Style, const char*> names[] = {
      {Style::Normal, "Normal"}, {Style::Bold, "Bold"}, {Style::Italic, "Italic"}, {Style::Underline, "Underline"}};
  return names;
}
VORL_ENUM_FLAGS(Style)

enum class Side { Left = 1, Right = 2 };
inline const auto& VorlEnumNames(Side*) {
  static const std::pair<Side, const char*> names[] = {{Side::Left, "Left"}, {Side::Right, "Right"}};
  return names;
}

// An empty component, enough to see whether one was added or found.
struct Marker : engine::Component {};

// Comparable because a test checks a whole V2 result with EXPECT_EQ; V3 is only passed in and
// needs no comparison.
struct V2 {
  float x = 0, y = 0;
  bool operator==(const V2&) const = default;
};
struct V3 {
  float x = 0, y = 0, z = 0;
};

}  // namespace sample

namespace {

namespace Ext = Vorl::Utils::Extensions;
using Vorl::Utils::AppUtils;
using sample::Side;
using sample::Style;

class ParsingCollectionsTest : public vorltest::EngineTest {};

TEST_F(ParsingCollectionsTest, EnumerationParsingNeverFails) {
  struct Row {
    const char* name;
    std::optional<Side> actual;
    std::optional<Side> expected;
  };
  // The parsing happens while this table is built, and the loop only compares. Names match by case
  // unless the second argument is true. Numbers are accepted even without a member, so "7" gives
  // Side 7, but 99999999999 does not fit and gives none.
  for (const auto& row : std::vector<Row>{
           {"name", Ext::SafeParse<Side>("Right"), Side::Right},
           {"wrong case", Ext::SafeParse<Side>("right"), std::nullopt},
           {"ignoring case", Ext::SafeParse<Side>("right", true), Side::Right},
           {"number", Ext::SafeParse<Side>("2"), Side::Right},
           {"unnamed number is kept", Ext::SafeParse<Side>("7"), static_cast<Side>(7)},
           {"spaces", Ext::SafeParse<Side>("  Left "), Side::Left},
           {"garbage", Ext::SafeParse<Side>("Up"), std::nullopt},
           {"number out of range", Ext::SafeParse<Side>("99999999999"), std::nullopt},
           {"empty", Ext::SafeParse<Side>(""), std::nullopt},
           {"try: name", AppUtils::TryParseEnum<Side>("Left"), Side::Left},
           {"try: no member", AppUtils::TryParseEnum<Side>("Center"), std::nullopt},
           {"try: white space", AppUtils::TryParseEnum<Side>("   "), std::nullopt},
       })
    EXPECT_EQ(row.actual, row.expected) << row.name;

  const auto flags = [](const char* text) { return AppUtils::TryParseEnum<Style>(text); };
  // Bold is 1 and Italic is 2, which gives 3. In the next case 1 and 4 give 5, and the space after
  // the comma does not matter.
  EXPECT_EQ(flags("Bold,,Italic"), static_cast<Style>(3)) << "empty pieces are skipped";
  EXPECT_EQ(flags("Bold, Underline"), static_cast<Style>(5));
  EXPECT_EQ(flags("Nothing,Else"), static_cast<Style>(0)) << "no piece parses: the empty combination";
  // Text without any piece gives none, unlike text whose pieces are all unknown, which gives the
  // zero value.
  EXPECT_EQ(flags(""), std::nullopt);
}

TEST_F(ParsingCollectionsTest, ListOperations) {
  std::vector<int> empty;
  std::vector<int> one{1};
  // The cast gives the template a container type to deduce; a bare nullptr has none.
  EXPECT_TRUE(Ext::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(Ext::IsNullOrEmpty(empty));
  EXPECT_FALSE(Ext::IsNullOrEmpty(&one));
  EXPECT_TRUE(Ext::IsNullOrEmpty(std::shared_ptr<std::vector<int>>()));

  const std::vector<std::pair<std::string, uint64_t>> scores{{"a", 5}, {"b", 9}, {"c", 9}, {"d", 1}};
  EXPECT_EQ(Ext::GetMax(scores, [](const auto& p) { return p.second; }).first, "c") << "the later of equal keys";
  // An empty list has no largest element to return, so it is reported as an invalid argument.
  EXPECT_THROW(Ext::GetMax(empty, [](int v) { return v; }), std::invalid_argument);

  // The set iterates in sorted order, so {2, 1} is read as 1, 2 and then repeated as a whole.
  EXPECT_EQ(Ext::MakeDouble(std::set<int>{2, 1}), (std::vector<int>{1, 2, 1, 2}));

  // The value 10 is there twice so that the multiset comparison also notices a lost or added
  // duplicate.
  std::vector<int> mixed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
  Ext::MakeMixList(mixed);
  std::multiset<int> after(mixed.begin(), mixed.end());
  EXPECT_EQ(after, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10})) << "nothing lost or doubled";
  // Mixed for real: over 200 mixes of ten elements each element leads at least once (a list left
  // as it was fails at once; a fair mix misses with a chance below one in a billion).
  std::set<int> leaders;
  int unchanged = 0;
  for (int i = 0; i < 200; ++i) {
    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Ext::MakeMixList(ten);
    leaders.insert(ten.front());
    // A fair mix of ten returns the original order once in 10! = 3,628,800 tries, so one such case
    // in 200 is tolerated and two are not.
    if (ten == std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) ++unchanged;
  }
  EXPECT_EQ(leaders.size(), 10u);
  EXPECT_LT(unchanged, 2);

  std::vector<int> list{1, 2, 3, 4, 5};
  // Starts with a 0 to show that removed elements are appended and earlier content stays.
  std::vector<int> out{0};
  EXPECT_EQ(Ext::RemoveAllInto(list, [](int v) { return v > 10; }, out), 0);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(out, (std::vector<int>{0}));
  int asked = 0;
  // 2 and 4 move to out in their original order, the odd values keep theirs, and the return value
  // is the number moved.
  EXPECT_EQ(Ext::RemoveAllInto(list, [&](int v) { ++asked; return v % 2 == 0; }, out), 2);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(out, (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(asked, 5) << "the predicate is asked once per element";
}

TEST_F(ParsingCollectionsTest, MatrixLineAndPreferenceCounter) {
  vorltest::LogCapture log;
  Ext::Print2DArray(std::vector<std::vector<int>>{{1, 2}, {3, 4}});
  // Each element is followed by a space and each row by a tab, all in one Warning entry.
  EXPECT_TRUE(log.Contains("------- 1 2 \t3 4 \t", engine::LogLevel::Warning));

  // Clears a count left by an earlier run, so that the sum starts from 0: 0 + 2 + 3 = 5.
  engine::Preferences::DeleteKey("wins");
  Ext::IncrementPrefs("wins", 2);
  Ext::IncrementPrefs("wins", 3);
  EXPECT_EQ(engine::Preferences::GetInt("wins"), 5);
  // Adding 1000 would give 2,147,484,000, which is 353 above the largest 32-bit int, so the stored
  // value stops at that maximum.
  engine::Preferences::SetInt("big", 2'147'483'000);
  Ext::IncrementPrefs("big", 1000);
  EXPECT_EQ(engine::Preferences::GetInt("big"), 2'147'483'647) << "saturates instead of wrapping negative";
}

TEST_F(ParsingCollectionsTest, VectorsAndCombinations) {
  using sample::V3;
  EXPECT_NEAR(Vorl::MathUtils::AngleBetween360(V3{1, 0, 0}, V3{0, 1, 0}), 90.0f, 1e-4);
  // The angle is measured counterclockwise from the first vector to the second, so pointing down
  // gives 270 and not the unsigned 90.
  EXPECT_NEAR(Vorl::MathUtils::AngleBetween360(V3{1, 0, 0}, V3{0, -1, 0}), 270.0f, 1e-4);
  EXPECT_NEAR(Vorl::MathUtils::AngleBetween360(V3{1, 0, 0}, V3{-1, 0, 0}), 180.0f, 1e-4);
  EXPECT_NEAR(Vorl::MathUtils::AngleBetween360(V3{1, 0, 0}, V3{1, 0, 0}), 0.0f, 1e-4);
  const auto p = Vorl::MathUtils::Perpendicular(sample::V2{2, 3});
  // A quarter turn counterclockwise: (x, y) becomes (-y, x).
  EXPECT_EQ(p, (sample::V2{-3, 2}));

  std::vector<std::vector<int>> got;
  const auto combos = Vorl::MathUtils::YieldAllCombinations(std::vector<std::vector<int>>{{1, 2}, {3, 4}});
  for (const auto& c : combos) got.push_back(c);
  // The last list varies fastest: 1 is paired with 3 and 4 before 2 is used.
  EXPECT_EQ(got, (std::vector<std::vector<int>>{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
  std::vector<std::vector<int>> again(combos.begin(), combos.end());
  EXPECT_EQ(again, got) << "each enumeration starts again";

  vorltest::LogCapture log;
  const auto none = Vorl::MathUtils::YieldAllCombinations(std::vector<std::vector<int>>{{1, 2}, {}});
  // With one empty list there is nothing to pick from it, so the product has no combinations at
  // all.
  EXPECT_EQ(none.begin(), none.end());
  EXPECT_TRUE(log.Contains("Trying to enumerate all combinations, but one of the enumerators is empty"));

  // 200 x 200 = 40,000 combinations: the safety limit ends the sequence early.
  std::vector<int> wide(200);
  size_t count = 0;
  for ([[maybe_unused]] const auto& c : Vorl::MathUtils::YieldAllCombinations(std::vector<std::vector<int>>{wide, wide})) ++count;
  // The bounds leave some room around ten thousand, so the test does not pin the exact cutoff.
  EXPECT_GT(count, 9000u);
  EXPECT_LT(count, 10'002u);
}

TEST_F(ParsingCollectionsTest, Easing) {
  // Linear clamps the time to its range: 1.5 ends at 10, and -1 below stays at the start value 2.
  EXPECT_FLOAT_EQ(Easing::Get(1.5f, 0, 10, Easing::EasingType::Linear), 10.0f);
  // Quintic is not clamped: (1.5 - 1)^5 + 1 = 1.03125, times 10 is 10.3125, past the end value.
  EXPECT_FLOAT_EQ(Easing::Get(1.5f, 0, 10, Easing::EasingType::Quintic), 10.3125f);
  EXPECT_FLOAT_EQ(Easing::Get(0.5f, 0, 10, static_cast<Easing::EasingType>(7)), 5.0f) << "unknown is linear";
  EXPECT_FLOAT_EQ(Easing::Linear(-1, 2, 4), 2.0f);
  // (0.5 - 1)^5 + 1 = 0.96875, times 32 is 31.
  EXPECT_FLOAT_EQ(Easing::QuintEaseOut(0.5f, 0, 32), 31.0f);
}

TEST_F(ParsingCollectionsTest, EngineObjectHelpers) {
  auto* object = engine::SceneObject::Create("Panel");
  auto* added = Ext::TryGetOrAddComponent<sample::Marker>(object);
  ASSERT_NE(added, nullptr);
  // The second call must return the component the first one added; the size of 1 below confirms
  // that no other was made.
  EXPECT_EQ(Ext::TryGetOrAddComponent<sample::Marker>(object), added);
  EXPECT_EQ(object->components().size(), 1u);

  // Taken while the component is alive, because after the frame below the raw pointer can no
  // longer be used.
  auto weak = added->weak<sample::Marker>();
  EXPECT_TRUE(Ext::IsExist(added));
  EXPECT_FALSE(Ext::IsExist(static_cast<engine::SceneObject*>(nullptr)));
  engine::SceneObject::Destroy(object);
  // Destroy only marks the object until the next frame, so the pointer is still readable here but
  // already counts as not existing.
  EXPECT_FALSE(Ext::IsExist(object)) << "being destroyed";
  Step();
  EXPECT_FALSE(Ext::IsExist(weak));

  // Width and height differ so that swapping them would be noticed.
  auto source = engine::Texture::Create(3, 2);
  source->Fill({10, 20, 30, 255});
  auto texture = Ext::GetTextureFromBytes(source->EncodeToPNG());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->format(), engine::TextureFormat::RGBA32);
  EXPECT_FALSE(texture->mipChain());
  EXPECT_FALSE(texture->isReadable());
  // Bytes that cannot be decoded give a null texture.
  EXPECT_EQ(Ext::GetTextureFromBytes("not an image"), nullptr);
}

}  // namespace
