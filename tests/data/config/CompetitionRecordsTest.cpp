/*
 * Checks the competition and advert records in two passes. The first sends full JSON samples
 * through the reader and the writer and expects the same values back. The second reads small
 * samples and exercises the methods on the records: filling address templates, finding a contest
 * by id and turning off one-time flags. The address checks depend on a process-wide display size,
 * which is set before them and reset after them.
 */
#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "data/config/AdvertRecords.h"
#include "net/records/CompetitionRecords.h"
#include "engine/device/DeviceInfo.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(CompetitionRecords, RecordsReadAndWriteEveryKey) {
  // Empty lists and nulls are part of the samples on purpose: the writer has to keep "set":[] and
  // "additionalPrizes":null, since leaving either key out would fail the comparison.
  ExpectRoundTrip<LeagueOnboardingConfig>(R"({"isOverrideRewardDialog":true,"leagueId":3,"freeGifts":[1],
      "additionalPrizes":null})", "league onboarding");
  ExpectRoundTrip<MagicBox>(R"({"id":1,"name":"n","description":"d","products":[{"count":5,"productId":1}],"set":[],
      "end_date":10,"price_level":2,"sku":"s","value":30,"type":"t","image":"i","timeout":60,
      "league_pass":{"level":14,"description":"d"}})", "magic box");
  ExpectRoundTrip<HallOfFameConfig>(R"({"isShowTopInLoader":true,"usersTop":[{"shortProfile":null,"points":5,
      "cupsAmount":2}],"tutorial":{"isLeagueShowRequired":true,"isRoomShowRequired":true}})", "hall of fame");
  ExpectRoundTrip<InteractionsTopConfig>(R"({"cooldown_request":30,"count":10})", "interactions top");
  ExpectRoundTrip<ContestConfig>(R"({"contests":[{"id":"c","name":"n"}],"contest_image_url_template":"i",
      "contest_rules_url_template":"r"})", "contests");
  ExpectRoundTrip<ClansConfig>(R"({"cost":100,"max_capacity":30,"min_name_length":3,"max_name_length":20,
      "max_description_length":200,"default_clan_icon_id":1,"icons":[1,2],"icon_template":"c/{id}"})", "clans");
  ExpectRoundTrip<GeoFlagsCachedConfig>(R"({"flags":["DE","FR"],"template":"f/{code}","title":"Spring"})", "geo cache");
  ExpectRoundTrip<AdsConfig>(R"({"novice_timeout":3600,"retargeting":true,"remarketing_magic_box":null,
      "adPointSendingEnabled":true,"appodeal":{"segmentGroup":"g","segmentName":"n"},
      "interstitial":{"intervals":{"roundCount":5,"messengerCount":3,"chatCount":4,"profileCount":6}},"minRam":2048,
      "minApiLevel":24})", "ads");
  ExpectRoundTrip<AdRewardConfig>(R"({"isOnceDoubleRewardForVideo":true})", "ad reward");
}

TEST(CompetitionRecords, AddressesLookupsAndSwitches) {
  // The size is fixed before the resolution name is read, so the expected name and the one put
  // into the addresses come from the same display.
  engine::DeviceInfo::SetDisplaySizeForTests(540, 960);
  const std::string density = Vorl::Utils::Resolution::currentName();
  // Each occurrence of a placeholder is replaced, not just the first: for emblem 7 both {id} parts
  // become 7. A template without placeholders is returned as it is.
  const auto clans = Read<ClansConfig>(R"({"icon_template":"c/{id}/{resolution}/{id}"})");
  EXPECT_EQ(clans.GetClanEmblemUrl(7), "c/7/" + density + "/7");
  EXPECT_EQ(Read<ClansConfig>(R"({"icon_template":"plain"})").GetClanEmblemUrl(7), "plain");
  // Two contests share the id "a" to pin down the lookup order: the first in the list, named A, is
  // the one returned.
  const auto contests = Read<ContestConfig>(R"({"contests":[{"id":"a","name":"A"},{"id":"a","name":"B"}],
      "contest_image_url_template":"{id}-{resolution}","contest_rules_url_template":"rules/{id}"})");
  EXPECT_EQ(contests.GetContestImageUrl("a"), "a-" + density);
  // The rules address comes back as sent, with {id} still in it; only the image address is filled
  // in.
  EXPECT_EQ(contests.GetContestRulesUrl(), "rules/{id}");
  EXPECT_EQ(contests.GetContestById("a")->name, "A");
  // An unknown id gives a null pointer, so callers must check the result before using it.
  EXPECT_EQ(contests.GetContestById("z"), nullptr);
  engine::DeviceInfo::ResetForTests();

  auto onboarding = Read<LeagueOnboardingConfig>(R"({"isOverrideRewardDialog":true})");
  // The setter takes no value: it marks the override as done by turning the flag off.
  onboarding.SetOverrideRewardDialog();
  EXPECT_FALSE(onboarding.isOverrideRewardDialog);
  // Both flags start true so that the check can show that completing the league step leaves the
  // room step pending.
  HallOfFameTutorial tutorial{true, true};
  tutorial.SetLeagueShowComplete();
  EXPECT_FALSE(tutorial.isLeagueShowRequired);
  EXPECT_TRUE(tutorial.isRoomShowRequired);

  auto ads = Read<AdsConfig>(R"({"retargeting":true})");
  // Parts missing from the JSON stay empty pointers, and the box can be supplied later through its
  // setter.
  EXPECT_FALSE(ads.interstitialConfig);
  EXPECT_FALSE(ads.remarketingBox);
  ads.SetRemarketingBox(std::make_shared<MagicBox>());
  EXPECT_TRUE(ads.remarketingBox);
  AdRewardConfig reward{true};
  reward.SetOnceDoubleReward();
  EXPECT_FALSE(reward.isOnceDoubleRewardForVideo);
}

}  // namespace
