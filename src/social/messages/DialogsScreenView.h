#pragma once
// The view of the conversation list: two pages of rows and the page tabs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "social/messages/DialogsController.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::Medals {
class AchievementMedalsPanel;
}
namespace Vorl::Room {
class VipSystemBadgePanelExtendedUi;
}
namespace Vorl::Network::Events {
struct NewRelationAdded;
struct RelationProgressChanged;
}  // namespace Vorl::Network::Events

namespace Vorl::Widgets {
class HorizontalPager;
class PlayerAvatar;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl {

class VoiceGameFooterPanel;

class DialogCustomizationView;
class DialogsScreen;
class HeartAnimationComponent;
class MentorsSortingPanel;
class PushDisabledView;

// One row: the partner's avatar, name and age, online mark, last message, date and unread count.
class DialogElementWidget : public Widgets::AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  const std::shared_ptr<DialogWardElementData>& data() const { return _data; }
  // The last message line as the row shows it (plain text, player text kept as typed).
  static std::string LastMessageText(const Dialog& dialog);
  // What goes before the last message: nothing for a received one, "You: " for the player's own.
  static std::string GetLastMessageDirectionString(const Dialog& dialog);
  // The relation heart of the row: moved to the change's state, or shown as it is.
  void OnUserRelationProgress(const Network::Events::RelationProgressChanged& change);
  void OnUserRelationAdded();
  HeartAnimationComponent* heart() const { return _heartAnimationComponent; }

 protected:
  void OnCreated() override;
  void UpdateDialogInfo();
  const std::shared_ptr<DialogWardElementData>& rowData() const { return _data; }

 private:
  void OnRowPressed();
  void InitRelationsProgress(const ShortProfile& user);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _statusIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _lastMessagePrefix);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _lastMessage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _lastMessageDate);
  VORL_OPTIONAL_PART(engine::SceneObject, _unreadMessagesCounter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _unreadMessagesCounterText);
  VORL_DECLARED_OPTIONAL_PART(DialogCustomizationView, _customizationView);
  VORL_DECLARED_OPTIONAL_PART(Room::VipSystemBadgePanelExtendedUi, _vipSystemBadge);
  VORL_DECLARED_OPTIONAL_PART(Medals::AchievementMedalsPanel, _achievementMedalsPanel);
  VORL_DECLARED_OPTIONAL_PART(HeartAnimationComponent, _heartAnimationComponent);
  VORL_OPTIONAL_BUTTON(_rowButton, OnRowPressed());
  std::shared_ptr<DialogWardElementData> _data;
};

// One of a ward's three figures: "current from maximum" and a bar filled to their ratio.
class WardStatElement : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(int32_t current, int32_t maximum);
  std::string label() const;
  float progress() const;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _label);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _progressBar);
};

// A ward row: the ordinary row with the ward's daily visits, conversations and league against
// the free-mentor targets, or, once the ward's reward may be collected, the button that collects it.
class DialogWardElementWidget : public DialogElementWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  engine::Button* rewardButton() const { return _rewardButton; }
  bool wardPanelShown() const;
  bool statsShown() const;
  WardStatElement* loginStat() const { return _loginStat; }
  WardStatElement* messageStat() const { return _messageStat; }
  WardStatElement* leagueStat() const { return _leagueStat; }

 protected:
  void OnCreated() override;

 private:
  void BindWardParts();
  void UpdateWardInfo();
  void OnRewardButtonPressed();
  VORL_OPTIONAL_PART(engine::SceneObject, _wardPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _wardStatsPanel);
  VORL_DECLARED_OPTIONAL_PART(WardStatElement, _loginStat);
  VORL_DECLARED_OPTIONAL_PART(WardStatElement, _messageStat);
  VORL_DECLARED_OPTIONAL_PART(WardStatElement, _leagueStat);
  VORL_OPTIONAL_BUTTON(_rewardButton, OnRewardButtonPressed());
  UI::RequestControls _presses;
};

// One page of the list: its rows, the search field and the two stubs.
class DialogsPageView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using ClickHandler = std::function<void(const DialogItem&, bool isWardPage)>;
  void Init(bool isWardPage, ClickHandler onClicked, std::function<void(const std::string&)> onSearch,
            std::function<void()> onLastPageReached);
  // A list shows its rows on both pages, each page keeping its own kind: a first page replaces
  // them, a further one goes at the bottom.
  static void SetOnPages(DialogsPageView* classic, DialogsPageView* wards, const std::vector<DialogItem>& items, bool botReached);
  static void UpdateOnPages(DialogsPageView* classic, DialogsPageView* wards, const DialogItem& item, bool isNewDialog);
  void SetDialogsList(const std::vector<DialogItem>& items);
  void AddToBottomDialogsList(const std::vector<DialogItem>& items);
  void UpdateDialog(const DialogItem& item, bool isNewDialog);
  void CheckDialogsStub();
  void ShowSearchStub(bool show);
  void SetUnreadCounter(int32_t count);
  // The row of that player redrawn, its heart told first (only for the advanced relations).
  void OnUserRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType);
  void OnUserRelationAdded(uint64_t userId, int serviceType);
  void ToggleSearch();
  void ClearSearch();
  bool isWardPage() const { return _isWardPage; }
  Widgets::VerticalScrollerOsaAdapter* scroller() const { return _verticalScroller; }
  engine::InputField* searchInput() const { return _searchInputField; }
  bool searchStubShown() const;
  bool dialogStubShown() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  std::vector<DialogItem> OfKind(const std::vector<DialogItem>& items) const;
  int IndexOf(uint64_t userId) const;
  DialogElementWidget* VisibleRow(int index) const;
  VORL_DECLARED_OPTIONAL_PART(Widgets::VerticalScrollerOsaAdapter, _verticalScroller);
  VORL_OPTIONAL_PART(engine::InputField, _searchInputField);
  VORL_OPTIONAL_PART(engine::SceneObject, _searchBar);
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogStub);
  VORL_OPTIONAL_PART(engine::SceneObject, _searchStub);
  VORL_OPTIONAL_PART(engine::SceneObject, _pageUnreadCounter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pageUnreadCounterText);
  bool _isWardPage = false;
  ClickHandler _onDialogElementClicked;
  std::function<void(const std::string&)> _onSearchClicked;
  std::function<void()> _onLastPageReached;
  uint64_t _clickToken = 0;
  uint64_t _lastPageToken = 0;
  int _searchToken = 0;
};

class DialogsScreenView : public UI::SpinnerLoadingScreen<DialogsScreen> {
 public:
  void OnInitialized() override;
  void Show() override;

  void SetDialogs(const std::vector<DialogItem>& items, bool botReached);
  void UpdateDialog(const DialogItem& item, bool isNewDialog);
  void UpdateUnreadCounter();
  void HideSearchStub();
  void ShowSearchStub(bool show);
  void DisableWardsTab(bool disabled);
  void SelectPage(int page);
  void InitializePushNotification(std::function<void()> onEnablePushPressed);
  void SetPushNotificationsEnabled(bool isEnabled);
  // Relation changes go to the ordinary conversations only.
  void UpdateRelationProgress(const Network::Events::RelationProgressChanged& change, int serviceType);
  void OnNewRelationAdded(const Network::Events::NewRelationAdded& data, int serviceType);
  // The footer: shown where the redesign's bottom bar is switched on, and in the voice-chat
  // edition, which shows the voice game's bottom bar there.
  bool hasFooter() const;
  // The voice game's bottom bar lets go of its tab handler and its profile dot.
  void ClearVoiceFooter();
  VoiceGameFooterPanel* voiceFooter() const { return _voiceFooter; }
  PushDisabledView* pushDisabledView() const { return _pushDisabledView; }
  MentorsSortingPanel* sortingPanel() const { return _sortingPanel; }
  engine::Button* mentorsStatButton() const { return _mentorsStatButton.get(); }
  int currentPage() const { return _page; }
  Widgets::HorizontalPager* scrollPager() const { return _scrollPager; }
  DialogsPageView* classicPage() const { return _dialogsPageClassic; }
  DialogsPageView* wardsPage() const { return _dialogsPageWards; }

 private:
  void OnBackButtonPressed();
  void OnSearchButtonPressed();
  void OnMentorsStatButtonPressed();
  void OnPageChanged(int page);
  VORL_PART(engine::SceneObject, _pageClassic);
  VORL_PART(engine::SceneObject, _pageWards);
  // The two pages side by side; a swipe or a tab turns them.
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _scrollPager);
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_searchButton, OnSearchButtonPressed());
  VORL_BUTTON(_classicTabButton, SelectPage(0));
  VORL_BUTTON(_wardButton, SelectPage(1));
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogCounter);
  VORL_OPTIONAL_PART(engine::Text, _dialogCounterText);
  VORL_DECLARED_OPTIONAL_PART(PushDisabledView, _pushDisabledView);
  VORL_OPTIONAL_BUTTON(_mentorsStatButton, OnMentorsStatButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(MentorsSortingPanel, _sortingPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _footerContainer);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameFooterPanel, _voiceFooter);
  DialogsPageView* _dialogsPageClassic = nullptr;
  DialogsPageView* _dialogsPageWards = nullptr;
  int _page = 0;
  uint64_t _voiceFooterListener = 0;
};

}  // namespace Vorl
