/*
 * Covers the relationship records twice over: sample JSON through the round-trip helper, then the
 * operations that search or change a record in memory. Those operations work on the record's own
 * data, so a change made by id is visible through a later lookup. Unknown ids and empty lists are
 * expected to be harmless.
 */
#include <gtest/gtest.h>

#include "data/config/RelationsConfigRecords.h"
#include "net/records/RelationshipRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(RelationshipRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<RelationshipConfig>(R"({"weddingRings":{"rings":[{"id":1,"title":"Gold","cost":{"count":100,"id":1},
        "lovePoints":10,"bgColor":"#ff0","isOwned":false}],"templateUrl":"r/{id}"},
      "loveHouseInfo":{"faqAnchor":"a","houseImageUrlTemplate":"h","houseMiniImageUrlTemplate":"m",
        "houseLevelImageUrlTemplate":"l","levels":[{"level":1,"pointsGoal":100}]},
      "marriageInfo":{"faqAnchor":"m","state":2,"proposalTimeout":60,"proposalCooldown":30,"weddingAvailable":true},
      "flirtationInfo":{"faqAnchor":"f","isMiniWidgetInProfile":true,"roomAnimationInterval":5},"faqUrl":"https://faq"})",
                                      "relationship");
  ExpectRoundTrip<RelationshipProfileData>(R"({"relationshipUsersCount":2,"loveHouse":{"partners":[],"publicRing":1,
      "lovePoints":5,"equippedRings":[1],"coupleTime":100,"currentLevel":2},
      "flirtation":{"canAdmire":true,"price":10,"duration":60,"admirer":null},"weddingState":3})", "profile block");
  ExpectRoundTrip<RelationsConfig>(R"({"newCourtshipsAmount":1,"isRewardAvailable":true,"isShowLobbyButton":true,
      "isRelationsDisabled":false,"vorlesToUnlockAmount":10,"isOnboardingEnabled":true,"isAdvancedProgressEnabled":true,
      "mutualVorlAnimationHintMaxShownAmount":3,"courtshipsProgress":[],"isPairSettingEnabled":true,
      "isExtendedRewardsEnabled":true,"flirtRewardLevel":2,"weddingRewardLevel":5,
      "attentionPointsInfo":{"progressStates":[{"id":1,"description":"d"}],"leaguesInfo":[{"leagueId":3,"maxPoints":50}],
        "currentPoints":5,"currentState":1,"maxPoints":50,"endTs":4102444800}})", "dating goals");
}

TEST(RelationshipRecords, WeddingRings) {
  // Rings 2 and 3 both cost 300. The search has to let an equal price replace the earlier find, so
  // it ends on ring 3; a strictly greater comparison would stop at ring 2.
  auto rings = Read<WeddingRingsConfig>(R"({"rings":[{"id":1,"cost":{"count":100}},{"id":2,"cost":{"count":300}},
      {"id":3,"cost":{"count":300}}]})");
  ASSERT_NE(rings.GetBestRing(), nullptr);
  EXPECT_EQ(rings.GetBestRing()->id, 3) << "the last of the dearest";
  // No ring has id 9, so the call must change nothing, which the loop confirms for each ring.
  rings.SetRingOwn(9, true);
  for (const auto& ring : rings.rings) EXPECT_FALSE(ring.isOwned);
  rings.SetRingOwn(2, true);
  EXPECT_TRUE(rings.GetRingById(2)->isOwned);
  // An unknown id gives null, so callers must check the result before using it.
  EXPECT_EQ(rings.GetRingById(9), nullptr);
  // With no rings there is no best one, and the answer is null again.
  EXPECT_EQ(WeddingRingsConfig{}.GetBestRing(), nullptr);

  MarriageInfo marriage;
  marriage.SetWeddingAvailable();
  // Setting the state must leave the availability set just before it untouched; the two are
  // independent.
  marriage.SetWeddingState(4);
  EXPECT_TRUE(marriage.weddingAvailable);
  EXPECT_EQ(marriage.state, 4);

  RelationshipProfileData block;
  // The two parts are replaced separately. A null part stays null and no empty flirtation block is
  // made up for it.
  block.UpdateRelationshipData(std::make_shared<LoveHouseConfig>(), nullptr);
  EXPECT_TRUE(block.loveHouse);
  EXPECT_FALSE(block.flirtation);
}

}  // namespace
