#pragma once
// The lobby's view: builds the lobby when the screen shows (profile card, feature buttons with
// their counters and timers, bottom widgets, play buttons, one-time hints), keeps the buttons
// current while it is visible and turns presses into the model's navigation.

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "ui/lobby/LobbyOverlays.h"
#include "ui/lobby/LobbyScreen.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {
class PlayerStats;
enum class LeagueStatus;
enum class ClanLeagueStatus;
}

namespace Vorl::UI {

class LobbyPlayButtonsPanel;
class LobbyButton;
class ContactsLobbyButton;
class WeddingLobbyButton;
class LobbyTopPanelButtonsPanel;
class ProfilePanel;
class DatingRoutesLobbyWidget;
class SaveTheGirlLobbyWidget;
class TopPanel;
class SaleSlidesScroll;
class LobbyWidget;
class LeagueLobbyWidget;
class ContestLobbyWidget;
class ClubLeagueLobbyWidget;
class VorlPassLobbyWidget;
class RelationsLobbyWidget;

// What one feature button of the lobby shows; the button component of the slot draws it.
struct LobbyButtonState {
  bool visible = false;
  int count = 0;
  bool showSticker = false;
  bool showTimer = false;
  int64_t endTime = 0;  // local Unix seconds
  bool disabled = false;
};

template <class T>
class LobbyScreenViewBase : public AScreenView<T>, public IScreenLobbyView {
 public:
  static constexpr const char* STATISTIC_PLACE = "fromMeta";
  static constexpr const char* STATISTIC_WIDGET_PLACE = "fromMetaWidget";
  static constexpr const char* STATISTIC_HEADER_PLACE = "fromMetaHeaderInfo";
  static constexpr const char* STATISTIC_BANNER_PLACE = "fromMetaBanner";
  static constexpr const char* RELATIONS_DISABLED_KEY = "ostrel_relation_lobby_disabled_hint";
  static constexpr const char* STAT_PLC = "Lobby";

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnShow() override;
  void OnHide() override;

  PlayerIcon* playerIcon() const override;
  void UpdateClanButton() override;
  void UpdateVorlPassWidget() override;
  void UpdateAlbumsButtonCounter() override;
  void UpdateContactsButtonCounter() override;
  void UpdateVipSystemBadgePanel() override;
  void UpdateAchievementMedalsPanel() override;
  void ChangeBottomWidget(const std::string& type) override;
  void UpdateMessengerButton() override;
  void UpdateAlbumsButton(bool isActive, bool showSticker) override;
  void UpdateWeddingButton(WeddingState state) override;
  void UpdateProfilePanel() override;
  void UpdateMastersButton(int count) override;
  void UpdateWardsButton(int count) override;
  void UpdateRelationsCount(int count) override;
  void UpdateRelationsButtonState(bool isDisabled) override;

  // Button handlers.
  void OnCoinsButtonPressed();
  void OnDialogsListButtonPressed();
  void OnGuestsButtonPressed();
  void OnWheelOfFortuneButtonPressed();
  void OnWeddingButtonPressed();
  void OnPlayerIconPressed();
  void OnInventoryButtonPressed();
  void OnVipButtonPressed();
  void OnTaskButtonPressed();
  void OnAlbumsButtonPressed();
  void OnFreeMentorsButtonPressed();
  void OnMastersButtonPressed();
  void OnVipSystemButtonPressed();
  void OnContactsButtonPressed();
  void OnRelationsButtonPressed();
  void OnSettingsButtonPressed();
  void OnProfilePressed();
  void OnClanScreenShow();
  enum class ButtonType { Rating = 0, HallOfFame = 1, Relations = 2 };
  void OnTopButtonPressed(int buttonType);

  // ---- Bottom widgets
  void InitializeBottomPanel();
  void CheckContestState();
  void CheckVorlPassState();
  void UpdateLeagueWidgetState();
  void OnLeagueStatusChanged();
  void UpdateClubLeagueWidgetState();
  void UpdateVorlDatingRoutesState();
  void UpdateSaveTheGirlState();
  void UpdateX2();
  // The status line (title, details) of a league or club-league status; empty for the others.
  static std::pair<std::string, std::string> LeagueStatusLine(LeagueStatus status);
  static std::pair<std::string, std::string> ClubLeagueStatusLine(ClanLeagueStatus status);
  LeagueLobbyWidget* leagueWidget() const { return _leagueWidget; }
  ContestLobbyWidget* contestWidget() const { return _contestWidget; }
  ClubLeagueLobbyWidget* clubLeagueWidget() const { return _clubLeagueWidget; }
  VorlPassLobbyWidget* vorlPassWidget() const { return _vorlPassWidget; }
  RelationsLobbyWidget* relationsLobbyWidget() const { return _relationsLobbyWidget; }
  DatingRoutesLobbyWidget* datingRoutesWidget() const { return _datingRoutesWidget; }
  SaveTheGirlLobbyWidget* saveTheGirlWidget() const { return _saveTheGirlWidget; }
  ProfilePanel* profilePanel() const { return _profilePanel; }
  LobbyTopPanelButtonsPanel* topButtonsPanel() const { return _lobbyTopPanelButtonsPanel; }
  LobbyTutorialLockPanel* tutorialLockPanel() const { return _tutorialLockPanel; }

  // What each button shows (tests and the button components read it).
  struct Buttons {
    LobbyButtonState tasks, vip, guest, inventory, messanger, freeMentors, relations, masters, wheel, wedding, albums,
        contacts, clan;
    WeddingState weddingState = 0;
    std::string clanName;
    std::string clanIconUrl;
  };
  const Buttons& buttons() const { return _buttons; }
  const std::string& shownHint() const { return _shownHint; }
  const std::string& ChangedBottomWidget() const { return _lastBottomWidget; }
  bool isSVipWidgetIconEnable() const { return _isSVipWidgetIconEnable; }

 protected:
  T* model() const { return this->_viewModel(); }
  // The widget subscriptions outlive a hide, not the view.
  void OnDestroying() override;
  void RemoveWidgetSubscriptions();
  // The hint bubble of the lobby hints at a part's place.
  void ShowHint(const std::string& text, const engine::Rect& at, bool isShowFromBottom);
  static engine::Rect HintRectOf(const LobbyButton* button);
  // Whether the button shows (a hint that points at a hidden button would point at nothing).
  static bool IsOnScreen(const LobbyButton* button);
  void ApplyButtons();

  void UpdateTasksButton();
  void UpdateGuestButton();
  void UpdateVipButton();
  void UpdateInventoryButton();
  void InitializeWeddingButton();
  void UpdateAlbumsTimer();
  void UpdateFreeMentorsButton();
  void UpdateMastersButtonVisibility();
  void UpdateVipSystemBadge();
  void CheckChestDialog();
  void OnDisableVipWidget() { _isSVipWidgetIconEnable = false; }
  // The parts the options decide: the bottom panel's cards and the feature buttons.
  void ShowConfiguredParts();
  void InitializeTopButtons();
  // Options loaded while the lobby shows: the parts they decide are shown again.
  virtual void OnOptionsLoaded();

  // Template parts.
  VORL_DECLARED_OPTIONAL_PART(ProfilePanel, _profilePanel);
  // The bottom panel's widgets, in layout order; each kind is looked up here at every show.
  std::vector<LobbyWidget*> _lobbyWidgets;
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _tasksButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _vipButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _guestButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _inventoryButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _messangerButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _freeMentorsButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _relationsButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _mastersButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _wheelButton);
  VORL_DECLARED_OPTIONAL_PART(WeddingLobbyButton, _weddingButton);
  // The clan emblem and name, or the no-clan look.
  VORL_OPTIONAL_PART(engine::SceneObject, _clanButton);
  VORL_DECLARED_OPTIONAL_PART(LobbyButton, _albumsButton);
  VORL_DECLARED_OPTIONAL_PART(ContactsLobbyButton, _contactsButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _tasksButtonCanvas);
  VORL_OPTIONAL_PART(engine::SceneObject, _topPanel);
  TopPanel* _topPanelComponent = nullptr;
  VORL_DECLARED_OPTIONAL_PART(LobbyTopPanelButtonsPanel, _lobbyTopPanelButtonsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _giftsShopPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _vipSystemBadgePanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hintWithImages);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_DECLARED_OPTIONAL_PART(LobbyTutorialLockPanel, _tutorialLockPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _bottomPanel);
  // The view's own coins text, else the top panel's.
  engine::Text* _coinsText = nullptr;
  VORL_NAMED_OPTIONAL_PART(engine::Text, _coinsTextPart, "_coinsText");
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  engine::Text* _clanNameText = nullptr;
  std::string _noClanCaption;
  // The clan button's name, and the top panel's coins text where the view has none of its own.
  struct ClanButtonParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::Text, _caption);
  } _clanButtonParts;
  struct TopPanelParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::SceneObject, _coinsPanel);
  } _topPanelParts;
  struct CoinsPanelParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::Text, _valueText);
  } _topCoinsParts;
  // The coins button and the tab bar under the play buttons.
  VORL_OPTIONAL_PART(engine::SceneObject, _coinsButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _messagesTab);
  VORL_OPTIONAL_PART(engine::SceneObject, _guestsTab);
  VORL_OPTIONAL_PART(engine::SceneObject, _profileTab);

  template <class W>
  W* FindWidget(const char* className, bool colon);
  // The name line of the profile card.
  engine::Text* NameText() const;

  LeagueLobbyWidget* _leagueWidget = nullptr;
  ContestLobbyWidget* _contestWidget = nullptr;
  ClubLeagueLobbyWidget* _clubLeagueWidget = nullptr;
  VorlPassLobbyWidget* _vorlPassWidget = nullptr;
  RelationsLobbyWidget* _relationsLobbyWidget = nullptr;
  DatingRoutesLobbyWidget* _datingRoutesWidget = nullptr;
  SaveTheGirlLobbyWidget* _saveTheGirlWidget = nullptr;
  engine::Weak<PlayerStats> _widgetPlayer;
  uint64_t _leagueStatusSub = 0, _leagueRewardsSub = 0, _clubLeagueSub = 0, _contestSub = 0, _vorlesSub = 0;

  Buttons _buttons;
  bool _isSVipWidgetIconEnable = false;
  std::string _lastBottomWidget;
  std::string _shownHint;
  std::vector<std::function<void()>> _showSubscriptions;
};

class LobbyScreenView : public LobbyScreenViewBase<LobbyScreen> {
 public:
  void OnShow() override;
  void OnHide() override;
  void Fill();
  void OnOptionsLoaded() override;

  void OnSaleSlideScroll(int tab);
  void OnSaleSlidePressed(const std::string& type);

  const engine::Text* nameText() const { return NameText(); }
  const engine::Text* coinsText() const { return _coinsText; }
  const engine::Text* levelText() const { return _levelText; }
  LobbyPlayButtonsPanel* playButtonsPanel() const { return _playButtonsPanel; }
  // Where and how the masters tutorial points (a layout setting).
  HardLockTutorialPanel::BaseSettings mastersTutorialSettings;
  HardLockTutorialPanel* hardLockTutorial() const { return _hardLockTutorial; }

 private:
  void InitializePlayButtons();
  void TryShowTodButtonHint();
  void TryShowRelationsProgress();
  void TryShowMentorHint();
  void CheckMastersTutorial();

  VORL_DECLARED_OPTIONAL_PART(LobbyPlayButtonsPanel, _playButtonsPanel);
  VORL_DECLARED_OPTIONAL_PART(SaleSlidesScroll, _saleSlidesScroll);
  uint64_t _slidePressedSub = 0;
  uint64_t _slideScrollSub = 0;
  uint64_t _slidesLoadedSub = 0;
  VORL_DECLARED_OPTIONAL_PART(HardLockTutorialPanel, _hardLockTutorialTemplate);
  HardLockTutorialPanel* _hardLockTutorial = nullptr;
  bool _isTodHintShown = false;
  bool _isRelationsProgressShown = false;
};

}  // namespace Vorl::UI
