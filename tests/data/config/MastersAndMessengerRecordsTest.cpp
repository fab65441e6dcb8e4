// Masters, mentors and medals; messenger, stickers, emoji and chat.
#include <gtest/gtest.h>

#include "net/records/MastersRecords.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(MastersAndMessengerRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<MastersConfig>(R"({"roomHintAppearTime":5,"roomHintAppearCount":2,"lobbyHintAppearCount":3,
      "showLobbyButton":true,"isAllQuestEndedUsers":[7],"tasks_data":null})", "masters");
  ExpectRoundTrip<MentorsConfig>(R"({"statisticsData":{"newWardsAmount":1,"maxConditions":3},"languageList":["en"],
      "activeLanguageList":[]})", "mentors");
  ExpectRoundTrip<AchievementMedalsConfig>(R"({"medals":[{"version":1,"medalType":1001,"currentStage":2,"stageName":"II",
      "count":0,"currentPoints":40,"stages":[{"stage":1,"pointsGoal":50,"stageName":"I","stageDescription":"d"}]}],
      "badgeSlots":[{"imageId":4,"isLocked":true}],"isTutorialEnabled":true})", "medals");
  ExpectRoundTrip<MessageStickersConfig>(R"({"recentStickers":[1],"packUrl":"p","baseUrl":"b","previewUrl":"v",
      "isShowPromo":true,"packs":[{"name":"n","description":"d","id":1,"minLeagueLevel":3}],
      "stickers":[{"id":1,"packId":1,"isAvailable":true}],"emoji":{"enabled":true,"recentEmoji":["a"],"emojis":["a","b"],
      "recentMin":1,"recentMax":5},"rewards":[2]})", "stickers");
  ExpectRoundTrip<MessengerConfig>(R"({"isCheckPushNotifications":true,"roomPersonalDialogsEnabled":true,
      "isShowComfortableMessage":true,"shake":{"isEnabled":true,"defaultCooldown":30,"activeCooldownList":[{"userId":5,
      "timeLeft":10}]},"dialogLocked":{"isEnabled":true,"unlockedType":2}})", "messenger");
  ExpectRoundTrip<ChatImageConfig>(R"({"isEnabled":true,"cooldown":5,"banTimeLeft":0,"leagueLevel":3,
      "isLeagueHintEnabled":true,"isRoomButtonEnabled":true})", "chat image");
  ExpectRoundTrip<ChatAdminMessagesConfig>(R"({"isAllNotificationEnabled":true,"isOnlyDoubleSideGiftEnable":true,
      "isGiftEnabled":true,"isChanceIncreaseEnabled":true,"stack":{"enabled":true,"lifetime":1.5,"additionOpen":0.5,
      "resetThreshold":3},"customAutoScroll":{"cooldown":2.5},"quiz":{"enabled":true}})", "chat settings");
  // The literal does carry an emojis list, so the empty result shows that the key is ignored on
  // reading. A pack gets its emoji through TrySetEmoji instead, as the last test here does.
  EXPECT_TRUE(Read<MessageStickerPack>(R"({"id":1,"emojis":["x"]})").emojis.empty()) << "emoji never from JSON";
}

TEST(MastersAndMessengerRecords, AMedalOfAnUnknownKindIsLeftOutAndTheModuleStillReads) {
  // The bad entry sits between two good ones, so the test also shows that reading goes on past it.
  // Type 99999 drops out and types 1 and 5 close up, which puts 5 at index 1. The badgeSlots key
  // lands in the field called slots.
  const auto config = Read<AchievementMedalsConfig>(R"({"medals":[{"version":1,"medalType":1},{"version":1,"medalType":99999},
      {"version":1,"medalType":5}],"badgeSlots":[{"imageId":0}],"isTutorialEnabled":true})");
  // A fatal check, because the next line indexes medals[1] and would read past the end of a
  // shorter list.
  ASSERT_EQ(config.medals.size(), 2u);
  EXPECT_EQ(static_cast<int>(config.medals[1].medalType), 5);
  EXPECT_EQ(config.slots.size(), 1u);
  EXPECT_TRUE(config.isTutorialEnabled);
}

TEST(MastersAndMessengerRecords, MedalUpdates) {
  // A rating medal adds the update's count to its own, while stage name and points are
  // overwritten. Starting at 1 and applying an update of 2 twice gives 1 + 2 + 2 = 5, so applying
  // the same update again is not harmless for the count.
  auto rating = Read<AchievementMedal>(R"({"version":2,"medalType":13,"count":1})");
  const auto update = Read<AchievementMedal>(R"({"version":2,"medalType":13,"count":2,"currentStage":3,"stageName":"III",
      "currentPoints":9})");
  rating.UpdateMedalData(update);
  rating.UpdateMedalData(update);
  EXPECT_EQ(rating.count, 5);
  EXPECT_EQ(rating.currentStageName, "III");
  EXPECT_EQ(rating.currentPoints, 9u);

  auto medals = Read<AchievementMedalsConfig>(R"({"medals":[{"version":1,"medalType":1,"count":4}]})");
  // Through the config, the update goes to the listed medal of the same type. This one takes the
  // new stage 2 but stays at count 4, neither replaced by 3 nor summed to 7.
  medals.UpdateMedalData(Read<AchievementMedal>(R"({"version":1,"medalType":1,"count":3,"currentStage":2})"));
  EXPECT_EQ(medals.medals[0].count, 4) << "achievement medals keep their count";
  EXPECT_EQ(medals.medals[0].currentStage, 2u);
  // No medal of type 5 is listed. The update is dropped without being added or written to the type
  // 1 medal, which would otherwise show stage 9.
  medals.UpdateMedalData(Read<AchievementMedal>(R"({"medalType":5,"currentStage":9})"));
  EXPECT_EQ(medals.medals[0].currentStage, 2u) << "an unlisted type changes nothing";

  AchievementMedal full = Read<AchievementMedal>(R"({"version":2,"medalType":13,"currentStage":1,"stageName":"I","count":2})");
  // The short form is built from the dereferenced readOnly() view, so that view must exist for a
  // medal read from JSON. Number 13 comes out as ratingsSendGift, and the JSON key stageName fills
  // currentStageName.
  const Vorl::AchievementMedalShort copy(*full.readOnly());
  EXPECT_EQ(copy.medalType, Vorl::MedalTypes::ratingsSendGift);
  EXPECT_EQ(copy.currentStageName, "I");
}

TEST(MastersAndMessengerRecords, MastersLists) {
  MastersConfig masters;
  // Adding to a freshly made record must create the user list first, since the next check
  // dereferences it. The second add of user 4 finds the id already there, so the size stays 1.
  // Removing the user leaves an empty list in place, not an absent one.
  masters.AddAllQuestEndedUser(4);
  masters.AddAllQuestEndedUser(4);
  EXPECT_EQ(masters.isAllQuestEndedUsers->size(), 1u);
  masters.RemoveAllQuestEndedUser(4);
  EXPECT_TRUE(masters.isAllQuestEndedUsers->empty());
  EXPECT_FALSE(masters.tasksData().has_value());
  auto quest = std::make_shared<MastersDailyTaskData>();
  quest->taskId = 3;
  quest->isWaitingToStart = true;
  masters.AddTask(quest);
  // The copy is a separate object with the same id 3, so the list holds two entries that
  // RemoveTask(3) could match. It takes out one and leaves one.
  masters.AddTask(std::make_shared<MastersDailyTaskData>(*quest));
  masters.RemoveTask(3);
  EXPECT_EQ(masters.tasks->size(), 1u) << "only the first quest with the id goes";
  // An id that is not listed must be tolerated; there is no result to check, just that the call
  // returns.
  masters.RemoveTask(99);
  // The test still owns the quest through its shared pointer, so it can be accepted after an entry
  // with its id has left the list.
  quest->AcceptTask();
  EXPECT_FALSE(quest->isWaitingToStart);
}

TEST(MastersAndMessengerRecords, StickersAndEmoji) {
  auto config = Read<MessageStickersConfig>(R"({"stickers":[{"id":5},{"id":2,"isAvailable":true},
      {"id":9,"isAvailable":true},{"id":1}]})");
  // Available stickers come first, and within both groups the ids ascend: 2 and 9 are available,
  // then 1 and 5, which have no isAvailable key and count as unavailable.
  config.SortStickers();
  std::vector<int32_t> ids;
  for (const auto& s : config.stickers) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 9, 1, 5}));

  MessageStickerPack pack(4);
  const std::vector<std::string> first{"a"}, empty;
  // The emoji list is handed over by pointer, and null is permitted. Neither an empty list nor
  // null wipes what the pack already has, so the first list survives both later calls.
  pack.TrySetEmoji(&first);
  pack.TrySetEmoji(&empty);
  pack.TrySetEmoji(nullptr);
  EXPECT_EQ(pack.emojis, first);
}

}  // namespace
