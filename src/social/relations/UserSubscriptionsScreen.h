#pragma once
// The followers screen: the players the signed-in player follows (the following page) and the
// followers of a player (the followers page), each loaded page by page as its list nears its
// end, with a search by first name, a swipe that reveals the unfollow button of a following row
// (confirmed before it is sent), and the hand that teaches the photo tap and the swipe.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "ui/framework/Framework.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class InputField;
class ScrollPane;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class HorizontalPager;
class PlayerAvatar;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl::Config {
enum class ToDMatchHintType;
struct ToDMatchingProfile;
}  // namespace Vorl::Config

namespace Vorl {

class Profile;
class ToDController;
class UserSubscriptionOsaList;
class UserSubscriptionShopUserHud;
class UserSubscriptionsController;

enum class SubscriptionPageType { Subscribes = 0, Followers = 1, Matches = 2 };
enum class UserSubscriptionTutorialStep { None = 0, ZoomPhoto = 1, Unsubscribe = 2 };

// One row of either list.
class UserSubscriptionElementWidgetData : public Widgets::AScrollElementData {
 public:
  std::string type() const override { return "UserSubscriptionElement"; }
  bool isCanBeDeleted = false;
  std::string statPlace;
  std::shared_ptr<Profile> user;
  std::function<void(uint64_t id, const std::string& firstName)> onDeleteButtonPressed;
  // The row's gift button: the gift shop opens for the player.
  std::function<void(const std::shared_ptr<Profile>& user)> onShopButtonPressed;
  // The locked-message button: offers unlocking the conversation with the player (following rows).
  std::function<void(const std::shared_ptr<Profile>& user)> unlockDialogButtonPressed;
  UserSubscriptionTutorialStep tutorialStep = UserSubscriptionTutorialStep::None;
  // Fired as a drag of its list starts: the row bound to this data slides closed.
  Utils::Event<> onScroll;
  // The list's registration that forwards its drags to `onScroll`.
  uint64_t adapterScrollToken = 0;
};
using UserSubscriptionRows = std::vector<std::shared_ptr<UserSubscriptionElementWidgetData>>;

// The tutorial's hand on a row: off, tapping the photo ("HandClick") or swiping the row open
// ("HandSwipe"), each an animation of the hand's animator.
class UserSubscriptionTutorialHandAnimView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kClickState = "HandClick";
  static constexpr const char* kSwipeState = "HandSwipe";
  void Hide();
  void PlayClickAnimation();
  void PlaySwipeAnimation();
  // The animation playing; empty while the hand is off.
  const std::string& playing() const { return _playing; }

 private:
  void Play(const char* state, const char* glyph);
  std::string _playing;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _tutorialHandText);
};

// The row: the avatar, the name as typed, the online mark, the profile and photo taps, and the
// horizontal scroll that reveals the unfollow button on the rows that can be unfollowed.
class UserSubscriptionOsaElementWidget : public Widgets::AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  const std::shared_ptr<UserSubscriptionElementWidgetData>& data() const { return _data; }
  void OnProfilePressed();
  void OnPhotoPressed();
  void OnUnfollowPressed();
  void OnShopPressed();
  // The private conversation with the player; the locked one offers unlocking it.
  void OnSendMessagePressed();
  void OnLockedMessagePressed();
  // The end of a horizontal drag: past half way the row opens, otherwise it closes.
  void OnEndSwipe();
  void ScrollToEnd();
  void ScrollToStart();
  bool isOpen() const { return _open; }
  UserSubscriptionTutorialHandAnimView* tutorialHand() const { return _tutorialHand; }

 protected:
  void OnCreated() override;

 private:
  void BindRowParts();
  void SetupTutorial(UserSubscriptionTutorialStep step);
  void SetupMessageButtons();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userName);
  VORL_OPTIONAL_PART(engine::SceneObject, _statusIcon);
  VORL_DECLARED_OPTIONAL_PART(UserSubscriptionTutorialHandAnimView, _tutorialHand);
  VORL_DECLARED_OPTIONAL_PART(engine::ScrollPane, _swipe);
  // The swipe is listened to once, when it is first found.
  bool _swipeListened = false;
  VORL_OPTIONAL_BUTTON(_profileButton, OnProfilePressed());
  VORL_OPTIONAL_BUTTON(_photoButton, OnPhotoPressed());
  VORL_OPTIONAL_BUTTON(_unfollowButton, OnUnfollowPressed());
  VORL_OPTIONAL_BUTTON(_giftButton, OnShopPressed());
  VORL_OPTIONAL_BUTTON(_sendMessageButton, OnSendMessagePressed());
  VORL_OPTIONAL_BUTTON(_lockedMessageButton, OnLockedMessagePressed());
  std::shared_ptr<UserSubscriptionElementWidgetData> _data;
  uint64_t _scrollToken = 0;
  bool _open = false;
};

class UserSubscriptionsScreenView;
class UserSubscriptionsScreen : public UI::AScreenWith<UI::UserSubscriptionsScreenParameters, UserSubscriptionsScreenView> {
 public:
  VORL_UI_MODEL(UserSubscriptionsScreen)
  using ShowParameters = UI::UserSubscriptionsScreenParameters;
  static constexpr const char* kButtonClickStat = "user_subscriptions_button_click";
  static constexpr const char* kTutorialPreference = "userSubscriptionTutorialStepShown";
  bool destroyingOnHide() const override { return true; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnPostShowing(UI::ProgressStatePtr state) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  // Asks for the next page of a list: nothing once its end was reached or while a page of it is
  // on its way. `onCompleted` gets the new rows, or none when the page failed. False when nothing
  // was asked (and `onCompleted` never runs).
  bool RequestAdditionalItems(SubscriptionPageType type, std::function<void(std::optional<UserSubscriptionRows>)> onCompleted);
  void RequestAdditionalSubscribes(std::function<void(std::optional<UserSubscriptionRows>)> onCompleted) {
    RequestAdditionalItems(SubscriptionPageType::Subscribes, std::move(onCompleted));
  }
  void RequestAdditionalFollowers(std::function<void(std::optional<UserSubscriptionRows>)> onCompleted) {
    RequestAdditionalItems(SubscriptionPageType::Followers, std::move(onCompleted));
  }
  // Filters both lists by first name; an empty text shows every row loaded.
  void Search(const std::string& text);
  const std::string& searchText() const { return _searchText; }
  // Asks to confirm, then unfollows once and takes the row out.
  void DeleteSubscription(uint64_t id, const std::string& userName);
  // Offers unlocking the locked conversation with the player.
  void UnlockDialog(const std::shared_ptr<Profile>& profile);
  void GoToPreviousScreen();
  // The gift shop for the player, over this screen.
  static void OpenShop(const std::shared_ptr<Profile>& user);
  static UserSubscriptionTutorialStep GetTutorialStep(bool isPlayerWithDefaultPhoto);
  // The rows whose player's first name holds the text, both in lower case; every row for none.
  static UserSubscriptionRows FilterByFirstName(const UserSubscriptionRows& rows, const std::string& text);

  // The truth-or-dare matches page: the list is on ("truth_or_dare"'s matching `isListEnabled`),
  // the count of matches the truth-or-dare controller holds, the list with its counters (the
  // counters reach the controller whatever the list), a hint seen, and the way to a table.
  static bool isMatchesListEnabled();
  int countOfMatchingCount() const;
  using MatchesList = std::vector<Config::ToDMatchingProfile>;
  void RequestMatchesItems(std::function<void(std::optional<MatchesList>)> onCompleted);
  void SendToDTutorialCompleted(Config::ToDMatchHintType hintType);
  void GoToToDRoom();
  bool isStartOnMatches() const { return _startOnMatches; }

  uint64_t userId() const { return _userId; }
  bool isSubscribesActive() const { return _isSubscribesActive; }
  const UserSubscriptionRows& subscribesData() const { return _subscribesData; }
  const UserSubscriptionRows& followersData() const { return _followersData; }
  bool isEndReached(SubscriptionPageType type) const;
  bool isSubscribesItemsEndReached() const { return _subscribesEnd; }
  bool isFollowersItemsEndReached() const { return _followersEnd; }
  bool isLoading(SubscriptionPageType type) const;
  int pageSize() const;

 private:
  UserSubscriptionsController* controller() const;
  ToDController* toDController() const;
  // Whether this showing starts on the matches page (the list on, and forced or there are matches
  // with the tab's opening switched on).
  bool DecideStartOnMatches() const;
  UserSubscriptionRows ConvertSubscribes(const std::vector<std::shared_ptr<Profile>>& profiles);
  UserSubscriptionRows ConvertFollowers(const std::vector<std::shared_ptr<Profile>>& profiles);
  void ShowShopFor(const std::shared_ptr<Profile>& user);
  void RemoveSubscriptionRow(uint64_t id);
  uint64_t _userId = 0;
  bool _isSubscribesActive = true;
  bool _isForceMatchTabOpen = false;
  bool _startOnMatches = false;
  std::string _placeFrom;
  std::string _searchText;
  UserSubscriptionRows _subscribesData;
  UserSubscriptionRows _followersData;
  bool _subscribesEnd = false;
  bool _followersEnd = false;
  bool _subscribesLoading = false;
  bool _followersLoading = false;
  // Each showing and hiding starts a new one: a page asked for by an earlier one is dropped.
  uint64_t _generation = 0;
  std::set<uint64_t> _deleting;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class UserSubscriptionsScreenView : public UI::SpinnerLoadingScreen<UI::IScreenViewModel> {
 public:
  static constexpr float kSearchHiddenY = -59.0f;
  static constexpr float kSearchShownY = -117.0f;
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnInitialized() override;
  void OnHide() override;
  // The lists carry spinners of their own: the screen's spinner shows only while the work after
  // the showing still runs (it usually ends at once), never as a flash that fades over the lists.
  void OnPostShowLoading(UI::AsyncTaskPtr loadingTask) override;
  // Empties both lists and the search; the following page and the tabs only for the own lists,
  // the matches page only with them and `isMatchesOffered`; the pager on the matches page when
  // `isStartMatchesTab`, else on the first page shown.
  void Initialize(bool isSubscribesActive, bool isStartMatchesTab = false, bool isMatchesOffered = false);
  // Hands rows to one list; none shows that list's empty stub (its no-results stub for a search).
  void SetList(SubscriptionPageType type, const UserSubscriptionRows& rows, bool searchResult = false);
  // The gift shop for the player under the player's card.
  void OpenShop(const std::shared_ptr<Profile>& user);
  UserSubscriptionShopUserHud* shopHud() const { return _shopUserHud; }
  void SetFollowersList(const UserSubscriptionRows& rows) { SetList(SubscriptionPageType::Followers, rows); }
  void SetSubscribesList(const UserSubscriptionRows& rows) { SetList(SubscriptionPageType::Subscribes, rows); }
  void SetFollowersSearchStubActive(bool active);
  void SetSubscribesSearchStubActive(bool active);
  // Scrolls the pager to a page (following 0, followers 1, matches 2); the pager reports it.
  void SetStartIdx(int index);
  void ShowSearch();
  // The matches page's count of matches.
  void SetMatchesCount(int count);
  void OnPageChanged(int index);
  void OnSearchButtonPressed();
  void OnClearSearchField();
  void OnSearch(const std::string& text);
  // Asks for the list's first page when it holds nothing yet.
  void TryUpdateData(SubscriptionPageType type);
  // Asks for the list's next page (nothing past its end or while one is on its way).
  void CheckNextPage(SubscriptionPageType type);
  // The list holds a page or more, a row is in sight and fewer than a page are left below the
  // last in sight.
  bool isNeedAdditionalItems(SubscriptionPageType type) const;
  void OnEndDragEventTrigger(SubscriptionPageType type);
  void ShowFullScreenLoading(bool shown);

  int currentPage() const { return _page; }
  Widgets::HorizontalPager* pager() const { return _pager; }
  bool matchesHintShown() const;
  void OnMatchesHintPressed();
  bool isSearchShown() const { return _searchShown; }
  Widgets::VerticalScrollerOsaAdapter* list(SubscriptionPageType type) const;
  UserSubscriptionOsaList* panel(SubscriptionPageType type) const;
  bool stubShown(SubscriptionPageType type) const;
  bool searchStubShown(SubscriptionPageType type) const;
  engine::InputField* searchField() const { return _searchField; }

 private:
  UserSubscriptionsScreen* model() const { return dynamic_cast<UserSubscriptionsScreen*>(viewModel()); }
  void HideSearch();
  void OnBackButtonPressed();
  void ShowPage(int index);
  VORL_DECLARED_PART(UserSubscriptionOsaList, _followingPage);
  VORL_DECLARED_PART(UserSubscriptionOsaList, _followersPage);
  VORL_DECLARED_OPTIONAL_PART(UserSubscriptionShopUserHud, _shopUserHud);
  VORL_OPTIONAL_PART(engine::SceneObject, _tabs);
  VORL_OPTIONAL_PART(engine::SceneObject, _searchBar);
  VORL_OPTIONAL_PART(engine::SceneObject, _pageSpinner);
  VORL_OPTIONAL_PART(engine::InputField, _searchField);
  VORL_OPTIONAL_PART(engine::Button, _followingTab);
  VORL_OPTIONAL_PART(engine::Button, _followersTab);
  VORL_OPTIONAL_PART(engine::Button, _searchButton);
  VORL_OPTIONAL_PART(engine::Button, _clearSearchButton);
  VORL_PART(engine::Button, _backButton);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  VORL_OPTIONAL_PART(engine::SceneObject, _matchesPage);
  VORL_OPTIONAL_PART(engine::SceneObject, _matchesTab);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _matchesCount);
  VORL_OPTIONAL_PART(engine::Button, _goToRoomButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _matchesHint);
  VORL_OPTIONAL_PART(engine::Button, _matchesHintButton);
  uint64_t _pagerToken = 0;
  uint64_t _tabToken = 0;
  int64_t _pageFrame = -1;
  bool _subscribesOffered = true;
  bool _matchesOffered = false;
  bool _searchShown = false;
  int _page = 0;
  std::vector<uint64_t> _tokens;
};

}  // namespace Vorl
