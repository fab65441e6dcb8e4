/*
 * Covers the season pass records: one JSON sample of the whole pass config goes through
 * ExpectRoundTrip, and a second test checks cloning, the list of requested users, activation and
 * two fixed enum facts. The checks in the second test are independent of one another.
 */
#include <gtest/gtest.h>

#include "net/records/SeasonPassRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(SeasonPassRecords, RecordsReadAndWriteEveryKey) {
  // Rewards and prizes appear both as objects and as null, so the optional parts of a level are
  // exercised in both forms.
  ExpectRoundTrip<VorlPassConfig>(R"({"seasonInfo":{"name":"S","endTime":4102444800,"seasonId":3,"levelId":4,
        "currentScore":5,"maxScore":10,"lastLevel":50,"premium":true,"hasReward":true,"interfaceImageTemplate":"i/{seasonName}",
        "multigiftCustomImageTemplate":"m","interfaceImage":{"banner":"a","bannerSmall":"b","contestBannerSmall":"c",
        "pattern":"d","promoPopupBig":"e","promoPopupMedium":"f","promoSlide1":"g","promoSlide2":"h","promoSlide3":"i",
        "promoSlide4":"j","lobbyWidgetIcon":"k","fullScreenPromoSlide2":"l"},"seasonCode":"sc","seasonColor":"FF00AA",
        "adsLeftVisibleCount":2,"percentForContest":10,"percentForContestEnabled":true,
        "bestPrizesInfo":{"prizeList":[{"levelId":5,"freeReward":null,"premiumReward":null,"isPremium":true,"itemName":"n"}]}},
      "promoInfo":{"effects":1,"frames":2,"backgrounds":3,"bottles":4,"stickers":5,"coins":6,"boosts":7,"bankCoinsAmount":8},
      "saleInfo":{"isPremiumSaleEnabled":true,"isLevelsSaleEnabled":true},
      "finishInfo":{"popupsPeriods":[{"id":"p","start":1,"finish":2}],"interfaceChangedPeriod":3,"metaTimerBlinkPeriod":4,
        "vorlPassEndIsNearLevelsDialogData":[{"levelId":1,"freeReward":{"status":1,"prizes":null,"isCustomGift":true},
        "premiumReward":null,"isPremium":false}],"isVorlPassPremiumBoughtEver":true},
      "experimentInfo":{"variousGraphics":{"coins":1,"frames":2,"background":3,"VPPoints":4},
        "iteration51":{"promoImprove":true,"fullscreenPopup":true,"albumImprove":true},"isVorlPassLeagueReward":true}})",
                                  "vorl pass");
}

TEST(SeasonPassRecords, Operations) {
  const auto level = Read<VorlPassLevelReward>(R"({"status":2,"isCustomGift":true,"prizes":{"products":[{"count":5,"id":1}]}})");
  // Clone must copy the prizes record and not share its pointer. Clearing the products through the
  // clone leaves the one product of the original; with a shared pointer the next check would see
  // 0.
  const auto clone = level.Clone();
  clone->prizes->products.clear();
  EXPECT_EQ(level.prizes->products.size(), 1u) << "the clone has its own prizes";
  EXPECT_EQ(clone->status, VorlPassRewardStatus::received);
  EXPECT_TRUE(clone->isCustomGift);

  Vorl::RequestVpProfileParams params;
  params.AddNewRequestedUser(5);
  // Duplicates are kept: adding 5 twice gives two entries. A caller that needs unique ids has to
  // check before adding.
  params.AddNewRequestedUser(5);
  EXPECT_EQ(params.alreadyRequestedVpUsers.size(), 2u);
  VorlPassSeasonInfo season;
  season.ActivateVorlPass();
  EXPECT_TRUE(season.premium);
  // Pins a number and a text. A new enumerator that shifts itertion51 away from 6 fails here, and
  // EnumName has to give requestVp exactly as it is spelled in the enum.
  EXPECT_EQ(static_cast<int>(VorlPassDialogsType::itertion51), 6);
  EXPECT_STREQ(Vorl::Records::EnumName(VorlPassDialogsType::requestVp), "requestVp");
}

}  // namespace
