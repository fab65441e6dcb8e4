/*
 * Checks that the event contest records keep their contents through JSON and that their counters,
 * collectors and top list follow their own rules when changed in memory. The first test goes from
 * text to record and back with ExpectRoundTrip, then uses Read on small inputs to pin single keys.
 * The other two call the changing methods and look at the fields afterwards. A change that is
 * refused leaves the count as it was and writes a log line, so both are checked together.
 */
#include <gtest/gtest.h>

#include "net/records/EventContestRecords.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;
using Vorl::ProductBasic;
using Vorl::ProductType;

namespace {

TEST(EventContestRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<EventContestConfig>(R"({"name":"Spring","hintText":"h","descriptionText":"d","type":4,
      "endTime":4102444800,"currency":{"count":5,"id":63},
      "pieceCollectors":[{"type":1,"amount":2,"maxAmount":10,"isCollected":false,"effects":null}],
      "eventBoxes":[{"type":2,"cost":{"count":3,"id":63},"probability":[{"groupName":"g","rewardNames":"r","percent":"5%"}]}],
      "isDailyQuestActive":true,"isTopChallengeActive":true,
      "eventTop":{"threshold":100,"rewards":[{"place":1,"products":[{"count":1,"id":1}],"effects":null}],
        "users":[{"place":1,"inTop":true,"points":50,"profile":null}]},
      "x2EndTime":7,"x2PushTime":8,"colorText":"#fff","colorOutline":"#000","isProgressiveQuest":true,
      "progressReward":{"rewards":[{"id":1,"needPoints":10,"isReceived":false,"prizes":null,"type":1}],
        "topRewards":[{"isReceived":true,"prizes":null}]},
      "tasks_data":[{"id":3,"reward_collected":false,"total_stages":5,"completed_stages":1,"description":"d",
        "target_ui":"shop","prize":null}],
      "helix":{"tryCounter":{"count":2,"id":64},"nextTryFree":60,"currentPlace":3,
        "rewards":[{"from":1,"to":3,"prizes":null}],"isTopInteraction":true},
      "geo":{"flagTemplate":"f/{code}","rewards":[],"topCountryCodes":["DE","FR","IT"]}})", "event contest");
  ExpectRoundTrip<EventContestSingleOfferConfig>(R"({"title":"t","widgetTitle":"w","widgetDescription":"d",
      "packs":[{"sku":"s","discountMultiplier":1.5,"products":[{"count":1,"id":63}]}]})", "single offer");
  ExpectRoundTrip<EventContestMultipleOfferConfig>(R"({"title":"t","description":"d",
      "offersList":[{"sku":"s","discountMultiplier":0.5,"products":[],"title":"Helix"}]})", "multiple offer");

  // The key isTopInteraction fills a field of another name, isHelixTopUsersInteractable.
  // maxPointPerTry is a field but not a key, so the 9 is dropped and the field stays 0.
  const auto helix = Read<HelixConfig>(R"({"isTopInteraction":false,"maxPointPerTry":9})");
  EXPECT_FALSE(helix.isHelixTopUsersInteractable);
  EXPECT_EQ(helix.maxPointPerTry, 0) << "never read from JSON";

  // tasksData() gives an optional: a config with tasks_data yields a list, while "{}" yields no
  // value at all, so callers must test it before they read the size.
  const auto config = Read<EventContestConfig>(R"({"tasks_data":[{"id":4}]})");
  const auto tasks = config.tasksData();
  ASSERT_TRUE(tasks.has_value());
  ASSERT_EQ(tasks->size(), 1u);
  auto* shortView = dynamic_cast<IDailyTaskShortData*>(tasks->at(0).get());
  ASSERT_NE(shortView, nullptr);
  EXPECT_TRUE(shortView->GetEnabled());
  EXPECT_EQ(shortView->GetType(), DailyTaskType::EventContestProgress);
  // The stage is set through the interface and read back from config.tasks, which fails if the
  // list hands out copies of the records.
  shortView->SetCompletedStages(2);
  EXPECT_EQ((*config.tasks)[0]->completedStages, 2) << "the view writes through";
  EXPECT_FALSE(Read<EventContestConfig>("{}").tasksData().has_value());
}

TEST(EventContestRecords, CountersChangeOnlyWithTheirProducts) {
  vorltest::LogCapture log;
  auto config = Read<EventContestConfig>(R"({"currency":{"count":5,"id":63}})");
  // The product type decides: 3 of HelixTry leave the count at 5, the same 3 as EventCurrency make
  // it 8.
  config.AddCurrency(ProductBasic{3, ProductType::HelixTry});
  EXPECT_EQ(config.currency->count, 5u);
  EXPECT_TRUE(log.Contains("[AddCurrency] product.id != ProductType.EventCurrency"));
  config.AddCurrency(ProductBasic{3, ProductType::EventCurrency});
  EXPECT_EQ(config.currency->count, 8u);
  // Removing more than there is takes nothing instead of stopping at 0: 9 from 8 leaves 8. Taking
  // exactly 8 is allowed.
  config.RemoveCurrency(9);
  EXPECT_EQ(config.currency->count, 8u);
  EXPECT_TRUE(log.Contains("[RemoveCurrency] currency.count < count"));
  config.RemoveCurrency(8);
  EXPECT_EQ(config.currency->count, 0u);

  HelixConfig helix;
  helix.AddHelixTry(ProductBasic{2, ProductType::EventCurrency});
  // The log texts of the helix methods say AddCurrency and RemoveCurrency too. What tells them
  // apart from the earlier lines in the same capture is the HelixTry or tryCounter part.
  EXPECT_TRUE(log.Contains("[AddCurrency] product.id != ProductType.HelixTry"));
  helix.AddHelixTry(ProductBasic{2, ProductType::HelixTry});
  helix.RemoveHelixTry(3);
  EXPECT_TRUE(log.Contains("[RemoveCurrency] tryCounter.count < count"));
  EXPECT_EQ(helix.tryCounter->count, 2u);
}

TEST(EventContestRecords, PieceCollectorsAndTops) {
  PieceCollector collector;
  collector.maxAmount = 10;
  // SetAmount cuts 12 down to maxAmount, so the maximum has to be set first. Reaching it sets
  // isCollected. IsFull follows the current amount and turns false again at 3.
  collector.SetAmount(12);
  EXPECT_EQ(collector.amount, 10u);
  EXPECT_TRUE(collector.isCollected);
  EXPECT_TRUE(collector.IsFull());
  collector.SetAmount(3);
  EXPECT_EQ(collector.amount, 3u);
  EXPECT_TRUE(collector.isCollected) << "stays collected";
  EXPECT_FALSE(collector.IsFull());

  const EventContestTopUser user(nullptr, 4, 70);
  EXPECT_EQ(user.place, 4);
  EXPECT_FALSE(user.inTop);
  EventContestTopChallengers top;
  // The same user given twice stays twice: UpdateUsers does not merge entries by place.
  top.UpdateUsers({user, user});
  EXPECT_EQ(top.users.size(), 2u);
}

}  // namespace
