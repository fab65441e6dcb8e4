#pragma once
// The ad points: the places features advertise from. The strings travel in the options, in push
// events, in requests and in statistics, so they never change.

namespace Vorl {

struct AdPointType {
  // Rewarded videos the player chooses to watch for a reward.
  static constexpr const char* rewardedRoomChat = "room_chat";
  static constexpr const char* rewardedRoomRibbon = "room_ribbon";
  static constexpr const char* rewardedCoinsStore = "coins_store";
  static constexpr const char* rewardedCoinsPopup = "coins_popup";
  static constexpr const char* rewardedMetaSlider = "meta_slider";
  static constexpr const char* rewardedLeagueScreen = "league_screen";
  static constexpr const char* rewardedMetaHintKick = "meta_hint_kick";
  static constexpr const char* rewardedMetaHintWheel = "meta_hint_wheel";
  static constexpr const char* rewardedVorlPassScreen = "vorl_pass_screen";
  // Defined by the server; no screen shows it.
  static constexpr const char* rewardedFreeDailyCoins = "free_daily_coins";
  static constexpr const char* rewardedWheelOfFortune = "wheel_of_fortune";
  static constexpr const char* rewardedMetaHintChance = "meta_hint_chance";
  // Defined by the server; no screen shows it.
  static constexpr const char* rewardedDatingRoutesSkipLeague = "dating_routes_skip_league";

  // Interstitials the system shows on its own initiative.
  static constexpr const char* interstitialReward = "interstitial_reward";
  static constexpr const char* interstitialChangeRoom = "interstitial_change_room";
  static constexpr const char* interstitialTaskReward = "interstitial_task_reward";
  static constexpr const char* interstitialWheelPrize = "interstitial_wheel_prize";
  static constexpr const char* interstitialFirstVisit = "interstitial_first_visit";
  static constexpr const char* interstitialSecondVisit = "interstitial_second_visit";
  static constexpr const char* interstitialFreeDailyCoins = "interstitial_free_daily_coins";
  static constexpr const char* interstitialVorlPassPrizeReceived = "interstitial_vorl_pass_prize_received";
  static constexpr const char* interstitialDatingRoutesAnnieBowVorl = "interstitial_dating_routes_annie_bow_vorl";
  static constexpr const char* interstitialDatingRoutesTaskPhotoShown = "interstitial_dating_routes_task_photo_shown";
  static constexpr const char* interstitialRoundPassed = "interstitial_after_x_room_round";
  static constexpr const char* interstitialProfileViewed = "interstitial_after_x_open_profile";
  static constexpr const char* interstitialChatMessageSent = "interstitial_after_x_chat_message";
  static constexpr const char* interstitialPrivateChatMessageSent = "interstitial_after_x_private_message";
};

}  // namespace Vorl
