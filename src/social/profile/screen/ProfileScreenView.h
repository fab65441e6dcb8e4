#pragma once
// Draws one profile for ProfileScreen: the card (photo, name, age, town, marks), the counters, the
// buttons that differ between the own and a foreign profile, the dropdown of further actions and
// the column of widgets. Decides what is visible when and routes every button to the model.

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/images/AnimatedImage.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiLayout.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/widgets/RemoteRawImage.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/ProfileCarriedRecords.h"
#include "ui/framework/TutorialRoomViews.h"
#include "social/profile/widgets/LeagueCupsWidget.h"
#include "social/profile/widgets/ProfileGiftsWidget.h"
#include "social/profile/widgets/ProfileLeaguesWidget.h"
#include "social/profile/widgets/ProfileWidgets.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "social/profile/screen/ProfileTutorialPanel.h"
#include "social/relations/FlirtationProfileWidgets.h"
#include "social/relations/RelationshipProfileWidgets.h"
#include "progress/events/EventContestGeoProfileWidget.h"
#include "progress/mentors/AchievementsWidget.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/popups/TextPopups.h"

namespace engine {
class Button;
class Markup;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class NameAge;
class PlayerIcon;
}  // namespace Vorl::Widgets

namespace Vorl::Network::Events {
struct RelationProgressChanged;
}

namespace Vorl::Room {
class VipSystemBadgePanelExtendedUi;
}

namespace Vorl {

class AboutWidget;
class HeartAnimationComponent;
class PetsSpriteChanger;
class FactsWidget;
class ProfileClanLeaguesWidget;
class ProfileCompletionWidget;
class ProfileGiftsWidget;
class ProfileLeaguesWidget;
class ProfilePhotoGalleryWidget;
class Profile;
class ProfileReadOnly;
class ProfileScreen;
class SubscriptionInfoView;

class ProfileScreenView : public UI::AScreenView<ProfileScreen>, public ITutorialProfileView {
 public:
  static constexpr int PEEK_GUESTS_HINT_MAX_SHOWN_AMOUNT = 3;
  static constexpr int MAX_PERCENTAGE = 100;
  // A profile for the gallery: the own (with its own player state) or another player's; with a
  // leagues page, the picture shows the leagues pager on that page.
  static std::any GallerySample(bool own, int leaguesPage = -1);
  // The cups of the league page: a copy of the player's cups and an empty cup for every
  // configured league without one, by ascending league id.
  static std::vector<LeagueCup> MergeUserCupsAndConfig(const std::vector<LeagueCupReadOnly*>& cups,
                                                       const std::vector<LeagueConfig>& leagues);

  void OnInitialized() override;
  void OnHide() override;

  void SetupProfile(std::shared_ptr<Profile> profile, std::vector<LeagueSubgroup> leagueGroup);
  void UpdateScreen();
  void UpdateProfile(ProfileReadOnly* profile);
  void UpdatePhotoGallery();
  void UpdateProfileCompletionState(const Network::Events::ProfileCompletionState& state);
  void UpdateDropdownButtons();
  void UpdateMessagesButtons();
  void OpenGiftShopOnShow(const std::string& category);
  void ShowPhotoLoader(bool on);
  void SetDropdownOpen(bool open);
  // A relation change with the shown player moves the heart; a new relation starts it.
  void UpdateRelationProgress(const Network::Events::RelationProgressChanged& change);
  void AddRelationProgress();
  // Keeps the widget column's scroll inside its content after a widget changed its height.
  void RebuildContentScrollLayout();
  engine::Routine ProcessTutorialStep5() override;
  // The admire answers' hints over the relationship block.
  void ShowAdmirerChangedHint();
  void ShowWeddingAdviceHint();
  // The dating-routes quest's hint at the settings button.
  void ShowDatingRoutesQuestHint();
  // Where the courtship hints point.
  engine::Component* FlirtationHintAnchor() const;

  // What the screen shows now (for tests and the model's redraws).
  const ProfileReadOnly* drawnProfile() const { return _playerProfile; }
  bool isMe() const;
  bool dropdownOpen() const { return _dropdownOpen; }
  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }
  HeartAnimationComponent* relationHeart() const { return _heartAnimationComponent; }
  SubscriptionInfoView* subscriptionInfo() const { return _subscriptionInfoView; }
  ProfileGiftsWidget* giftsWidget() const { return _giftsWidget; }
  FactsWidget* factsWidget() const { return _factsWidget; }
  ProfileTutorialPanel* tutorialPanel() const { return _tutorial; }
  Widgets::HorizontalPager* cupsPager() const { return _additionalContentPager; }

 private:
  void UpdateForMyProfile(bool me);
  // The relation heart shows on a foreign profile with advanced relations and a progress state.
  void InitRelationsAnimationComponents();
  bool advancedRelations() const;
  // A rival in the own league group below the league's minimum keeps the points hidden.
  bool CheckToHidePoints() const;
  void HidePoints();
  void ClearHidePoints();
  void UpdateCounters();
  void UpdateLeaguesInfo();
  // The super-league tab and page show only for a profile with super-league cups.
  void UpdateSuperLeaguesInfo();
  void InitPersonalWidgets();
  // The leagues pager's statistic of the page the player turned to.
  void CupsPageChanged(int index);
  void AttachCupsPageChanged();
  void DetachCupsPageChanged();
  void PhotoGalleryItemPressed(int index);
  // The profile's background good: a still picture or an animated one over its pattern, or the
  // default backdrop without one.
  void UpdateBackground();
  void BindProfileEvents();
  void DropProfileEvents();
  void OnBackButtonPressed();
  void OnSettingsButtonPressed();
  void OnChangePhotoButtonPressed();
  void OnPlayerIconPressed();
  void OnContactsButtonPressed();
  void OnUnsubscribePressed();
  void OnComplainButtonPressed();
  void OnBlockUserButtonPressed();
  void OnSubscribePressed();
  void OnSendMessageButtonPressed();
  void OnUnlockMessageButtonPressed();
  void OnPeekGuestsButtonPressed();
  void OnWheelOfFortunePressed();
  void OnVipSystemPressed();
  void OnSVipButtonPressed();
  void OnToDPointsCountChanged();
  // The name's icon again, after the player changed the active icon.
  void OnIconChanged();
  // The clan-league page, and what calls it again when the own clan's score changes.
  void UpdateClanLeaguesInfo();
  void UpdateClanScore() { UpdateClanLeaguesInfo(); }
  // The follow button and the visitors, followers and subscriptions counts.
  void UpdateGeneralButtonsInfo();
  void OnSpyPointsChanged();
  // The first profiles tell the player the photo opens large, then that the visitors can be seen.
  void CheckZoomAvatarHint();
  void TryShowPeekGuestsHint(bool visible);
  int _peekGuestsShownAmount = 0;
  void OnGoToPetsButtonPressed();
  void OnSendRobberButtonPressed();
  void OnAchievementsButtonPressed();
  void OnAuthorizeButtonPressed();
  void OnGoToUserSubscriptionsPressed();
  void OnOtherActionsButtonPressed();
  void OnHideDropdownPressed();
  // The relationship counters and links of the shown profile, and its country group.
  void UpdateRelationshipWidgets();
  void OnProfileCompletionButtonPressed(int32_t buttonId);
  void OnDefendersPressed();
  void OnLoveHousePressed();
  void OnWeddingProposalPressed();
  // Shows the one text bubble beside the element (our own localised markup).
  void ShowHint(engine::Component* anchor, const engine::Markup& text);
  void ShowHint(engine::Component* anchor, const std::string& keyAndDefault);
  engine::Routine TutorialEnableStatisticsInfo();

  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_settingsButton, OnSettingsButtonPressed());
  VORL_BUTTON(_optionsButton, OnOtherActionsButtonPressed());
  VORL_BUTTON(_changePhotoButton, OnChangePhotoButtonPressed());
  VORL_BUTTON(_playerIconButton, OnPlayerIconPressed());
  VORL_PART(Widgets::PlayerIcon, _playerIcon);
  // The photo and the name under it: the zoom hint hangs below both, so it hides neither.
  VORL_OPTIONAL_PART(engine::RectTransform, _zoomAvatarHintAnchor);
  VORL_DECLARED_PART(HeartAnimationComponent, _heartAnimationComponent);
  VORL_PART(engine::ScrollPane, _contentScrollRect);
  VORL_PART(Widgets::NameAge, _nameAge);
  VORL_PART(engine::Text, _cityCountry);
  VORL_BUTTON(_sVipIcon, OnSVipButtonPressed());
  VORL_DECLARED_PART(Room::VipSystemBadgePanelExtendedUi, _vipSystemBadge);
  VORL_BUTTON(_vipSystemBadgeButton, OnVipSystemPressed());
  VORL_PART(engine::SceneObject, _vorlesCountContainer);
  VORL_PART(engine::Text, _vorlesCountText);
  VORL_PART(engine::Text, _leaguePointsText);
  VORL_PART(engine::SceneObject, _pointsPanel);
  VORL_PART(engine::SceneObject, _hidePointsIcon);
  VORL_PART(engine::SceneObject, _leagueWidgetPointsText);
  VORL_PART(engine::SceneObject, _leagueWidgetPointsIcon);
  VORL_PART(engine::SceneObject, _hidePointsIconLeagueWidget);
  VORL_PART(engine::Text, _giftsCountText);
  VORL_PART(engine::SceneObject, _todPointsCountContainer);
  VORL_PART(engine::Text, _todPointsCountText);
  VORL_PART(engine::SceneObject, _spyPointsCountContainer);
  VORL_PART(engine::Text, _spyPointsText);
  VORL_PART(engine::ScrollPane, _pointsScroll);
  VORL_PART(engine::SceneObject, _contestPointsContainer);
  VORL_PART(engine::Text, _contestPointsText);
  VORL_BUTTON(_leagueHintBtn, ShowHint(_leagueHintBtn, "hint_league_points|Number of league points"));
  VORL_BUTTON(_vorlesHintBtn, ShowHint(_vorlesHintBtn, "hint_vorl|Number of vorles received"));
  VORL_BUTTON(_giftsHintBtn, ShowHint(_giftsHintBtn, "hint_gift|Number of gifts received"));
  VORL_BUTTON(_todPointsHintBtn, ShowHint(_todPointsHintBtn, "ostrel_hint_tod_points|Number of tod points"));
  VORL_BUTTON(_spyPointsHintBtn, ShowHint(_spyPointsHintBtn, "ostrel_hint_spy_points|Number of spy points"));
  VORL_BUTTON(_contestHintBtn, ShowHint(_contestHintBtn, "hint_contest_points|Number of event points"));
  VORL_PART(engine::SceneObject, _otherPlayerButtonsContainer);
  VORL_BUTTON(_sendMessagesButton, OnSendMessageButtonPressed());
  VORL_BUTTON(_lockedMessagesButton, OnUnlockMessageButtonPressed());
  VORL_BUTTON(_peekGuestsButton, OnPeekGuestsButtonPressed());
  VORL_BUTTON(_wheelOfFortuneButton, OnWheelOfFortunePressed());
  VORL_BUTTON(_petsButton, OnGoToPetsButtonPressed());
  VORL_DECLARED_PART(PetsSpriteChanger, _petsButtonSpriteChanger);
  VORL_BUTTON(_robberButton, OnSendRobberButtonPressed());
  VORL_BUTTON(_achievementsButton, OnAchievementsButtonPressed());
  VORL_PART(engine::SceneObject, _generalInfoButtonsContainer);
  VORL_BUTTON(_authorizeButton, OnAuthorizeButtonPressed());
  VORL_BUTTON(_goToUserSubscriptionsButton, OnGoToUserSubscriptionsPressed());
  VORL_PART(DefendersCounterWidget, _defendersCounterWidget);
  VORL_PART(LoveHouseProfileWidget, _loveHouseProfileWidget);
  VORL_PART(WeddingProposalWidget, _weddingProposalWidget);
  VORL_PART(FlirtationProfileWidget, _flirtationWidget);
  VORL_PART(FlirtationProfileMiniWidget, _flirtationMiniWidget);
  VORL_PART(EventContestGeoProfileWidget, _geoWidget);
  VORL_OPTIONAL_PART(Medals::AchievementsWidget, _achievementsWidget);
  VORL_PART(engine::Animator, _dropdownAnimator);
  VORL_BUTTON(_hideDropdownButton, OnHideDropdownPressed());
  VORL_BUTTON(_contactsButton, OnContactsButtonPressed());
  VORL_PART(engine::Text, _contactsButtonTitleText);
  VORL_BUTTON(_unsubscribeButton, OnUnsubscribePressed());
  VORL_BUTTON(_complainButton, OnComplainButtonPressed());
  VORL_BUTTON(_blockButton, OnBlockUserButtonPressed());
  VORL_PART(engine::SceneObject, _changeShadow);
  VORL_PART(engine::SceneObject, _loadingSpinnerPhoto);
  VORL_PART(Widgets::PopupWithText, _hint);
  VORL_PART(Widgets::PopupColorWithText, _datingRoutesHint);
  VORL_PART(ProfileGiftsWidget, _giftsWidget);
  VORL_PART(Widgets::HorizontalPager, _additionalContentPager);
  VORL_PART(ProfileLeaguesWidget, _leaguesWidget);
  VORL_PART(ProfileClanLeaguesWidget, _clanLeaguesWidget);
  VORL_OPTIONAL_PART(engine::SceneObject, _superLeagueTab);
  VORL_PART(ProfileSuperLeaguesWidget, _superLeaguesWidget);
  VORL_PART(AboutWidget, _aboutWidget);
  VORL_PART(FactsWidget, _factsWidget);
  VORL_PART(ProfileCompletionWidget, _profileCompletionWidget);
  VORL_PART(ProfilePhotoGalleryWidget, _photoGalleryWidget);
  VORL_PART(ProfileGeneralButtonsWidget, _generalButtonsWidget);
  VORL_PART(SubscriptionInfoView, _subscriptionInfoView);
  VORL_PART(ProfileTutorialPanel, _tutorial);
  VORL_PART(RemoteRawImage, _backgroundImage);
  VORL_PART(AnimatedImage, _backgroundAnimatedImageImage);
  VORL_PART(RemoteRawImage, _backgroundPattern);
  VORL_PART(engine::SceneObject, _defaultBackPlaceholder);

  static void SetShown(engine::SceneObject* object, bool shown);

  std::shared_ptr<Profile> _drawn;
  const ProfileReadOnly* _playerProfile = nullptr;
  std::vector<LeagueSubgroup> _leagueGroup;
  // The league page's cups (the shown player's and the empty ones); the cups grid reads them.
  std::deque<LeagueCup> _leagueCups;
  // The pager's scroll area and the photo's animator, taken when the view wakes.
  engine::ScrollPane* _additionalContentScroll = nullptr;
  engine::Animator* _playerIconAnimator = nullptr;
  // The statistic's value of each pager page.
  const std::vector<std::string> _cupsStatList{"league", "clan", "superLeague"};
  uint64_t _cupsPageToken = 0;
  std::vector<std::function<void()>> _profileEvents;
  bool _dropdownOpen = false;
  // The room tutorial's step while it waits for a card's button.
  std::shared_ptr<Merovint::Utils::WaitCallback> _tutorialWait;
  bool _tutorialLeft = false;
};

}  // namespace Vorl
