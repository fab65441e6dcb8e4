// Experiments, profile and social settings, forcing offers, the novice bonus and the fruit roulette.
#include <gtest/gtest.h>

#include "net/records/ExperimentRecords.h"
#include "net/records/FruitRouletteRecords.h"
#include "net/records/NoviceBonusRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(SmallModuleRecords, RecordsReadAndWriteEveryKey) {
  // Key styles differ between the records, and even within the module: in_experiment fills
  // inExperiment, and exp_data fills experimentData. A key in a sample has to follow the record's
  // own key and cannot be derived from the member's name.
  ExpectRoundTrip<ExperimentConfig>(R"({"in_experiment":true,"is_target":true,"exp_data":{"a":"1"}})", "experiment");
  // The reward is an object in aboutSettings and null in factsSettings, so both forms are
  // exercised.
  ExpectRoundTrip<ExtendedProfileConfig>(R"({"aboutSettings":{"isEnabled":true,"tones":[{"type":5,"text":"epic"}],
      "constitutions":[{"type":3,"text":"athletic"}],"maxCharSize":300,"attemptsAmount":2,"maxAttemptsAmount":5,
      "nextGenerationTs":1700000000,"reward":{"count":10,"id":1}},
      "factsSettings":{"isEnabled":true,"reward":null,"facts":[{"factId":1,"factText":"f","exampleText":"e"}],"slotsAmount":3}})",
                                         "extended profile");
  ExpectRoundTrip<FollowersConfig>(R"({"subscriptionDataPackSize":50})", "followers");
  ExpectRoundTrip<FreeMentorsConfig>(R"({"isFreeMentor":true,"showPromo":true,"languageList":["en","ru"],
      "activeLanguageList":["en"],"dailyVisitCountMaxValue":7,"dialogCountMaxValue":3,"leagueLevelReachedMaxValue":5,
      "wardRewardCoinsAmount":100})", "free mentors");
  ExpectRoundTrip<WardData>(R"({"dailyVisitCount":1,"dialogCount":2,"leagueLevelReached":3,"isRewardAllowed":true})", "ward");
  ExpectRoundTrip<EntertainersConfig>(R"({"adminRoomMessageRepeatPeriod":60,"isEntertainer":true})", "entertainers");
  ExpectRoundTrip<DatingRoutesProgressBar>(R"({"active":true,"rewards":[{"count":1,"id":1}],"isClearPoints":true,
      "pointsCount":100,"currentPoints":40})", "progress bar");
  // The end time of 4102444800 is above 2147483647, the largest signed 32-bit value, so a member
  // of that type could not hold it.
  ExpectRoundTrip<ForcingOffersConfig>(R"({"end_time":4102444800,"show_delay":600,"last_show":true,
      "offers":[{"sku":"s","product":{"count":100,"id":1},"discount":30}]})", "forcing offers");
  // The sample goes down the whole chain of nested records: the offer data holds the prizes of the
  // days, and each prize holds its own list of rewards.
  ExpectRoundTrip<FreeNoviceBonusConfig>(R"({"need_to_show":true,"push_time":1700000000,"offer_data":{"title_key":"t",
      "description_key":"d","current_day":2,"prizes":[{"view_type":"big","day":1,"rewards":[{"product_type":1,
      "quantity":50,"image_url":"i","additional_image_url":"a","duration":0}]}]}})", "novice bonus");
  ExpectRoundTrip<FreeNoviceCoinsConfig>(R"({"need_to_show":true,"current_day_coins":30,"push_time":5})", "novice coins");
  ExpectRoundTrip<FruitRouletteConfig>(R"({"betInfoList":[{"betAmount":100}],"slotInfoList":[{"multiply":5,"id":1,
      "fruitId":3}],"faqList":["a"],"timers":{"spin":5,"bet":30,"result":3},"jackpotGrandMinValue":10000,
      "isShowNotifications":true,"isShowJackpotNotifications":true,"isJackpotEnabled":true})", "fruit roulette");
  // The end value 5000000000 exceeds 4294967295, the largest unsigned 32-bit value. Narrowing the
  // member to 32 bits would change the number on the way through, while the begin value of 1 would
  // not reveal it.
  ExpectRoundTrip<FruitRouletteJackpot>(R"({"animationBeginValue":1,"animationEndValue":5000000000,"type":2})", "jackpot");
}

TEST(SmallModuleRecords, MissingKeysAndOperations) {
  // A missing key is no error and leaves the member at its default. With is_target alone in the
  // text, inExperiment is false and the experiment map is empty.
  const auto experiment = Read<ExperimentConfig>(R"({"is_target":true})");
  EXPECT_FALSE(experiment.inExperiment);
  EXPECT_TRUE(experiment.experimentData.empty());

  auto bonus = Read<FreeNoviceBonusConfig>(R"({"need_to_show":true})");
  // Without offer_data this member stays empty, so code that shows the days has to test it before
  // reaching into it. needToShow being true does not promise that there are any offers.
  EXPECT_FALSE(bonus.freeNoviceBonusOffersData) << "no days to show";
  // The flag can be cleared while there is no offer data, so the setter must not depend on it.
  bonus.SetNeedToShow(false);
  EXPECT_FALSE(bonus.needToShow);

  auto bar = Read<DatingRoutesProgressBar>(R"({"currentPoints":5})");
  // The setter replaces the value and does not add to it: 5 followed by 9 gives 9, not 14.
  bar.SetCurrentPoints(9);
  EXPECT_EQ(bar.currentPoints, 9);

  // ReadError gives a non-empty text when the read fails. The object here looks like a single bet,
  // and it must be refused rather than taken as a list of one.
  EXPECT_FALSE(configtest::ReadError<FruitRouletteConfig>(R"({"betInfoList":{"betAmount":1}})").empty())
      << "an object where a list belongs is an error";
  EXPECT_FALSE(configtest::ReadError<FruitRouletteBet>(R"({"betValue":-1})").empty()) << "no negative bets";
}

}  // namespace
