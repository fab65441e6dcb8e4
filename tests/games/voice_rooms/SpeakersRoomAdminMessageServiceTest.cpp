// The speakers room chat's timers on the engine's stepped clock: the owner's message comes back in
// the chat 5 s after the loop starts and then at the configured interval (300 s when none or a
// value not above 0 is configured), a new loop or Clear ends the old one; gift answer lines pass
// once per sender and interval; the rest after a line covers the input at once, ends after its
// interval, and a second line starts it anew.
#include <gtest/gtest.h>

#include "data/config/ModulesConfig.h"
#include "games/voice_rooms/SpeakersRoomAdminMessageService.h"
#include "support/TestSupport.h"

namespace voice_rooms_test {
namespace {

namespace VoiceChat = Vorl;

class SpeakersRoomAdminMessageServiceTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VoiceChat::Config::ModulesConfig::instance().Setup();
  }
  void TearDown() override {
    VoiceChat::Config::ModulesConfig::instance().DisableModules({"speakers_room"});
    EngineTest::TearDown();
  }
  static void ConfigureSpeakersRoom(const std::string& json) {
    VoiceChat::Config::ModulesConfig::instance().UpdateModules({{"speakers_room", true, {json}}});
  }
  // Whole seconds on the stepped clock.
  static void PassSeconds(int seconds) { Step(seconds, 1.0f); }
  static std::vector<VoiceChat::GiftAnswerMessageData> GiftLines(const std::string& text) {
    VoiceChat::GiftAnswerMessageData line;
    line.json.text = R"({"message":")" + text + R"("})";
    return {line};
  }
};

TEST_F(SpeakersRoomAdminMessageServiceTest, TheIntervalsFallBackToTheirDefaultsWhereTheConfigurationNamesNone) {
  using S = VoiceChat::SpeakersRoomAdminMessageService;
  struct Row {
    const char* config;
    uint64_t gift;
    int32_t admin;
    uint64_t chat;
  } rows[] = {
      {nullptr, 30, 300, 30},
      {R"({"giftMessageDelay":0,"adminMessageDelay":0,"chatMessageDelay":0})", 30, 300, 30},
      {R"({"adminMessageDelay":-5})", 30, 300, 30},
      {R"({"giftMessageDelay":5,"adminMessageDelay":60,"chatMessageDelay":2})", 5, 60, 2},
  };
  for (const auto& row : rows) {
    if (row.config)
      ConfigureSpeakersRoom(row.config);
    else
      VoiceChat::Config::ModulesConfig::instance().DisableModules({"speakers_room"});
    const std::string at = row.config ? row.config : "no configuration";
    EXPECT_EQ(S::GiftMessageDelay(), row.gift) << at;
    EXPECT_EQ(S::AdminMessageDelay(), row.admin) << at;
    EXPECT_EQ(S::ChatMessageDelay(), row.chat) << at;
  }
}

TEST_F(SpeakersRoomAdminMessageServiceTest, TheAdminLineComesFiveSecondsInThenAtItsIntervalUntilANewLoopOrClear) {
  ConfigureSpeakersRoom(R"({"adminMessageDelay":60})");
  VoiceChat::SpeakersRoomAdminMessageService service;
  std::vector<std::pair<std::string, bool>> shown;
  auto record = [&](const std::string& label, bool owner) { shown.emplace_back(label, owner); };
  service.CheckChatRoutine("Quiet <i>please</i>", false, record);
  PassSeconds(4);
  EXPECT_TRUE(shown.empty());
  PassSeconds(2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Quiet <i>please</i>");
  EXPECT_FALSE(shown[0].second);
  PassSeconds(58);
  EXPECT_EQ(shown.size(), 1u);
  PassSeconds(3);
  EXPECT_EQ(shown.size(), 2u) << "again after the interval";

  // A changed message replaces the loop: the old label never comes again.
  service.CheckChatRoutine("", true, record);
  PassSeconds(6);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].first, "");
  EXPECT_TRUE(shown[2].second) << "the owner's prompt";
  PassSeconds(120);
  EXPECT_EQ(shown.size(), 5u);
  for (size_t i = 2; i < shown.size(); ++i) EXPECT_EQ(shown[i].first, "");

  service.Clear();
  EXPECT_FALSE(service.isAdminLoopRunning());
  PassSeconds(400);
  EXPECT_EQ(shown.size(), 5u);
}

TEST_F(SpeakersRoomAdminMessageServiceTest, GiftLinesPassOncePerSenderAndIntervalAndClearForgetsTheSenders) {
  ConfigureSpeakersRoom(R"({"giftMessageDelay":30})");
  VoiceChat::SpeakersRoomAdminMessageService service;
  std::vector<std::string> passed;
  auto record = [&](const std::vector<VoiceChat::GiftAnswerMessageData>& lines) {
    for (const auto& l : lines) passed.push_back(l.json.text);
  };
  service.CheckGiftChatRoutine(7031, GiftLines("first"), record);
  PassSeconds(10);
  service.CheckGiftChatRoutine(7031, GiftLines("dropped"), record);
  service.CheckGiftChatRoutine(7032, GiftLines("other sender"), record);
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_NE(passed[1].find("other sender"), std::string::npos);
  PassSeconds(30);
  service.CheckGiftChatRoutine(7031, GiftLines("later"), record);
  ASSERT_EQ(passed.size(), 3u);
  EXPECT_NE(passed[2].find("later"), std::string::npos);
  service.Clear();
  service.CheckGiftChatRoutine(7031, GiftLines("after clear"), record);
  EXPECT_EQ(passed.size(), 4u);
}

TEST_F(SpeakersRoomAdminMessageServiceTest, TheRestCoversAtOnceEndsAfterItsIntervalAndASecondLineStartsItAnew) {
  ConfigureSpeakersRoom(R"({"chatMessageDelay":10})");
  VoiceChat::SpeakersRoomAdminMessageService service;
  std::vector<bool> states;
  auto record = [&](bool locked) { states.push_back(locked); };
  service.CheckChatCooldown(record);
  ASSERT_EQ(states, std::vector<bool>{true});
  EXPECT_EQ(service.lockedChatCooldown(), 10);
  PassSeconds(6);
  EXPECT_EQ(service.lockedChatCooldown(), 4);
  // A second line within the rest: the end moves to ten seconds from now.
  service.CheckChatCooldown(record);
  EXPECT_EQ(service.lockedChatCooldown(), 10);
  PassSeconds(6);
  EXPECT_EQ(states, (std::vector<bool>{true, true})) << "the first rest's end does not uncover";
  PassSeconds(5);
  EXPECT_EQ(states, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(service.lockedChatCooldown(), 0);
  EXPECT_FALSE(service.isCooldownRunning());

  // Cleared during a rest: the routine ends without calling back.
  service.CheckChatCooldown(record);
  service.Clear();
  PassSeconds(20);
  EXPECT_EQ(states.size(), 4u);
}

TEST_F(SpeakersRoomAdminMessageServiceTest, AServiceGoneEndsItsRoutinesWithoutCallingBack) {
  ConfigureSpeakersRoom(R"({"chatMessageDelay":3})");
  int calls = 0;
  {
    VoiceChat::SpeakersRoomAdminMessageService service;
    service.CheckChatRoutine("x", false, [&](const std::string&, bool) { ++calls; });
    service.CheckChatCooldown([&](bool) { ++calls; });
  }
  EXPECT_EQ(calls, 1) << "only the cover at once";
  PassSeconds(400);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace voice_rooms_test
