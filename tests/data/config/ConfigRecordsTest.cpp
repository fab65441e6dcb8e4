/*
 * Pins down how configuration records map between JSON and their members: which key feeds which
 * member, what a member holds when its key is missing, and which numbers and names stand for which
 * enumeration values. Most checks are small tables of named lambdas that read one inline sample
 * and are run in a loop, so a failure is reported with the name of its case. The rest read larger
 * samples, such as a masters quest and a reward bundle with a pet, and check them member by
 * member.
 */
#include <gtest/gtest.h>

#include <functional>

#include "net/records/CompetitionRecords.h"
#include "net/records/EventContestRecords.h"
#include "net/records/ExperimentRecords.h"
#include "net/records/FruitRouletteRecords.h"
#include "net/records/MastersRecords.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/PetTopRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/SpyGameRecords.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"

using namespace Vorl::Config;
namespace Records = Vorl::Records;

namespace {

// A failed read is reported with the reader's error and the JSON but does not stop the test. The
// record is returned in whatever state the reader left it, so later checks on it may fail as well.
template <class T>
T Read(const std::string& json) {
  T record{};
  std::string error;
  EXPECT_TRUE(Records::ReadJson(json, record, error)) << error << " in " << json;
  return record;
}

TEST(ConfigRecords, TaskKindsFromTheWireOrFixedByTheRecord) {
  // The read sits inside a lambda so that it runs in the loop below, next to the check that prints
  // the case name.
  struct Case {
    const char* name;
    std::function<DailyTaskType()> type;
    DailyTaskType expected;
  };
  // Two rules are mixed here. The multi-quest takes its type from the wire and falls back to
  // MultiBottleRoom without one, while the other records fix their type. Their samples send a
  // different number on purpose: the truth-or-dare task gets 3 and still reports ToD.
  const std::vector<Case> cases = {
      {"multi-quest without a type", [] { return Read<MultiDailyTaskData>(R"({"id":1})").type(); },
       DailyTaskType::MultiBottleRoom},
      {"multi-quest with its type", [] { return Read<MultiDailyTaskData>(R"({"id":1,"type":12})").type(); },
       DailyTaskType::MultiToDRoom},
      {"truth-or-dare task ignores a wire type", [] { return Read<ToDDailyTaskData>(R"({"type":3})").type(); },
       DailyTaskType::ToD},
      {"save-the-girl task", [] { return Read<SaveTheGirlDailyTaskData>(R"({"type":1})").type(); },
       DailyTaskType::SaveTheGirl},
      {"masters quest", [] { return Read<MastersDailyTaskData>(R"({"type":1})").type(); }, DailyTaskType::Masters},
      {"event task", [] { return Read<EventDailyTaskData>(R"({"id":4,"type":1})").type; },
       DailyTaskType::EventContestProgress},
  };
  for (const auto& c : cases) EXPECT_EQ(c.type(), c.expected) << c.name;

  // The quest sample fills the nested parts as well, because the checks below dereference prize,
  // fulfillConditions, options with its collection, and padawanProfile.
  const auto quest = Read<MastersDailyTaskData>(R"({"id":9,"reward_collected":true,"total_stages":3,"completed_stages":1,
      "target_ui":"shop","prize":{"products":[{"id":1,"count":5}]},"hints":["gift"],
      "fulfillConditions":{"gifts":[42],"targetGiftId":42,"isNoCheckingMoney":true},
      "options":{"button_text":"Go","gifts_id":[1],"collection":{"id":2,"type":"c"}},
      "padawanProfile":{"userId":77},"endTime":1700000000,"taskIdStat":90,"isWaitingToStart":true})");
  // The wire key is plain "id", while the member is taskId.
  EXPECT_EQ(quest.taskId, 9u);
  EXPECT_TRUE(quest.rewardCollected);
  EXPECT_EQ(quest.completedStages, 1);
  EXPECT_EQ(quest.targetUi, "shop");
  EXPECT_EQ(quest.prize->products.at(0).count, 5u);
  EXPECT_TRUE(quest.fulfillConditions->isNoCheckingMoney);
  EXPECT_EQ(quest.options->collection->type, "c");
  EXPECT_EQ(quest.padawanProfile->userId, 77u);
  EXPECT_TRUE(quest.isWaitingToStart);
  EXPECT_EQ(quest.dailyTaskStatus, DailyTaskStatus::rewardCollected);  // never from the wire

  // The sample sends enabled as false and a title, both of which the record ignores; of the three
  // texts and flags only the description is taken.
  const auto event = Read<EventDailyTaskData>(R"({"id":4,"enabled":false,"title":"t","description":"d"})");
  EXPECT_TRUE(event.enabled);      // not on the wire: starts enabled
  EXPECT_TRUE(event.title.empty());
  EXPECT_EQ(event.description, "d");

  const auto shortStatus = Read<DailyTaskConfigShort>(R"({"tasks_data":[{"id":3,"type":9,"completed_stages":2}],
      "finish_time":1700000000,"reward_event_collected":true,"available_daily_tasks":1})");
  // In the short form the type does come from the wire: 9 is ToD.
  EXPECT_EQ(shortStatus.tasksShorts.at(0).type, DailyTaskType::ToD);
  EXPECT_TRUE(shortStatus.rewardEventCollected);
}

TEST(ConfigRecords, WireKeysDefaultsAndNameEnumerations) {
  struct Case {
    const char* name;
    std::function<bool()> holds;
  };
  // Each lambda reads its own sample and returns one combined condition, so a failing case names
  // the rule but not which part of the condition broke.
  const std::vector<Case> cases = {
      {"VIP pack time travels as count",
       [] { return Read<VipPacksInfo>(R"({"count":30.5,"discount":0.2})").vipTime == 30.5; }},
      {"rarity name travels as rarity", [] { return Read<RarityConfig>(R"({"id":2,"rarity":"rare"})").name == "rare"; }},
      {"commission regions by id",
       [] { return Read<PurchaseComissions>(R"({"regions":[{"id":"BR","percent":12}]})").regions.at(0).countryId == "BR"; }},
      {"experiment without parameters or flags",
       [] {
         // Only is_target is sent, so the other flag has to default to false and the experiment
         // data to empty.
         const auto e = Read<ExperimentConfig>(R"({"is_target":true})");
         return !e.inExperiment && e.isTarget && e.experimentData.empty();
       }},
      {"special offers by name",
       [] {
         // The enumeration travels as text in both directions: "none" is read into
         // NiceOfferType::none and written back as the same name, not as a number.
         const auto o = Read<NiceOffersActive>(R"({"type":"none","finish_time":5})");
         return o.type == NiceOfferType::none && Records::ToJson(o).at("type") == "none";
       }},
      {"an unknown special-offer name is an error",
       [] {
         // The read itself must fail and leave an error text. Falling back to a default type would
         // hide an offer kind that this client does not know.
         NiceOffersActive o;
         std::string error;
         return !Records::ReadJson(R"({"type":"megaDeal"})", o, error) && !error.empty();
       }},
      {"magic box keys differ from the members",
       [] {
         // The discount comes from "value", so it is 30; the 99 sent under the member's own name
         // has no effect.
         const auto box = Read<MagicBox>(R"({"value":30,"image":"img","end_date":10,"price_level":2,
             "league_pass":{"level":14,"description":"d"},"discountPercent":99})");
         return box.discountPercent == 30 && box.widgetImageTemplate == "img" && box.endDate == 10u &&
                box.priceLevel == 2u && box.leaguePass->level == 14u;
       }},
      {"a magic box without a league pass has none", [] { return !Read<MagicBox>(R"({"id":1})").leaguePass; }},
      {"medal with its progress",
       [] {
         // The key stageName occurs on two levels: on the medal it fills currentStageName, inside
         // a stage it belongs to that stage. The number 13 has to read as ratingsSendGift.
         const auto medal = Read<AchievementMedal>(R"({"version":2,"medalType":13,"currentStage":1,"stageName":"I",
             "count":2,"currentPoints":40,"stages":[{"stage":1,"pointsGoal":50,"stageName":"I"}]})");
         return medal.medalType == Vorl::MedalTypes::ratingsSendGift && medal.currentStageName == "I" &&
                medal.currentPoints == 40u && medal.stages.at(0).pointsGoal == 50u;
       }},
      {"spy seat", [] {
         // Both enumerations arrive as numbers, 4 for Voting and 2 for Spy, and the nested user
         // has to be present.
         const auto seat = Read<SpySlotInfo>(R"({"slotId":2,"userId":8,"user":{"userId":8},"onlineStatus":4,"role":2})");
         return seat.onlineStatus == SpyUserOnlineStatus::Voting && seat.role == SpyPlayerRole::Spy && seat.user;
       }},
      {"truth-or-dare leader", [] { return Read<ToDCompetitionLeader>(R"({"user":{"userId":1},"rankId":3})").rankId == 3; }},
      {"fruit-roulette winner", [] { return Read<FruitRouletteTopWinner>(R"({"profile":{"userId":1},"points":9})").points == 9; }},
      {"country group with its players",
       [] {
         const auto g = Read<GeoGroup>(R"({"place":1,"countryCode":"DE","countryName":"Germany",
             "users":[{"place":1,"inTop":true,"profile":{"userId":3}}]})");
         return g.countryCode == "DE" && g.countryName == "Germany" && g.users.at(0).inTop;
       }},
      {"save-the-girl photo",
       [] { return Read<StgPhotoData>(R"({"state":1,"cost":{"id":51,"count":5}})").state == StgPhotoState::Locked; }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.holds()) << c.name;

  // A past bet keeps its own copy of the bets it was made with.
  std::vector<FruitRouletteBet> bets{{100, 2}};
  const FruitRouletteLastBetInfo last(3, 2, 1700000000, bets);
  // Emptying the source list proves the copy: if the record only referred to it, the bet of 100
  // would be gone.
  bets.clear();
  // The size is asserted first because the next line indexes the list, which would be undefined on
  // an empty one.
  ASSERT_EQ(last.selectedFruits.size(), 1u);
  EXPECT_EQ(last.selectedFruits[0].betValue, 100u);
}

TEST(ConfigRecords, RewardBundlesCarryWholePets) {
  // The pet is nested three levels deep, with a production that holds products and a pet box, to
  // show that a reward bundle reads the pet in full and not just its id.
  const auto bundle = Read<Vorl::PrizesBasic>(R"({"pets":[{"id":"p1","type":3,"subtype":2,"rarity":3,"level":4,
      "production":{"maxTickAmount":5,"currentState":2,"isMaxTickReward":true,"feedCount":3,"nextTick":1700000000,
      "storagePercent":0.5,"products":[{"id":57,"count":2}],"petBox":{"type":1,"count":1}},
      "isTemporary":true,"deadTime":1700003600}]})");
  ASSERT_EQ(bundle.pets.size(), 1u);
  const Pet& pet = bundle.pets[0];
  // The rarity number 3 has to read as rare.
  EXPECT_EQ(pet.rarity, PetRarityTypes::rare);
  EXPECT_EQ(pet.production->maxTickAmount, 5);
  EXPECT_TRUE(pet.production->isMaxTickReward);
  EXPECT_EQ(pet.production->petBox->count, 1);
  EXPECT_EQ(pet.deadTime, 1700003600);
  // Written back, the bundle keeps the pet's members.
  const Records::Json written = Records::ToJson(bundle);
  // The value is looked up through the JSON path because a member lost on writing would make at()
  // throw and fail the test.
  EXPECT_EQ(written.at("pets").at(0).at("production").at("feedCount"), 3);

  Vorl::Profile own;
  own.userId = 12;
  // An entry can also be built from a profile without any JSON; its user then carries that
  // profile's id, 12.
  const PetTopUser entry(own);
  EXPECT_EQ(entry.user->userId, 12u);
}

}  // namespace
