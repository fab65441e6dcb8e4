// An entertainer's room on the table, on the stepped clock: the room's label comes back as a chat
// line 5 s after the entry and then every configured period, 300 s when the options give none; a
// label taken away ends the repeats.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/records/MessengerConfigRecords.h"
#include "data/config/ModulesConfig.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/RoomTableTestSupport.h"

namespace {

using namespace Vorl;

class RoomEntertainerLineTest : public vorltest::RoomTableTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(5, Gender::Female);
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules(
        {{"entertainers", true, {nlohmann::json{{"adminRoomMessageRepeatPeriod", GetParam().first}}.dump()}}});
    chat = view->chatView();
    ASSERT_TRUE(chat);
    auto notices = std::make_shared<Config::ChatAdminMessagesConfig>();
    notices->isAllNotificationEnabled = true;
    chat->Initialize(std::vector<std::shared_ptr<Chat::ChatMessageData>>{}, notices, false, false, 0, false, false, false);
  }
  void TearDown() override {
    Config::ModulesConfig::instance().Setup();
    RoomTableTest::TearDown();
  }
  size_t Lines() const {
    size_t n = 0;
    for (const auto& line : chat->lines())
      if (std::dynamic_pointer_cast<Chat::EntertainersChatMessageData>(line)) ++n;
    return n;
  }
  void Run(float seconds) { Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
  Chat::RoomChatView* chat = nullptr;
};

TEST_P(RoomEntertainerLineTest, TheLabelComesBackEachPeriodUntilItIsTakenAway) {
  const int period = GetParam().second;
  view->CheckRoomEntertainerChatRoutine("Karaoke at nine");
  Run(4.8f);
  EXPECT_EQ(Lines(), 0u) << "the first line came before its delay";
  Run(0.4f);
  EXPECT_EQ(Lines(), 1u);
  Run(static_cast<float>(period) - 1.0f);
  EXPECT_EQ(Lines(), 1u) << "repeated before its period";
  Run(1.2f);
  EXPECT_EQ(Lines(), 2u);
  view->CheckRoomEntertainerChatRoutine("");
  Run(2.0f * static_cast<float>(period));
  EXPECT_EQ(Lines(), 2u) << "an empty label did not end the repeats";
}

// (configured period, period used)
INSTANTIATE_TEST_SUITE_P(Periods, RoomEntertainerLineTest, ::testing::Values(std::make_pair(0, 300), std::make_pair(60, 60)));

}  // namespace
