#pragma once
// The season pass (`VorlPass`): the module with the season's state and presentation, the levels with
// their free and premium rewards, and the parameters the pass dialogs open with.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {
class ProfileReadOnly;
}

namespace Vorl::Config {

enum class VorlPassRewardStatus { locked = 0, available = 1, received = 2 };
VORL_ENUM_NAMES(VorlPassRewardStatus, locked, available, received)

struct VorlPassLevelReward {
  VorlPassRewardStatus status = VorlPassRewardStatus::locked;
  std::shared_ptr<PrizesBasic> prizes;
  bool isCustomGift = false;

  // A new reward with its own copy of the prizes.
  std::shared_ptr<VorlPassLevelReward> Clone() const {
    auto copy = std::make_shared<VorlPassLevelReward>();
    copy->status = status;
    copy->isCustomGift = isCustomGift;
    if (prizes) copy->prizes = std::make_shared<PrizesBasic>(*prizes);
    return copy;
  }
};
VORL_RECORD(VorlPassLevelReward, VORL_FIELD(status), VORL_FIELD(prizes), VORL_FIELD(isCustomGift))

struct VorlPassLevel {
  int32_t levelId = 0;
  std::shared_ptr<VorlPassLevelReward> freeReward;
  std::shared_ptr<VorlPassLevelReward> premiumReward;
};
VORL_RECORD(VorlPassLevel, VORL_FIELD(levelId), VORL_FIELD(freeReward), VORL_FIELD(premiumReward))

struct EndingDialogPrizeData : VorlPassLevel {
  // The prize is on the premium track.
  bool isPremium = false;
};
VORL_RECORD_DERIVED(EndingDialogPrizeData, VorlPassLevel, VORL_FIELD(isPremium))

struct BestPrizesPrizeData : VorlPassLevel {
  bool isPremium = false;
  std::string itemName;
};
VORL_RECORD_DERIVED(BestPrizesPrizeData, VorlPassLevel, VORL_FIELD(isPremium), VORL_FIELD(itemName))

struct BestPrizesInfo {
  std::vector<BestPrizesPrizeData> prizeList;
};
VORL_RECORD(BestPrizesInfo, VORL_FIELD(prizeList))

// Names of the season's pictures.
struct VorlPassInterfaceImage {
  std::string banner;
  std::string bannerSmall;
  std::string contestBannerSmall;
  std::string pattern;
  std::string promoPopupBig;
  std::string promoPopupMedium;
  std::string promoSlide1;
  std::string promoSlide2;
  std::string promoSlide3;
  std::string promoSlide4;
  std::string lobbyWidgetIcon;
  std::string fullScreenPromoSlide2;
};
VORL_RECORD(VorlPassInterfaceImage, VORL_FIELD(banner), VORL_FIELD(bannerSmall), VORL_FIELD(contestBannerSmall),
            VORL_FIELD(pattern), VORL_FIELD(promoPopupBig), VORL_FIELD(promoPopupMedium), VORL_FIELD(promoSlide1),
            VORL_FIELD(promoSlide2), VORL_FIELD(promoSlide3), VORL_FIELD(promoSlide4), VORL_FIELD(lobbyWidgetIcon),
            VORL_FIELD(fullScreenPromoSlide2))

struct VorlPassSeasonInfo {
  std::string name;
  uint64_t endTime = 0;
  int32_t seasonId = 0;
  // The track is finished when the level is at least `lastLevel`.
  int32_t levelId = 0;
  int32_t currentScore = 0;
  int32_t maxScore = 0;
  int32_t lastLevel = 0;
  bool premium = false;
  bool hasReward = false;
  // "{seasonName}" stands for `seasonCode`.
  std::string interfaceImageTemplate;
  std::string multigiftCustomImageTemplate;
  std::shared_ptr<VorlPassInterfaceImage> interfaceImage;
  std::string seasonCode;
  // Hexadecimal RGB without "#".
  std::string seasonColor;
  int32_t adsLeftVisibleCount = 0;
  int32_t percentForContest = 0;
  bool percentForContestEnabled = false;
  std::shared_ptr<BestPrizesInfo> bestPrizesInfo;

  void ActivateVorlPass() { premium = true; }
};
VORL_RECORD(VorlPassSeasonInfo, VORL_FIELD(name), VORL_FIELD(endTime), VORL_FIELD(seasonId), VORL_FIELD(levelId),
            VORL_FIELD(currentScore), VORL_FIELD(maxScore), VORL_FIELD(lastLevel), VORL_FIELD(premium), VORL_FIELD(hasReward),
            VORL_FIELD(interfaceImageTemplate), VORL_FIELD(multigiftCustomImageTemplate), VORL_FIELD(interfaceImage),
            VORL_FIELD(seasonCode), VORL_FIELD(seasonColor), VORL_FIELD(adsLeftVisibleCount), VORL_FIELD(percentForContest),
            VORL_FIELD(percentForContestEnabled), VORL_FIELD(bestPrizesInfo))

// The counts the pass promotion advertises.
struct VorlPassPromoInfo {
  int32_t effects = 0;
  int32_t frames = 0;
  int32_t backgrounds = 0;
  int32_t bottles = 0;
  int32_t stickers = 0;
  int32_t coins = 0;
  int32_t boosts = 0;
  int32_t bankCoinsAmount = 0;
};
VORL_RECORD(VorlPassPromoInfo, VORL_FIELD(effects), VORL_FIELD(frames), VORL_FIELD(backgrounds), VORL_FIELD(bottles),
            VORL_FIELD(stickers), VORL_FIELD(coins), VORL_FIELD(boosts), VORL_FIELD(bankCoinsAmount))

struct VorlPassSaleInfo {
  bool isPremiumSaleEnabled = false;
  bool isLevelsSaleEnabled = false;
};
VORL_RECORD(VorlPassSaleInfo, VORL_FIELD(isPremiumSaleEnabled), VORL_FIELD(isLevelsSaleEnabled))

struct VorlPassEndingDialogsPeriods {
  // Which popup.
  std::string id;
  uint64_t start = 0;
  uint64_t finish = 0;
};
VORL_RECORD(VorlPassEndingDialogsPeriods, VORL_FIELD(id), VORL_FIELD(start), VORL_FIELD(finish))

// The end of the season; periods are spans compared with the time left until the end.
struct VorlPassFinishInfo {
  std::vector<VorlPassEndingDialogsPeriods> popupsPeriods;
  uint64_t interfaceChangedPeriod = 0;
  uint64_t metaTimerBlinkPeriod = 0;
  std::vector<EndingDialogPrizeData> vorlPassEndIsNearLevelsDialogData;
  bool isVorlPassPremiumBoughtEver = false;
};
VORL_RECORD(VorlPassFinishInfo, VORL_FIELD(popupsPeriods), VORL_FIELD(interfaceChangedPeriod),
            VORL_FIELD(metaTimerBlinkPeriod), VORL_FIELD(vorlPassEndIsNearLevelsDialogData),
            VORL_FIELD(isVorlPassPremiumBoughtEver))

struct VorlPassIteration51Exp {
  bool promoImprove = false;
  bool fullscreenPopup = false;
  bool albumImprove = false;
};
VORL_RECORD(VorlPassIteration51Exp, VORL_FIELD(promoImprove), VORL_FIELD(fullscreenPopup), VORL_FIELD(albumImprove))

// Variant numbers of the experiment's graphics.
struct VorlPassVariousGraphicsExp {
  int32_t coins = 0;
  int32_t frames = 0;
  int32_t background = 0;
  int32_t vpPoints = 0;
};
VORL_RECORD(VorlPassVariousGraphicsExp, VORL_FIELD(coins), VORL_FIELD(frames), VORL_FIELD(background),
            VORL_FIELD_AS(vpPoints, "VPPoints"))

struct VorlPassExperimentsInfo {
  std::shared_ptr<VorlPassVariousGraphicsExp> variousGraphics;
  std::shared_ptr<VorlPassIteration51Exp> iteration51;
  bool isVorlPassLeagueReward = false;
};
VORL_RECORD(VorlPassExperimentsInfo, VORL_FIELD(variousGraphics), VORL_FIELD(iteration51), VORL_FIELD(isVorlPassLeagueReward))

// Module "vorl_pass".
struct VorlPassConfig {
  std::shared_ptr<VorlPassSeasonInfo> seasonInfo;
  std::shared_ptr<VorlPassPromoInfo> promoInfo;
  std::shared_ptr<VorlPassSaleInfo> saleInfo;
  std::shared_ptr<VorlPassFinishInfo> finishInfo;
  std::shared_ptr<VorlPassExperimentsInfo> experimentInfo;
};
VORL_RECORD(VorlPassConfig, VORL_FIELD(seasonInfo), VORL_FIELD(promoInfo), VORL_FIELD(saleInfo), VORL_FIELD(finishInfo),
            VORL_FIELD(experimentInfo))

// No values 3 and 4; the spelling of 6 is the system's own.
enum class VorlPassDialogsType { standard = 0, albumScreen = 1, contestReward = 2, requestVp = 5, itertion51 = 6 };
VORL_ENUM_NAMES(VorlPassDialogsType, standard, albumScreen, contestReward, requestVp, itertion51)

// The parameters the pass dialogs open with; made empty and filled by the opener.
struct VorlPassDialogsOpenParameters {
  VorlPassDialogsType type = VorlPassDialogsType::standard;
  // The player who would receive a given pass; none for one's own.
  std::shared_ptr<ProfileReadOnly> vpReceiver;
};

}  // namespace Vorl::Config
