#pragma once
// The names of the start-up popups. They are matched against the server's list of popups to show,
// key the popups controller's show actions and travel as the popup statistics' "popup" value, so
// they are wire values and keep their mixed styles exactly.

namespace Vorl::UI {

struct PopupType {
  static constexpr const char* league = "league";
  static constexpr const char* clanLeague = "clan_league";
  static constexpr const char* vip = "vip";
  static constexpr const char* vorles = "vorles";
  static constexpr const char* rateUs = "rate_us";
  static constexpr const char* albumsPromo = "album_may2";
  static constexpr const char* messageStickersPromo = "message_stickers_promo";
  static constexpr const char* vorlPassPromo = "vorl_pass_promo";
  static constexpr const char* vorlPassSeasonFinished = "vorl_pass_season_finished";
  static constexpr const char* newLeagueLevelsUnlocked = "NewLeagueLevelsUnlockedDialog";
  static constexpr const char* weddingAvailableDialog = "WeddingAvailableDialog";
  static constexpr const char* flirtationAvailableDialog = "FlirtationAvailableDialog";
  static constexpr const char* phoneNumberDialog = "phoneNumberDialog";
  static constexpr const char* emailDialog = "emailDialog";
  static constexpr const char* accountLossWarningDialog = "AccountLossWarningDialog";
  static constexpr const char* bottleRoomIntroDialog = "BottleRoomIntroDialog";
  static constexpr const char* winStreakPreviousTourDialog = "WinStreakPreviousTourDialog";
  static constexpr const char* vipDailyRewardDialog = "SuperVipDailyRewardDialog";
};

}  // namespace Vorl::UI
