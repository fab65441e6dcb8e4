/*
 * Checks how JSON text and values become C++ objects, using the nested Card type as the sample.
 * Populate merges into an existing object, SafeDeserialize builds a new one or gives none, and the
 * mock helpers read a file from the assets folder. Failures are expected as return values plus
 * Critical log entries, not as exceptions. The mock test redirects a process-wide environment
 * variable and puts it back through a local guard object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/common/JsonExtensions.h"
#include "support/TestSupport.h"

namespace sample {

struct Card {
  std::string name;
  int level = 0;
  std::vector<int> badges;
  struct Frame {
    int id = 0;
    std::string color;
  } frame;
};

// With the default variant a missing key reads as the value of a default-constructed object, while
// a key of the wrong type still throws. Plain conversion would therefore reset an unnamed field,
// which is what Populate has to avoid.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Card::Frame, id, color)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Card, name, level, badges, frame)

}  // namespace sample

namespace {

using nlohmann::json;
using Vorl::Utils::JsonExtensions;

class JsonExtensionsTest : public vorltest::EngineTest {};

TEST_F(JsonExtensionsTest, PopulateKeepsWhatTheValueDoesNotName) {
  sample::Card card{"Anna", 3, {1, 2}, {7, "red"}};
  // Level goes from 3 to 4, frame keeps id 7 and turns blue, and badges {1, 2} becomes {9}:
  // objects merge, arrays are replaced whole.
  EXPECT_TRUE(JsonExtensions::Populate(json::parse(R"({"level": 4, "frame": {"color": "blue"}, "badges": [9]})"), card));
  EXPECT_EQ(card.name, "Anna");
  EXPECT_EQ(card.level, 4);
  EXPECT_EQ(card.badges, (std::vector<int>{9}));
  EXPECT_EQ(card.frame.id, 7) << "nested objects merge";
  EXPECT_EQ(card.frame.color, "blue");

  vorltest::LogCapture log;
  EXPECT_FALSE(JsonExtensions::Populate(json::parse(R"({"level": "high"})"), card));
  EXPECT_EQ(card.level, 4) << "a value that does not fit changes nothing";
  EXPECT_FALSE(log.Lines(engine::LogLevel::Critical).empty());
}

TEST_F(JsonExtensionsTest, EmptyTokens) {
  // Emptiness is about null and zero length, not about falsy values: 0, false and a one-space
  // string below all count as content.
  for (const char* text : {"null", "[]", "{}", "\"\""}) EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(json::parse(text))) << text;
  for (const char* text : {"0", "false", "[0]", "{\"a\":1}", "\" \""})
    EXPECT_FALSE(JsonExtensions::IsNullOrEmpty(json::parse(text))) << text;
  // The cast settles the argument type, since a bare nullptr can also convert to a json null
  // value.
  EXPECT_TRUE(JsonExtensions::IsNullOrEmpty(static_cast<const json*>(nullptr)));
}

TEST_F(JsonExtensionsTest, SafeDeserializeGivesNoneOnAnyError) {
  auto card = JsonExtensions::SafeDeserialize<sample::Card>(R"({"name":"Bo","level":2})");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->name, "Bo");
  vorltest::LogCapture log;
  EXPECT_FALSE(JsonExtensions::SafeDeserialize<sample::Card>(""));
  EXPECT_TRUE(log.Lines().empty()) << "empty text is not an error";
  EXPECT_FALSE(JsonExtensions::SafeDeserialize<sample::Card>("{broken"));
  EXPECT_FALSE(JsonExtensions::SafeDeserialize<sample::Card>(R"({"level":[1]})"));
  // Two entries for three failed calls: the broken text and the wrongly typed level log one each,
  // the empty text none.
  EXPECT_EQ(log.Lines(engine::LogLevel::Critical).size(), 2u);
}

TEST_F(JsonExtensionsTest, MockResources) {
  const auto root = std::filesystem::path(vorltest::TestDataRoot()) / "assets";
  std::filesystem::create_directories(root / "Mocks");
  // The lookup name "card" used below carries neither the folder nor the extension.
  std::ofstream(root / "Mocks" / "card.json") << R"({"name":"Mock","level":9})";
  // The assets folder is the whole program's: it is handed back however the test ends.
  struct AssetsOverride {
    // Kept optional so that an unset variable is told apart from one set to an empty string.
    std::optional<std::string> previous;
    explicit AssetsOverride(const std::filesystem::path& folder) {
      // The value is copied into a string before setenv, which may invalidate the pointer getenv
      // returned.
      if (const char* now = std::getenv("VORL_ASSETS")) previous = now;
      setenv("VORL_ASSETS", folder.c_str(), 1);
    }
    ~AssetsOverride() {
      if (previous) setenv("VORL_ASSETS", previous->c_str(), 1);
      else unsetenv("VORL_ASSETS");
    }
  } assets(root);
  vorltest::LogCapture log;
  auto card = JsonExtensions::GetMockObject<sample::Card>("card");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->level, 9);
  EXPECT_TRUE(log.Contains(">>> MOCK: card\n{\"name\":\"Mock\""));
  // A mock that does not exist reads as empty text.
  EXPECT_EQ(JsonExtensions::GetMockJson("missing"), "");
}

}  // namespace
