// The chat's timed promotion lines on the stepped clock, the link line's address, and the hints of
// private messages on seats with their limits and pauses.
#include <gtest/gtest.h>

#include "net/records/DatingRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "platform/UrlOpener.h"
#include "room/chat/ChatLoopStarters.h"
#include "room/chat/ChatMessageParts.h"
#include "data/player/MessageHintService.h"
#include "room/chat/RoomChatView.h"
#include "support/TestSupport.h"
#include "net/records/NameWithIconsData.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"

namespace Vorl::Chat {
namespace {

// Builds the chat view from its prefab for the loop, link and pool tests. Player and settings are
// in place before the prefab is made, and Initialize then hands the view an empty list with
// notifications enabled, so the lines a test counts are the ones it caused itself.
class ChatLoopsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
    stats->profile().userId = 4242;
    // The modules are shared through instance() and the tests below change them with
    // UpdateModules, so they are reset here before a test switches on its own.
    auto& modules = Config::ModulesConfig::instance();
    modules.Setup();
    modules.Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/RoomChatView", engine::Ui::canvas());
    Step(2);
    chat = root->FindComponent<RoomChatView>();
    auto config = std::make_shared<Config::ChatAdminMessagesConfig>();
    config->isAllNotificationEnabled = true;
    chat->Initialize(std::vector<std::shared_ptr<ChatMessageData>>{}, config, false, false, 0, false, false, false);
  }
  // Adds up the comparison itself, true counting as 1. The kind is matched as an exact string, so
  // a misspelt one gives 0 and would satisfy a check for 0 lines.
  size_t Count(const std::string& kind) const {
    size_t n = 0;
    for (const auto& l : chat->lines()) n += l->type() == kind;
    return n;
  }
  PlayerStats* stats = nullptr;
  engine::SceneObject* root = nullptr;
  RoomChatView* chat = nullptr;
};

TEST_F(ChatLoopsTest, ThePromotionLineComesAMinuteInAndThenEveryTenMinutes) {
  // This starter is built before a promotion module is switched on. The one below is built after
  // UpdateModules, and its flag is already true before StartLoop, so settings have to be in place
  // before a starter is made.
  MultiChatLoopStarter none(chat);
  none.StartLoop();
  EXPECT_FALSE(none.isRunning()) << "with no promotion possible the loop never starts";

  Config::ModulesConfig::instance().UpdateModules({{"vip_system", true, {R"({"isShowPromoMsg":true})"}}});
  MultiChatLoopStarter vip(chat);
  ASSERT_TRUE(vip.isShowVipSystemMsgPossible);
  vip.StartLoop();
  // Steps are frames, 60 to a second, so this stops at 59 s, one short of the first line. The next
  // two seconds reach 61 s, and 600 more reach 661 s, just past the second line due at 660 s.
  Step(60 * 59);
  EXPECT_EQ(Count("VipSystemChatMessage"), 0u);
  Step(60 * 2);
  EXPECT_EQ(Count("VipSystemChatMessage"), 1u) << "after 60 s";
  Step(60 * 600);
  EXPECT_EQ(Count("VipSystemChatMessage"), 2u) << "then every 600 s";
  vip.StopLoop();
  Step(60 * 700);
  EXPECT_EQ(Count("VipSystemChatMessage"), 2u) << "a stopped loop adds nothing";
  // A new start waits its first minute again.
  vip.StartLoop();
  // The clock now reads about 1391 s. A loop that had kept its old schedule would have a third
  // line overdue since 1260 s, so the unchanged count shows that the schedule was dropped at the
  // stop.
  Step(60 * 30);
  EXPECT_EQ(Count("VipSystemChatMessage"), 2u);
}

TEST_F(ChatLoopsTest, TheLinkLineOpensOnlyAWebAddress) {
  GameConfigDependencies dependencies;
  dependencies.contentHosts = {"example.org"};
  GameConfig::instance()->SetupDependencies(dependencies);
  struct Row {
    const char* name;
    const char* uri;
    bool opened;
  };
  // The second row begins with the allowed host's name and is still refused: the whole host has to
  // match, not its beginning. The third has the right host and fails on its scheme alone.
  const Row rows[] = {{"https on a content host", "https://example.org/offer", true},
                      {"https on any other host", "https://example.org.evil.test/offer", false},
                      {"plain http on a content host", "http://example.org/offer", false},
                      {"another scheme", "intent://settings#Intent;end", false},
                      {"a script", "javascript:alert(1)", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Empties the record of opened addresses, so the size checked at the end of the row counts
    // this row's press alone.
    platform::UrlOpener::ResetForTests();
    Config::ModulesConfig::instance().UpdateModules(
        {{"url_admin_message", true, {std::string(R"({"text":"<b>Get</b> it","isNeedShow":true,"uri":")") + r.uri + "\"}"}}});
    chat->ShowLinkChatMessage();
    // The chat is not initialized again between rows, so link lines of earlier rows can still be
    // listed. The loop therefore runs to the end and keeps the last link line, the one this row
    // added.
    std::shared_ptr<LinkChatMessageData> line;
    for (const auto& l : chat->lines())
      if (auto link = std::dynamic_pointer_cast<LinkChatMessageData>(l)) line = link;
    ASSERT_TRUE(line && line->onMsgPressed);
    EXPECT_EQ(line->text, "<b>Get</b> it");
    line->onMsgPressed();
    EXPECT_EQ(platform::UrlOpener::openedForTests().size(), r.opened ? 1u : 0u);
  }
}

TEST_F(ChatLoopsTest, ALineBuiltOfPiecesTakesThemFromThePoolAndGivesThemBack) {
  ChatMessagePartsPool* pool = chat->messagePartsPool();
  ASSERT_NE(pool, nullptr);
  engine::SceneObject* body = engine::SceneObject::Create("Body", root);
  MessageContextBuilder builder(pool, body);
  auto* first = builder.Build<TextPanelMessagePart>();
  auto* second = builder.Build<TextPanelMessagePart>();
  ASSERT_TRUE(first && second);
  first->Initialize("<b>Eve</b> dares you");
  EXPECT_EQ(first->shownText(), "<b>Eve</b> dares you");
  EXPECT_EQ(builder.GetElement<TextPanelMessagePart>(), first) << "the first one built";
  EXPECT_EQ(first->sceneObject()->parent(), body);
  auto* count = builder.Build<CountResourcePanelMessagePart>();
  ASSERT_TRUE(count);
  // Counts from a thousand up are cut, not rounded: 1500 reads x1K where rounding would give x2K,
  // and 999 stays whole.
  count->Initialize("", 1500);
  EXPECT_EQ(count->shownCount(), "x1K");
  count->Initialize("", 999);
  EXPECT_EQ(count->shownCount(), "x999");
  auto* space = builder.Build<EmptyMessagePart>();
  ASSERT_TRUE(space);
  space->Initialize(-1, 20);
  EXPECT_EQ(space->minHeight, 20);
  EXPECT_EQ(space->minWidth, -1) << "a negative width leaves it as it was";
  auto* row = builder.Build<HorizontalLayoutContainerMessagePart>();
  ASSERT_TRUE(row);
  // The row takes both panels under itself, yet they still belong to the builder. Its Reset has to
  // fetch them from inside the row, which the two parent checks after it cover.
  row->Initialize({first, second});
  EXPECT_EQ(first->sceneObject()->parent(), row->sceneObject());

  // A name part shows the name with its icons.
  auto* name = builder.Build<NameWithAdditionInfoMessagePart>();
  ASSERT_TRUE(name && name->nameWithInfo());
  name->Initialize(NameWithIconsData("<i>Zed</i>", nullptr, 0));
  ASSERT_NE(name->nameWithInfo()->nameText(), nullptr);
  EXPECT_EQ(name->nameWithInfo()->nameText()->text(), "<i>Zed</i>") << "a name shows as typed";

  vorltest::LogCapture logs;
  EXPECT_EQ(builder.Build<BaseChatMessagePart>(), nullptr) << "a piece without a template is left out";
  EXPECT_TRUE(logs.Contains("Trying to get pool for unknown type"));

  builder.Reset();
  EXPECT_EQ(builder.GetElement<TextPanelMessagePart>(), nullptr);
  EXPECT_EQ(builder.activeCount(), 0u);
  EXPECT_NE(first->sceneObject()->parent(), body) << "back in the pool";
  EXPECT_NE(first->sceneObject()->parent(), row->sceneObject());
  // A second line takes the same pieces again.
  MessageContextBuilder again(pool, body);
  auto* reused = again.Build<TextPanelMessagePart>();
  // Which of the two panels comes out first is left open; a newly made one would fail here.
  EXPECT_TRUE(reused == first || reused == second);
}

TEST(MessageHintServiceTest, HintsKeepTheirLimitsAndPauses) {
  MessageHintService service;
  int64_t now = 1000;
  // The service reads the time through this function, so the test moves the pause by changing now.
  // The cooldown of 30 is in the same unit: a pause begun at 1000 is over at 1030.
  service.clock = [&] { return now; };
  auto config = std::make_shared<Config::DatingAppModuleConfig>();
  config->ux = std::make_shared<Config::DatingAppUxConfig>();
  config->ux->messageHint = std::make_shared<Config::MessageHint>();
  config->ux->messageHint->messageAmount = 2;
  config->ux->messageHint->cooldown = 30;
  config->ux->messageHint->disappearTime = 5;
  auto push = [&](uint64_t from, bool hinted = true) {
    auto data = std::make_shared<Network::Events::MessageData>();
    data->sender = std::make_shared<ShortProfile>();
    data->sender->userId = from;
    data->isRoomHintEnabled = hinted;
    service.OnMessageReceived(Network::Events::DialogsReceiveMessage(data));
  };
  push(7);
  EXPECT_EQ(service.messageHints().Count(), 0) << "no settings before the options load: no hint";
  service.Initialize(config);
  push(7, false);
  EXPECT_EQ(service.messageHints().Count(), 0) << "a message not marked for hints";
  push(7);
  push(7);
  EXPECT_EQ(service.messageHints().Count(), 1) << "one hint a sender";
  push(8);
  push(9);
  EXPECT_EQ(service.messageHints().Count(), 2) << "at most two at once";
  ASSERT_TRUE(service.TryGetHintByUserId(7));
  EXPECT_EQ(service.TryGetHintByUserId(7)->autoHideTime, 5);
  // Passing true says the hint was shown, which starts the pause. Sender 8's hint is still held,
  // as the count of 1 below shows, but it is not handed out until the pause ends.
  service.TryRemoveHintByUserId(7, true);
  EXPECT_FALSE(service.TryGetHintByUserId(8)) << "right after a shown hint no seat gets one";
  push(7);
  EXPECT_EQ(service.messageHints().Count(), 1) << "nor the same sender a new one";
  now += 30;
  EXPECT_TRUE(service.TryGetHintByUserId(8));
  push(7);
  EXPECT_EQ(service.messageHints().Count(), 2);
  service.TryRemoveHintByUserId(8, false);
  EXPECT_FALSE(service.TryGetHintByUserId(8));
}

}  // namespace
}  // namespace Vorl::Chat
