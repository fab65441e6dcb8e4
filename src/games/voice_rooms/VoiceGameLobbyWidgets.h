#pragma once
// The cards at the head of the voice-game lobby's Explore tab: the league card and the club card,
// each with its competition's cup, title, status, countdown and x2 mark, and the rating card that
// turns through the current winners of the rating tops. A press opens the competition, collects
// a finished period's reward or opens the ratings.

#include <functional>
#include <string>
#include <vector>

#include "core/utils/text/DateTime.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Gradient.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class Graphic;
class Image;
class SceneObject;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl {

class IRatingTopWinners;
namespace UI {
class VoiceGameRatingLobbyTopLineView;
}

// One entry of a card's status table; the first entry of the wanted status is used.
struct VoiceGameRewardWidgetStatusInfo {
  VoiceGameRewardWidgetStatus status = VoiceGameRewardWidgetStatus::Default;
  std::string key;
  std::string defaultLocale;
  engine::Color color = engine::Color::white();
  bool isDisabled = false;
  bool isStatusPanelActive = false;
};

// A card with a title ("_titleText"), a countdown ("_timer") and a press (the root's button).
class VoiceGameTimerWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  enum class WidgetType { League = 0, ClubLeague = 1, Ratings = 2 };
  int _type = 0;  // a WidgetType, set on the template
  WidgetType type() const { return static_cast<WidgetType>(_type); }

  // Forgets the press action.
  virtual void Clear() { _onPressed = nullptr; }
  void Initialize(std::function<void()> onPressed, const std::string& title, Utils::DateTime endTime);
  // The countdown hidden.
  void Initialize(std::function<void()> onPressed, const std::string& title);
  void OnPressed();
  std::string title() const;
  bool isTimerShown() const;

 protected:
  void OnCreated() override;
  void BindTimerParts();
  void ShowTimer(bool show);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerBase, _timer);
  engine::Button* _button = nullptr;
  std::function<void()> _onPressed;
};

// Adds the cup from the net ("_remoteIcon"), the status line on its back ("_statusText",
// "_statusBackImage"), the status table and the x2 mark ("_x2Icon").
class VoiceGameTimerRewardWidget : public VoiceGameTimerWidget {
 public:
  virtual bool isX2Active() const { return _isX2Active; }
  virtual void SetIsX2Active(bool value);
  virtual void Initialize(VoiceGameRewardWidgetStatus status, const std::string& iconUrl, std::function<void()> onPressed,
                          const std::string& title, Utils::DateTime endTime);
  virtual void InitializeResultState(const std::string& iconUrl, std::function<void()> onPressed, const std::string& title);
  // The first table entry of `status`; a table without one leaves the look as it is.
  void SetStatus(VoiceGameRewardWidgetStatus status);
  virtual void SetStatusStyle(const VoiceGameRewardWidgetStatusInfo& statusInfo);

  VoiceGameRewardWidgetStatus status() const { return _status; }
  std::string statusText() const;
  const std::string& iconUrl() const { return _iconUrl; }
  std::vector<VoiceGameRewardWidgetStatusInfo> _statusInfos;

 protected:
  void OnCreated() override;
  void LoadIcon(const std::string& url);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _statusBackImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _statusText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remoteIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _x2Icon);
  bool _isX2Active = false;
  std::string _iconUrl;
  VoiceGameRewardWidgetStatus _status = VoiceGameRewardWidgetStatus::Default;
};

// Adds the disabled look: the background ("_backgroundImage") in the disabled colour and
// gradient, and the graphics under "_disabledMaterialElements" greyed, for a disabled status.
class VoiceGameTimerRewardDisableWidget : public VoiceGameTimerRewardWidget {
 public:
  void SetStatusStyle(const VoiceGameRewardWidgetStatusInfo& statusInfo) override;
  bool isDisabledLook() const { return _disabledLook; }

 protected:
  void OnCreated() override;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _backgroundImage);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _disabledMaterialElementsRoot, "_disabledMaterialElements");
  std::vector<engine::Graphic*> _disabledMaterialElements;
  std::vector<engine::Color> _elementDefaultColors;
  engine::Color _disabledMaterialColor{0.55f, 0.55f, 0.58f, 1.0f};
  engine::Color _disabledColor{0.35f, 0.33f, 0.4f, 1.0f};
  engine::Color _defaultColor = engine::Color::white();
  engine::Gradient _disabledGradient;
  engine::Gradient _defaultGradient;
  engine::UiGradient* _targetGradient = nullptr;
  bool _disabledLook = false;
};

// The league's card: a press opens the leagues; in the result state it collects the rewards.
class VoiceGameLobbyLeagueWidget : public VoiceGameTimerRewardWidget {
 public:
  static constexpr const char* PLACE_STAT = "voice_game_lobby_screen";
  using VoiceGameTimerRewardWidget::Initialize;
  void Initialize(VoiceGameRewardWidgetStatus status, const std::string& iconUrl, const std::string& title, Utils::DateTime endTime);
  void InitializeResultsState(const std::string& iconUrl, const std::string& title);
  void OnPressedHandler();
  void CheckLeaguesReward();
};

// The clan league's card; without a cup ("_clanSearchImage") it invites to a clan search.
// A press opens the clan (or the clan search outside one); in the result state it shows the
// clan league's first reward.
class VoiceGameLobbyClubWidget : public VoiceGameTimerRewardDisableWidget {
 public:
  using VoiceGameTimerRewardWidget::Initialize;
  void Initialize(VoiceGameRewardWidgetStatus status, const std::string& iconUrl, const std::string& title, Utils::DateTime endTime);
  void InitializeResultsState(const std::string& iconUrl, const std::string& title);
  void OnPressedHandler();
  void CheckLeaguesReward();
  bool isClanSearchShown() const;

 protected:
  void OnCreated() override;

 private:
  void ShowClanSearch(const std::string& iconUrl);
  VORL_OPTIONAL_PART(engine::SceneObject, _clanSearchImage);
};

// The winners of the rating tops, one line a top ("VoiceGameRatingLobbyTopLineView" children),
// the next line every 4 s while the card is shown.
class VoiceGameLobbyRatingWidget : public engine::Component {
 public:
  static constexpr float AnimationCooldown = 4.0f;
  void Initialize(const IRatingTopWinners* ratingsController, std::function<void()> onPressed);
  void Clear();
  void SetActive(bool value);
  void OnPressed();
  int currentTopViewIndex() const { return _currentTopViewIndex; }
  const std::vector<UI::VoiceGameRatingLobbyTopLineView*>& lines() const { return _topLinesView; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override { Clear(); }

 private:
  void BindParts();
  void StartRotation();
  engine::Routine AnimationLoop();
  std::vector<UI::VoiceGameRatingLobbyTopLineView*> _topLinesView;
  const IRatingTopWinners* _ratingsController = nullptr;
  std::function<void()> _onPressed;
  engine::Button* _button = nullptr;
  int _currentTopViewIndex = 0;
  bool _initialized = false;
  engine::RoutineHandle _animationLoop;
};

// The three cards ("_leagueWidget", "_clubWidget", "_ratingWidget", each may be missing), refreshed
// at every initialisation and on the league's and the clan league's events.
class VoiceGameLobbyWidgetsPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* PLACE_STAT = "voice_game_lobby_screen";
  // What the cards read of other features (the sales); kept while the panel lives.
  void Setup(const VoiceRoomsCollaborators* links) { _links = links; }
  void Initialize(const IRatingTopWinners* ratingsController);
  // Stops the rating card's turning; the competitions' handlers stay.
  void Clear();

  void CheckLeagueWidget();
  void UpdateLeagueWidgetState();
  void UpdateClubLeagueWidgetState();
  void OnLeagueStatusChanged();
  void OnRatingPressed();

  VoiceGameLobbyLeagueWidget* leagueWidget() const { return _leagueWidget; }
  VoiceGameLobbyClubWidget* clubWidget() const { return _clubWidget; }
  VoiceGameLobbyRatingWidget* ratingWidget() const { return _ratingWidget; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  void UpdateX2();
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyLeagueWidget, _leagueWidget);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyClubWidget, _clubWidget);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameLobbyRatingWidget, _ratingWidget);
  const VoiceRoomsCollaborators* _links = nullptr;
  VoiceGameEventHook<> _leagueStatus;
  VoiceGameEventHook<> _leagueRewards;
  VoiceGameEventHook<> _clanLeagueStatus;
};

}  // namespace Vorl
