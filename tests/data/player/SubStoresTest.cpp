// The inventory and effects inventory, the league and clan league, the contest standing, the task
// list and the social lists.
#include <gtest/gtest.h>

#include "core/utils/text/DateUtils.h"
#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerTestConfig.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "support/TestSupport.h"

using namespace Vorl;
using namespace playertest;

namespace {

// A finish of -1 stands for a good without an end, so by default the expiry check leaves it in its
// bag.
ExpiredGood StoredGood(const std::string& id, Artifact::Type type, int64_t finish = -1, bool locked = false) {
  Artifact a;
  a.id = id;
  a.type = type;
  a.isLocked = locked;
  ExpiredGood g(a);
  g.finishTime = finish;
  return g;
}

// Inventories save their new-item lists in the preferences, so these are emptied on both sides of
// each test. The base class is set up first and torn down last, which keeps the engine available
// around both calls.
class SubStores : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
  }
  ScopedConfig config;
};

TEST_F(SubStores, BagsMergeFramesReplaceStaticHatsAndKeepLockedCopies) {
  config->hasHats = true;
  config->hats.items = {TestConfig::Item("1", Artifact::Type::Hats, false), TestConfig::Item("2", Artifact::Type::Hats, false),
                        TestConfig::Item("3", Artifact::Type::Hats, true)};
  Inventory inv(R"({"result":[]})", nullptr);
  // The same frame added twice stays one entry whose level goes from 1 to 2.
  inv.AddExpiredGood(StoredGood("f", Artifact::Type::Frames));
  inv.AddExpiredGood(StoredGood("f", Artifact::Type::Frames));
  ASSERT_EQ(inv.framesBag.goods.size(), 1u);
  EXPECT_EQ(inv.framesBag.goods[0].level, 2u);

  // Hat 2 pushes out hat 1 because neither is animated; the animated hat 3, added between them,
  // stays. The ids are sorted before comparing, so the order in the bag does not matter here.
  inv.AddExpiredGood(StoredGood("1", Artifact::Type::Hats));
  inv.AddExpiredGood(StoredGood("3", Artifact::Type::Hats));
  inv.AddExpiredGood(StoredGood("2", Artifact::Type::Hats));
  std::vector<std::string> hats;
  for (const auto& g : inv.hatsBag.goods) hats.push_back(g.id);
  std::sort(hats.begin(), hats.end());
  EXPECT_EQ(hats, (std::vector<std::string>{"2", "3"}));

  // A locked copy of a hat already owned goes into the bag beside it but is not counted as new.
  const int count = inv.newItemCount();
  inv.AddExpiredGood(StoredGood("3", Artifact::Type::Hats, -1, true));
  EXPECT_EQ(inv.newItemCount(), count);
  EXPECT_TRUE(inv.hatsBag.goods.front().isLocked);  // locked goods sort first

  // Animated backgrounds share the bag and the new-item list of the static ones.
  inv.AddExpiredGood(StoredGood("bg", Artifact::Type::AnimatedBackground));
  EXPECT_EQ(inv.backgroundsBag.goods.size(), 1u);
  EXPECT_EQ(inv.newItemConfig.newBackgroundsItemList, std::vector<std::string>{"bg"});
  // The capture must exist before the good is added. A badge still reaches its bag, although its
  // type is logged as unknown.
  vorltest::LogCapture log;
  inv.AddExpiredGood(StoredGood("b", Artifact::Type::Badges));
  EXPECT_EQ(inv.badgesBag.goods.size(), 1u);
  EXPECT_TRUE(log.Contains("Unknown inventory type: "));
  // Loading reads the stored copy, so equal counts show that every addition was also saved.
  EXPECT_EQ(NewItemsConfig::Load().newItemsCount, inv.newItemCount());
}

TEST_F(SubStores, ExpiredGoodsLeaveAtOnceOneEventPerIdAndChecksDoNotPileUp) {
  const std::string past = std::to_string(static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) - 5);
  Inventory inv(R"({"result":[]})", nullptr);
  int changes = 0;
  // The handler goes on before Load, because the first expiry pass runs inside that call and its
  // events would otherwise be missed.
  inv.framesBag.onBagChanged.Add([&] { ++changes; });
  // Two entries share the id "old" at different levels and leave with one event; "older" gives the
  // second. A finish time of 0 and a missing one both mean no end, so "zero" and "keep" stay.
  inv.Load(R"({"result":[{"type":0,"states":[{"id":"old","type":"frames","finish_time":)" + past +
               R"(},{"id":"old","type":"frames","level":2,"finish_time":)" + past + R"(},{"id":"older","type":"frames","finish_time":)" +
               past + R"(},{"id":"zero","type":"frames","finish_time":0},{"id":"keep","type":"frames"}]}]})",
           nullptr);
  EXPECT_EQ(changes, 2);  // the first pass runs at once: one event per expired id
  std::vector<std::string> left;
  for (const auto& g : inv.framesBag.goods) left.push_back(g.id);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"keep", "zero"}));
  // Another 1.8 seconds give the repeating check time to run again; it must not report the goods
  // already gone.
  Step(3, 0.6f);
  EXPECT_EQ(changes, 2);
  // Loading again replaces the check instead of adding one.
  for (int i = 0; i < 3; ++i) inv.Load(R"({"result":[]})", nullptr);
  EXPECT_TRUE(inv.isCheckingExpiry());
  inv.Reset();
  EXPECT_FALSE(inv.isCheckingExpiry());
}

TEST_F(SubStores, EffectsFromTheAnswerAndNewEffectsCountEveryReport) {
  // The entries name no type. It comes from the list they arrive in, so each bag must set it while
  // reading.
  EffectsInventory effects(R"({"result":{"room_exit_effect":[{"effectId":4}],"player_choose_effect":[{"effectId":6}]}})", nullptr);
  EXPECT_EQ(effects.roomExitBag.at(0).type, EffectType::RoomExit);
  EXPECT_EQ(effects.playerChooseBag.at(0).type, EffectType::PlayerChoose);
  NewEffectItemsConfig seen;
  // Reports are counted, not distinct ids: the same effect given twice makes two, in the count and
  // in the stored list.
  seen.AddNewItem(effects.roomExitBag[0], "4");
  seen.AddNewItem(effects.roomExitBag[0], "4");
  EXPECT_EQ(seen.newItemsCount, 2);
  EXPECT_EQ(NewEffectItemsConfig::Load().newRoomExitEffectList.size(), 2u);
}

TEST_F(SubStores, LeagueFinishesByItselfAndOnlyTheNewestScheduleFires) {
  League league;
  int status = 0;
  league.onStatusChanged.Add([&] { ++status; });
  League data;
  data._intStatus = 1;
  data.expire = 10;
  league.Populate(data);
  data.expire = 30;
  // Five seconds pass before the second Populate, so its 30 seconds end at 35. The loop stops at
  // 30, well past the first schedule's 10, and the next three steps reach 45.
  Step(1, 5.0f);
  league.Populate(data);
  for (int i = 0; i < 5; ++i) Step(1, 5.0f);  // 25 s: past the first schedule, before the second
  EXPECT_EQ(league.status(), LeagueStatus::active);
  for (int i = 0; i < 3; ++i) Step(1, 5.0f);
  EXPECT_EQ(league.status(), LeagueStatus::waitingResults);
  EXPECT_EQ(status, 3);
}

TEST_F(SubStores, ClanLeagueTimerMovesOnlyAnActiveLeagueToResults) {
  // The two seconds run out in both rounds. Only the active league moves on; a player without a
  // clan keeps that status.
  for (auto start : {ClanLeagueStatus::active, ClanLeagueStatus::haventClan}) {
    ClanLeagueData clan;
    clan.SetNewStatus(start);
    clan.SetTimeLeft(2);
    for (int i = 0; i < 4; ++i) Step(1, 1.0f);
    EXPECT_EQ(clan.status, start == ClanLeagueStatus::active ? ClanLeagueStatus::waitingResults : start);
  }
  ClanLeagueData clan;
  vorltest::LogCapture log;
  // A null reward is logged and leaves the list of rewards untouched.
  clan.OnLeagueRewardReceived(nullptr);
  EXPECT_TRUE(log.Contains("ClanLeague:OnLeagueRewardReceived: data or data.leagueReward is null"));
  EXPECT_TRUE(clan.clanLeagueRewards.empty());
}

TEST_F(SubStores, ContestStanding) {
  ContestStats stats;
  EXPECT_FALSE(stats.isActive());
  ASSERT_TRUE(stats.UpdateFromJson(R"({"contest":{"id":"a","finish_time":4102444800},"rewards":[{"contest_code":"x"}]})"));
  EXPECT_TRUE(stats.isActive());
  // An answer changes only the members it contains: this one has just users, so the contest and
  // the rewards from the previous answer remain.
  ASSERT_TRUE(stats.UpdateFromJson(R"({"users":[{"user":{"userId":3},"place":1}]})"));
  EXPECT_EQ(stats.contest->id, "a");
  EXPECT_EQ(stats.rewards.size(), 1u);
  // A member not of its kind changes nothing; a bad element costs only itself.
  EXPECT_TRUE(stats.UpdateFromJson(R"({"users":"many"})"));
  EXPECT_EQ(stats.users.size(), 1u);
  // The bare 7 is dropped, while the last element keeps its user despite the unusable place. That
  // makes two, and not three, because a new user list replaces the old one.
  EXPECT_TRUE(stats.UpdateFromJson(R"({"users":[{"user":{"userId":4},"place":1},7,{"user":{"userId":5},"place":"x"}]})"));
  ASSERT_EQ(stats.users.size(), 2u);
  EXPECT_EQ(stats.users[1].user->userId, 5u);
  // Only text that is not valid JSON makes the update fail; a wrong kind inside a valid answer
  // does not.
  EXPECT_FALSE(stats.UpdateFromJson("{"));
  EXPECT_TRUE(stats.UpdateFromJson(R"({"users":[{"user":{"userId":3},"place":1}]})"));
  ContestStatsReadOnly view(stats);
  EXPECT_EQ(view.users().at(0).user()->userId(), 3u);
  // A finish time long past ends the contest at once, without any timer.
  ASSERT_TRUE(stats.UpdateFromJson(R"({"contest":{"id":"b","finish_time":1000}})"));
  EXPECT_FALSE(stats.isActive());

  ContestPrizes prizes;
  EXPECT_TRUE(prizes.GetAllGoods().empty());
  prizes.frame = std::make_shared<ContestFrame>();
  EXPECT_TRUE(prizes.GetAllGoods().empty());  // frame id 0
  prizes.frame->id = 5;
  prizes.frame->level = 2;
  prizes.frame->duration = -1;
  // The 60 is a duration and is turned into a finish time, while -1 is passed through as no end.
  // The goods come out as frame, hat, icon, which the indexes below rely on.
  prizes.hats.push_back(ContestHats{"h", 0, 60, 1});
  prizes.icons.push_back(ContestIcons{9, "m", -1, 1});
  auto goods = prizes.GetAllGoods();
  ASSERT_EQ(goods.size(), 3u);
  EXPECT_EQ(goods[0].id, "5");
  EXPECT_EQ(goods[0].finishTime, -1);
  EXPECT_GT(goods[1].finishTime, 0);
  EXPECT_EQ(goods[2].type, Artifact::Type::Icons);
}

TEST_F(SubStores, TasksProgressAndMerge) {
  Tasks tasks;
  Task a;
  a.taskId = 1;
  Task b;
  b.taskId = 2;
  tasks.tasks = {a, b};
  std::vector<std::string> events;
  tasks.onTasksUpdated.Add([&] { events.push_back("updated"); });
  tasks.onTaskFinished.Add([&](const Task& t) { events.push_back("finished " + std::to_string(t.taskId)); });
  // An unknown id is ignored, even with the finished flag set.
  tasks.UpdateTask(9, {}, true);
  EXPECT_TRUE(events.empty());
  // The update is announced before the finish, so a handler of the second event finds the new
  // subtasks in place. The finished task stays in the list, which is why one is left after task 1
  // is removed.
  tasks.UpdateTask(2, {Subtask{"p", 1, "", 2, {}}}, true);
  EXPECT_EQ(events, (std::vector<std::string>{"updated", "finished 2"}));
  tasks.FinishTask(1);  // no backend: removed at once
  EXPECT_EQ(tasks.tasks.size(), 1u);
  Task again = a;
  again.isCanCancel = true;
  Task keep = b;
  keep.isCanCancel = true;
  // Task 2 is refreshed where it stands and task 1, no longer in the list, is appended.
  tasks.UpdateTasks({keep, again}, 2);
  ASSERT_EQ(tasks.tasks.size(), 2u);
  EXPECT_EQ(tasks.tasks[1].taskId, 1u);  // back at the end
  EXPECT_TRUE(tasks.tasks[0].isCanCancel);
}

TEST_F(SubStores, SocialLists) {
  BlackList list;
  std::vector<uint64_t> added;
  list.onAddUserToBlackList.Add([&](const uint64_t& id) { added.push_back(id); });
  // Adding the same id again fires no second event.
  list.AddToBlackList(5, "profile");
  list.AddToBlackList(5, "profile");
  EXPECT_EQ(added, std::vector<uint64_t>{5});
  ShortProfile blocker;
  blocker.userId = 9;
  blocker.youBlocked = true;
  // A profile that says it blocked the player counts as listed even though its id was never added,
  // so the check by id alone answers differently.
  EXPECT_TRUE(list.IsPlayerInBlackList(*blocker.readOnly()));
  EXPECT_FALSE(list.IsPlayerInBlackList(9));
  // Removing an id that is not listed leaves the others alone.
  list.DeleteFromBlackList(77);
  EXPECT_TRUE(list.IsBlackListNotEmpty());

  Dialogs dialogs;
  // With false the new dialog is handed out but not kept, so the second call creates another.
  // Adding messages below does keep one.
  auto [made, created] = dialogs.GetOrCreateDialogById(4, false);
  auto [again, createdAgain] = dialogs.GetOrCreateDialogById(4, false);
  EXPECT_TRUE(created && createdAgain);
  EXPECT_NE(made, again);
  Message m1, m2, m3, old;
  m1.msg = "1";
  m2.msg = "2";
  m3.msg = "3";
  old.msg = "old";
  old.time = 100;
  dialogs.AddMessagesInDialogById(4, {old}, false, false);
  // With true the batch goes in front of the older messages in its own order, and the result is
  // the new total, 4.
  EXPECT_EQ(dialogs.AddMessagesInDialogById(4, {m1, m2, m3}, true, false), 4);
  // This reference outlives the returned pair, so it depends on the store keeping the dialog.
  const auto& messages = dialogs.GetOrCreateDialogById(4, true).first->messages;
  EXPECT_EQ(messages[0].msg, "1");
  EXPECT_EQ(messages[2].msg, "3");
  EXPECT_EQ(messages[3].msg, "old");
  // Only the message with time 100 is newer than 50. A dialog that does not exist counts as 0.
  EXPECT_EQ(dialogs.GetMyMessageCountNewerThanDate(4, 50), 1);
  EXPECT_EQ(dialogs.GetMyMessageCountNewerThanDate(5, 0), 0);
}

}  // namespace
