#pragma once
// The league banner of the procedural home: the player's weekly league (or the clan league) with
// its name, background gradient, points bar or place, countdown and status bar; a press opens the
// league's screen, its reward or the clan search.

#include <functional>
#include <memory>
#include <string>

#include "ui/procedural/AProceduralComponent.h"
#include "ui/procedural/ProceduralComponents.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::Procedural {

class LeagueInfoHelper;
class PImageExWrapper;

class PLeagueWidget : public ATypedProceduralComponent<PLeagueWidgetData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PLeagueWidget)
  static constexpr const char* REWARD_STATUS_BAR_TXT = "LeagueRewardStatusBarTxt";
  static constexpr const char* LEAGUE_REWARD_STATUS_BAR_BG = "LeagueRewardStatusBarBg";
  static constexpr const char* LEAGUE_DEFAULT_STATUS_BAR_BG = "LeagueDefaultStatusBarBg";
  static constexpr const char* FIND_CLUB_STATUS_BAR_BG = "LeagueFindClubStatusBarBg";
  static constexpr const char* PLACE_UP_URL = "static://Icons/PlaceUp.png";
  static constexpr const char* PLACE_DOWN_URL = "static://Icons/PlaceDown.png";
  static constexpr const char* CLAN_POINTS_URL = "static://Icons/ClubPoints.png";
  static constexpr const char* LEAGUE_POINTS_URL = "static://Icons/LeaguePoints.png";
  static constexpr const char* LEAGUE_PRIZE_BG1_URL = "static://Leagues/RewardBg1.png";
  static constexpr const char* LEAGUE_PRIZE_BG2_URL = "static://Leagues/RewardBg2.png";
  static constexpr const char* SEARCH_ICON_URL = "static://Icons/SearchIcon.png";
  static constexpr const char* GIFT_ICON_URL = "static://Icons/GiftSmall.png";
  static constexpr const char* NO_CLUB_URL = "static://Leagues/FindClubIcon.png";

  PLeagueWidget();
  ~PLeagueWidget() override;

  void Reset() override;
  // Shows the current state of the league again.
  void Reinitialize();
  // Runs the press's action, if the state has one.
  void OnBannerPressed();
  // The actions of a banner whose tour's prize waits: the league's reward dialog, or the club
  // league's with its first pending reward; the banner shows its state anew when the dialog hides.
  void ClickActionClaimLeaguePrize();
  void ClickActionClaimClanLeaguePrize();

  // What the banner shows, for its tests and the gallery.
  std::string leagueTag() const;
  std::string leagueName() const;
  std::string statusText() const;
  bool statusShown() const;
  bool progressShown() const;
  std::string pointsText() const;
  float fillAmount() const { return _fill; }
  bool timerShown() const;
  std::string timerText() const;
  bool hasClickAction() const { return static_cast<bool>(_clickAction); }
  // The resolved address a part's picture was last asked from; empty when it shows none.
  std::string ImageUrlOf(const char* part) const;

 protected:
  void CreateWith(const PLeagueWidgetData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  void ReinitializeLeague();
  void ReinitializeClanLeague();
  void ResetStatusView();
  void ShowTextStatus(const std::string& text, const engine::Color* textColor, const engine::Color* background);
  void ShowPrize();
  void ShowStatusIcon(const char* url, float width, float height);
  void LoadCup(const std::string& url);
  PImageExWrapper* ImagePart(const char* part) const;
  void SetPointsFillAmount(float amount);
  void UpdatePoints(double points, int minimum);
  void SetPartShown(const char* part, bool shown) const;
  bool PartShown(const char* part) const;
  engine::Text* TextPart(const char* part) const;

  std::unique_ptr<LeagueInfoHelper> _leagueInfo;
  std::function<void()> _clickAction;
  float _fill = 0;
};

// The small badge on the league banner: a pending reward (the gift), else a league or clan league
// ending within twelve hours (the cup with the countdown), else nothing. It checks again every
// five seconds and when its countdown runs out; a press opens the reward or the league.
class PLeagueStatus : public ATypedProceduralComponent<PLeagueStatusData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PLeagueStatus)
  static constexpr float kRefreshSeconds = 5.0f;

  PLeagueStatus();
  ~PLeagueStatus() override;
  void Reset() override;
  void Reinitialize();
  void OnIconPressed();

  bool giftShown() const;
  bool cupShown() const;
  bool x2Shown() const;
  std::string timerText() const;
  int reinitializations() const { return _reinitializations; }
  // The resolved address a part's picture was last asked from.
  std::string ImageUrlOf(const char* part) const;

 protected:
  void CreateWith(const PLeagueStatusData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  engine::Routine RefreshRoutine();
  bool Shown(const char* part) const;
  PImageExWrapper* ImagePart(const char* part) const;

  std::unique_ptr<LeagueInfoHelper> _leagueInfo;
  engine::RoutineHandle _awaitCoroutine;
  uint64_t _timerEndedRegistration = 0;
  int _reinitializations = 0;
};

}  // namespace Vorl::Procedural
