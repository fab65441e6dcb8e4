/*
 * Keeps the VIP data as plain structs, each followed by a macro line that lists its mapped
 * members; VORL_FIELD_AS gives the key text where it differs from the member name. VipSystemConfig
 * is the deepest tree: it extends the short status record with levels, a level holds benefits, and
 * a benefit may point to a reward with a prize part and a non-prize part. New status goes into it
 * through UpdateInfo, which leaves that tree alone. The shared_ptr members start null, so readers
 * must test them.
 */
#pragma once
// The VIP records: the super-VIP block of the options, the super-VIP sale window, the VIP
// subscription, and the VIP levels system with the player's VIP status and the benefits of a level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProfileSubRecords.h"
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// Super-VIP rewards for a range of leagues.
struct RewardsVariant {
  std::shared_ptr<PrizesBasic> rewards;
  int32_t minLeague = 0;
  int32_t maxLeague = 0;
};
VORL_RECORD(RewardsVariant, VORL_FIELD(rewards), VORL_FIELD_AS(minLeague, "min_league"),
            VORL_FIELD_AS(maxLeague, "max_league"))

struct SuperVipConfig {
  // "svip" and "svip_coins" are read.
  std::string experimentType;
  std::shared_ptr<PrizesBasic> rewards;
  std::vector<RewardsVariant> rewardsVariants;
  // A daily reward is due.
  bool reward = false;
  std::string helpUrl;
  bool showTrial = false;
  int32_t successPercent = 0;
};
// Multi-word members get snake_case keys here, while the VIP system records below mostly keep the
// member name, so choose the key of a new field with care.
VORL_RECORD(SuperVipConfig, VORL_FIELD_AS(experimentType, "experiment_type"), VORL_FIELD(rewards),
            VORL_FIELD_AS(rewardsVariants, "rewards_variants"), VORL_FIELD(reward), VORL_FIELD_AS(helpUrl, "help_url"),
            VORL_FIELD_AS(showTrial, "show_trial"), VORL_FIELD_AS(successPercent, "success_percent"))

// The player's VIP status.
struct VipSystemConfigShort {
  uint32_t currentLevel = 0;
  uint64_t finishTime = 0;
  uint64_t currentVipPoints = 0;
  // Starts at 0, so progress computed as currentVipPoints divided by this goal must handle 0
  // first.
  uint64_t pointsCurrentLevelGoal = 0;
  bool isShowPromoMsg = false;

  // The five status members; on the module record the levels and flags stay.
  void UpdateInfo(const VipSystemConfigShort& data) {
    // Each value is overwritten without a test, so a default 0 in data replaces a real one. A
    // member added to this struct needs a line here, or updates leave it stale. Example: a module
    // record at level 2 with three entries in levels, updated with currentLevel 3, ends at 3 and
    // keeps the three entries.
    currentLevel = data.currentLevel;
    finishTime = data.finishTime;
    currentVipPoints = data.currentVipPoints;
    pointsCurrentLevelGoal = data.pointsCurrentLevelGoal;
    isShowPromoMsg = data.isShowPromoMsg;
  }
};
VORL_RECORD(VipSystemConfigShort, VORL_FIELD(currentLevel), VORL_FIELD(finishTime), VORL_FIELD(currentVipPoints),
            VORL_FIELD(pointsCurrentLevelGoal), VORL_FIELD(isShowPromoMsg))

// Module "super_vip_sale".
struct SuperVipSaleConfig {
  // Both ends are unsigned, so compare before subtracting: an end time already past would wrap to
  // a huge remaining time.
  uint64_t startTime = 0;
  uint64_t finishTime = 0;
};
VORL_RECORD(SuperVipSaleConfig, VORL_FIELD(startTime), VORL_FIELD(finishTime))

enum class VipTrialDialogContentKeys { superVip = -1, vipSubscription = 0, vipSubscriptionType2 = 1, vipSubscriptionType3 = 2 };
// Enumerators are listed by name, so a new one belongs here too. superVip is -1, which rules out
// using the value directly as an array index.
VORL_ENUM_NAMES(VipTrialDialogContentKeys, superVip, vipSubscription, vipSubscriptionType2, vipSubscriptionType3)

enum class VipRedesignType { vipSubscription = 0, redesign = 1 };
VORL_ENUM_NAMES(VipRedesignType, vipSubscription, redesign)

struct VipSubscriptionTrialConfig {
  std::string title;
  std::string description;
};
VORL_RECORD(VipSubscriptionTrialConfig, VORL_FIELD(title), VORL_FIELD(description))

// Module "vip_subscription".
struct VipSubscriptionConfig {
  // Benefit ids.
  std::vector<int32_t> subscriptionBenefits;
  bool isTrialAvailable = false;
  bool isNeedShowPromoDialog = false;
  std::shared_ptr<VipSubscriptionTrialConfig> trialDeclinePopup;
  int32_t trialPeriod = 0;
  bool isAfterTrialMonthly = false;
  bool isShowTrialPopupInsteadOfScreen = false;
  VipTrialDialogContentKeys vipTrialStartDesignType = VipTrialDialogContentKeys::vipSubscription;
  VipRedesignType vipSubscriptionDesignType = VipRedesignType::vipSubscription;
  std::vector<std::string> adminMessageTexts;

  // The value the statistics of the VIP screen and promo dialog carry.
  std::string GetTrialStatValue() const { return isTrialAvailable ? "isTrialAvailable" : "isTrialNotAvailable"; }
};
VORL_RECORD(VipSubscriptionConfig, VORL_FIELD(subscriptionBenefits), VORL_FIELD(isTrialAvailable),
            VORL_FIELD(isNeedShowPromoDialog), VORL_FIELD(trialDeclinePopup), VORL_FIELD(trialPeriod),
            VORL_FIELD(isAfterTrialMonthly), VORL_FIELD(isShowTrialPopupInsteadOfScreen),
            VORL_FIELD(vipTrialStartDesignType), VORL_FIELD(vipSubscriptionDesignType), VORL_FIELD(adminMessageTexts))

struct VipNonPrizeReward {
  std::shared_ptr<ColorGradient> nameColorGradient;
  std::shared_ptr<ColorGradient> messageColorGradient;
  // Starts at 0, not 1, so multiplying by an unfilled value gives 0.
  int32_t multiplier = 0;
  std::string description;
  std::string id;
  BadgeType badgeType = BadgeType::vip0;
};
VORL_RECORD(VipNonPrizeReward, VORL_FIELD(nameColorGradient), VORL_FIELD(messageColorGradient), VORL_FIELD(multiplier),
            VORL_FIELD(description), VORL_FIELD(id), VORL_FIELD(badgeType))

struct VipSystemReward {
  // The two pointers are independent: either, both or neither may be set, so test each one.
  std::shared_ptr<PrizesBasic> prizeReward;
  std::shared_ptr<VipNonPrizeReward> nonPrizeReward;
};
VORL_RECORD(VipSystemReward, VORL_FIELD(prizeReward), VORL_FIELD(nonPrizeReward))

// What a VIP level grants (modules "vip_system" and "user_benefits").
struct VipBenefit {
  BenefitType type = BenefitType::none;
  bool isActive = false;
  std::shared_ptr<VipSystemReward> reward;
};
VORL_RECORD(VipBenefit, VORL_FIELD(type), VORL_FIELD(isActive), VORL_FIELD(reward))

struct VipSystemLevelColorBlock {
  std::string benefitsInfoColorCode;
  std::string levelInfoColorCode;
};
VORL_RECORD(VipSystemLevelColorBlock, VORL_FIELD(benefitsInfoColorCode), VORL_FIELD(levelInfoColorCode))

struct VipSystemLevel {
  // Signed, while currentLevel is unsigned: a direct comparison converts this id, and -1 would
  // become 4294967295.
  int32_t levelId = 0;
  std::shared_ptr<VipSystemLevelColorBlock> levelColorCodes;
  std::vector<VipBenefit> benefits;
};
VORL_RECORD(VipSystemLevel, VORL_FIELD(levelId), VORL_FIELD_AS(levelColorCodes, "levelColors"), VORL_FIELD(benefits))

// Module "vip_system".
struct VipSystemConfig : VipSystemConfigShort {
  std::vector<VipSystemLevel> levels;
  bool isShowHint = false;
  bool isNewLevelHintEnabled = false;
  bool isExtendedUi = false;
  uint64_t saleFinishTimestamp = 0;

  // UpdateInfo does not touch this flag, so the value set here outlasts a status update.
  void SetNewLevelHintEnabled(bool value) { isNewLevelHintEnabled = value; }
};
VORL_RECORD_DERIVED(VipSystemConfig, VipSystemConfigShort, VORL_FIELD(levels), VORL_FIELD(isShowHint),
                    VORL_FIELD(isNewLevelHintEnabled), VORL_FIELD(isExtendedUi), VORL_FIELD(saleFinishTimestamp))

}  // namespace Vorl::Config
