// User profile, VIP and poll records.
#include <gtest/gtest.h>

#include "net/records/PollRecords.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/VipRecords.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(ProfileAndVipRecords, RecordsReadAndWriteEveryKey) {
  // The null femaleFilters beside a filled maleFilters makes the round trip cover a list that is
  // missing as well as one that has entries.
  ExpectRoundTrip<UserProfileConfig>(R"({"tooltipDelay":3,"secondsTillProfileUpdate":60,
      "generatedAvatars":{"assumedRace":"asian","maleAvatarUrlTemplate":"m","femaleAvatarUrlTemplate":"f",
        "maleFilters":[{"filter":{"name":"race","locale":"k"},"values":[{"name":"asian","locale":"k_asian"}]}],
        "femaleFilters":null},
      "accountDelete":{"isEnabled":true,"isPreventPopupEnabled":true},
      "tutorialData":{"isNameNeed":true,"isPhotoNeed":false,"isAgeNeed":true},
      "guests":{"anonymous":{"currentId":1,"settings":[{"id":1,"name":"n","isLocked":true}]}},
      "sexChangeData":{"isLocked":false,"isShowWarningDialog":true},
      "settings":[{"id":1,"settingGroups":[{"id":2,"title":"t","hint":"h","options":[{"id":21,"type":1,"name":"n",
        "value":"true"}]}]}],"emoticons":{"isEnabled":true},
      "frames":{"animationFix":{"isEnabled":true,"special":1,"specialStartCooldown":2,"startFrameId":3}}})", "user profile");
  ExpectRoundTrip<UserPresenceConfig>(R"({"onlineCheckDuration":10,"allowedOnlineCheckScreens":["Lobby"]})", "presence");
  // The album list mixes -5 and 7, so its element type has to be signed.
  ExpectRoundTrip<UserInfo>(R"({"created":1700000000,"exceptVkAlbumIds":[-5,7]})", "user");
  ExpectRoundTrip<SuperVipSaleConfig>(R"({"startTime":1,"finishTime":2})", "super-VIP sale");
  // vipTrialStartDesignType is -1 here while vipSubscriptionDesignType is 1, so the first of them
  // must survive as a negative number.
  ExpectRoundTrip<VipSubscriptionConfig>(R"({"subscriptionBenefits":[1,2],"isTrialAvailable":true,
      "isNeedShowPromoDialog":true,"trialDeclinePopup":{"title":"t","description":"d"},"trialPeriod":3,
      "isAfterTrialMonthly":true,"isShowTrialPopupInsteadOfScreen":true,"vipTrialStartDesignType":-1,
      "vipSubscriptionDesignType":1,"adminMessageTexts":["a"]})", "VIP subscription");
  // The benefit fills nonPrizeReward and leaves prizeReward null, and both gradients inside it are
  // null too, so nulls are covered at two depths of the nesting.
  ExpectRoundTrip<VipSystemConfig>(R"({"currentLevel":2,"finishTime":3,"currentVipPoints":4,"pointsCurrentLevelGoal":5,
      "isShowPromoMsg":true,"levels":[{"levelId":1,"levelColors":{"benefitsInfoColorCode":"a","levelInfoColorCode":"b"},
        "benefits":[{"type":35,"isActive":true,"reward":{"prizeReward":null,"nonPrizeReward":{"nameColorGradient":null,
        "messageColorGradient":null,"multiplier":2,"description":"d","id":"x","badgeType":20}}}]}],
      "isShowHint":true,"isNewLevelHintEnabled":true,"isExtendedUi":true,"saleFinishTimestamp":6})", "VIP system");
  ExpectRoundTrip<VoteConfig>(R"({"votingList":[{"id":1,"title":"t","description":"d","answers":[{"id":"a","type":"text",
      "text":"x","placeholder":"p"}],"rewards":[],"canClose":true,"sendButtonText":"s","declineButtonText":"n",
      "hintText":"h"}]})", "polls");
  ExpectRoundTrip<RequestVorlPassConfig>(R"({"canGiftVorlPass":true,"minLastOutboxMessagesCount":3,
      "startTimeForMessageCounting":4})", "pass request");
  ExpectRoundTrip<RedesignConfig>(R"({"isCarromMainScene":true})", "redesign");
}

TEST(ProfileAndVipRecords, GeneratedAvatarsAndTutorial) {
  // Each failing row lacks something the check needs: the whole block, the male template, the
  // female filter list, or entries in the male list. A list that is absent and one that is present
  // but empty both count as missing. The complete row passes with a single blank {} per list, so
  // the check looks at whether entries exist and not at what they hold.
  const struct {
    const char* name;
    const char* json;
    bool enabled;
  } rows[] = {
      {"no block", "{}", false},
      {"female template only", R"({"generatedAvatars":{"femaleAvatarUrlTemplate":"f","maleFilters":[{}],"femaleFilters":[{}]}})",
       false},
      {"no female filters", R"({"generatedAvatars":{"maleAvatarUrlTemplate":"m","femaleAvatarUrlTemplate":"f",
          "maleFilters":[{}]}})", false},
      {"empty male filters", R"({"generatedAvatars":{"maleAvatarUrlTemplate":"m","femaleAvatarUrlTemplate":"f",
          "maleFilters":[],"femaleFilters":[{}]}})", false},
      {"complete", R"({"generatedAvatars":{"maleAvatarUrlTemplate":"m","femaleAvatarUrlTemplate":"f",
          "maleFilters":[{}],"femaleFilters":[{}]}})", true},
  };
  for (const auto& row : rows) EXPECT_EQ(Read<UserProfileConfig>(row.json).IsGeneratedAvatarsEnabled(), row.enabled) << row.name;

  UserProfileConfig sample;
  // The block is held by pointer and has to be created before FakeFill can be called on it.
  sample.generatedAvatars = std::make_shared<GeneratedAvatarsConfig>();
  sample.generatedAvatars->FakeFill();
  // The sample data must meet the same conditions as the complete row above: both templates and a
  // non-empty filter list for each sex.
  EXPECT_TRUE(sample.IsGeneratedAvatarsEnabled());
  // Using at() makes a shorter sample throw, which fails the test instead of reading past the end.
  // FakeFill therefore has to supply at least one male filter with at least three values, the
  // third of them carrying this locale key.
  EXPECT_EQ(sample.generatedAvatars->maleFilters->at(0).values.at(2).localeKey, "ostrel_gen_avatar_race_asian");

  // All three steps start as needed, so this initialiser does not depend on the order of the
  // fields.
  UserInfoTutorialData tutorial{true, true, true};
  tutorial.SetCompleteName();
  tutorial.SetCompleteAge();
  // Name and age are done and only the photo is left: a single open step is enough to keep the
  // tutorial active.
  EXPECT_TRUE(tutorial.isActive());
  tutorial.SetCompletePhoto();
  EXPECT_FALSE(tutorial.isActive());
}

TEST(ProfileAndVipRecords, VipOperations) {
  // The starting record holds a level and a hint flag, neither of which is in the short update
  // below. Their survival is what tells a merge from a replacement.
  auto system = Read<VipSystemConfig>(R"({"currentLevel":1,"levels":[{"levelId":1}],"isShowHint":true})");
  // The short record carries only the progress values. UpdateInfo copies them over the full
  // record, so currentLevel goes from 1 to 3 and the goal from 0 keys given to 20.
  system.UpdateInfo(Read<VipSystemConfigShort>(R"({"currentLevel":3,"finishTime":9,"currentVipPoints":10,
      "pointsCurrentLevelGoal":20,"isShowPromoMsg":true})"));
  EXPECT_EQ(system.currentLevel, 3u);
  EXPECT_EQ(system.pointsCurrentLevelGoal, 20u);
  EXPECT_EQ(system.levels.size(), 1u) << "levels stay";
  EXPECT_TRUE(system.isShowHint);
  // The flag is turned into a fixed word for statistics. Both spellings are pinned, and a record
  // without the key reports the trial as not available.
  EXPECT_EQ(Read<VipSubscriptionConfig>(R"({"isTrialAvailable":true})").GetTrialStatValue(), "isTrialAvailable");
  EXPECT_EQ(Read<VipSubscriptionConfig>("{}").GetTrialStatValue(), "isTrialNotAvailable");
}

}  // namespace
