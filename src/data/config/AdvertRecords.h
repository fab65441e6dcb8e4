#pragma once
// The adverts module (device limits, the new-player pause, retargeting, the remarketing magic box,
// reporting of advert points, the ad network's segment, interstitial intervals) and the advert
// reward module.

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/CompetitionRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// The ad network's segment the player belongs to.
struct AppodealConfig {
  std::string segmentGroup;
  std::string segmentName;
};
VORL_RECORD(AppodealConfig, VORL_FIELD(segmentGroup), VORL_FIELD(segmentName))

// How many rounds, messenger, chat and profile openings lead to the next interstitial advert.
struct Intervals {
  uint32_t roundCount = 0;
  uint32_t messengerCount = 0;
  uint32_t chatCount = 0;
  uint32_t profileCount = 0;
};
VORL_RECORD(Intervals, VORL_FIELD(roundCount), VORL_FIELD(messengerCount), VORL_FIELD(chatCount), VORL_FIELD(profileCount))

struct InterstitialConfig {
  std::shared_ptr<Intervals> intervals;
};
VORL_RECORD(InterstitialConfig, VORL_FIELD(intervals))

// Module "ads".
struct AdsConfig {
  // Seconds after the account's creation during which the new players' advert points are off.
  uint64_t noviceTimeout = 0;
  bool retargeting = false;
  std::shared_ptr<MagicBox> remarketingBox;
  // Every shown advert point is reported to the server.
  bool adPointSendingEnabled = false;
  std::shared_ptr<AppodealConfig> appodeal;
  std::shared_ptr<InterstitialConfig> interstitialConfig;
  // Adverts stay off on devices with less memory (MB) and below this OS API level.
  int32_t minRam = 0;
  int32_t minApiLevel = 0;

  void SetRemarketingBox(std::shared_ptr<MagicBox> box) { remarketingBox = std::move(box); }
};
VORL_RECORD(AdsConfig, VORL_FIELD_AS(noviceTimeout, "novice_timeout"), VORL_FIELD(retargeting),
            VORL_FIELD_AS(remarketingBox, "remarketing_magic_box"), VORL_FIELD(adPointSendingEnabled), VORL_FIELD(appodeal),
            VORL_FIELD_AS(interstitialConfig, "interstitial"), VORL_FIELD(minRam), VORL_FIELD(minApiLevel))

// Module "ad_reward".
struct AdRewardConfig {
  // The next rewarded video doubles its reward once.
  bool isOnceDoubleRewardForVideo = false;

  void SetOnceDoubleReward() { isOnceDoubleRewardForVideo = false; }
};
VORL_RECORD(AdRewardConfig, VORL_FIELD(isOnceDoubleRewardForVideo))

}  // namespace Vorl::Config
