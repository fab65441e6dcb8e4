/*
 * Drives the paged lists of followed players and followers, with a third page for truth-or-dare
 * matches, through a model, a view and recycled rows. OnShowing decides whose lists and which page
 * to open, Initialize resets the view, and OnPostShowing starts the first load.
 * RequestAdditionalItems fetches pages from the controller and keeps them as row data, from which
 * search and removal rebuild what is shown. Rows act through callbacks stored in that data, so
 * unfollow and shop taps end in the model. Late answers are sorted out by `_generation`, which
 * moves on as showings begin and end, and by `_life`, which expires with the screen.
 */
#include "social/relations/UserSubscriptionsScreen.h"

#include <algorithm>
#include <cctype>

#include "analytics/Statistic.h"
#include "core/reactive/AsyncTask.h"
#include "core/utils/log/Logg.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "data/config/GameConfig.h"
#include "games/room_games/ToDController.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/TruthOrDareRequestsRecords.h"
#include "social/SocialCollaborators.h"
#include "social/messages/DialogLockedService.h"
#include "social/relations/UserSubscriptionOsaList.h"
#include "social/relations/UserSubscriptionShopUserHud.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(UserSubscriptionOsaList);
VORL_PART_BINDING(UserSubscriptionShopUserHud);
VORL_PART_BINDING(UserSubscriptionTutorialHandAnimView);
VORL_PART_BINDING(Widgets::HorizontalPager);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(engine::ScrollPane);
VORL_PART_BINDING(engine::Text);

VORL_SCREEN_RESOURCE(UserSubscriptionsScreen, "UserSubscriptionsScreen", UserSubscriptionsScreenView)
namespace {

// The gallery's lists, shown as they stand without asking the server.
struct UserSubscriptionsGalleryLists {
  std::vector<std::shared_ptr<Profile>> following;
  std::vector<std::shared_ptr<Profile>> followers;
  // Opens on the matches page with this count.
  int matches = -1;
};

std::shared_ptr<Profile> SubscriptionsGalleryPlayer(uint64_t id, const char* name, bool online) {
  auto p = std::make_shared<Profile>();
  p->userId = id;
  p->firstName = name;
  p->isOnline = online;
  return p;
}

constexpr const char* kSubscriptionsScreenPlace = "fromUserSubscriptionsScreen";

UI::Openers* SubscriptionsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Gives 0 when no player object is found; OnShowing also reads a given id of 0 as "not given".
uint64_t SubscriptionsOwnId() {
  PlayerStats* player = engine::Scene::FindFirstOfType<PlayerStats>(true);
  return player ? player->profile().userId : 0;
}

// Works byte by byte. The lambda takes an `unsigned char` because std::tolower is undefined for
// negative values, which the bytes of multi-byte UTF-8 letters can be where `char` is signed.
std::string SubscriptionsLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Position 0 is the closed row, 1 the row slid fully aside. A row without a swipe pane is left
// alone.
void SubscriptionsSlide(engine::ScrollPane* pane, float to) {
  if (pane) pane->SetHorizontalNormalizedPosition(to);
}

}  // namespace

VORL_GALLERY_SAMPLE(UserSubscriptionsScreen, "default", [] {
  UserSubscriptionsGalleryLists lists;
  lists.following = {SubscriptionsGalleryPlayer(9501, "Mila", true), SubscriptionsGalleryPlayer(9502, "<b>Bold</b> Max", false),
                     SubscriptionsGalleryPlayer(9503, "Oscar & Co", true), SubscriptionsGalleryPlayer(9504, "Аня", false)};
  lists.followers = {SubscriptionsGalleryPlayer(9601, "Vera", true)};
  return std::any(lists);
})
VORL_GALLERY_SAMPLE(UserSubscriptionsScreen, "matches", [] {
  UserSubscriptionsGalleryLists lists;
  lists.following = {SubscriptionsGalleryPlayer(9501, "Mila", true)};
  // Any count from 0 up makes OnShowing start on the matches page, so this sample opens there with
  // 3 on the tab; the default of -1 opens on the following page.
  lists.matches = 3;
  return std::any(lists);
})

// ---- Row

void UserSubscriptionOsaElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindRowParts();
}

// A list row's parts may get their components after the row's own: bound at the first filling too.
void UserSubscriptionOsaElementWidget::BindRowParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // BindRowParts runs at creation and at each filling, so the flag keeps the listener single.
  // Without it a row filled five times would handle one drag five times.
  if (_swipe && !_swipeListened) {
    _swipeListened = true;
    _swipe->onEndDrag.AddListener([self = weak<UserSubscriptionOsaElementWidget>()] {
      if (auto* w = self.get()) w->OnEndSwipe();
    });
  }
}

// Data of another type, or without a user, is ignored and the row keeps what it had. Once `_data`
// is set its user is therefore present, which is why the press handlers test only `_data`.
void UserSubscriptionOsaElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto row = std::dynamic_pointer_cast<UserSubscriptionElementWidgetData>(data);
  if (!row || !row->user) return;
  BindRowParts();
  // The row closes as its list is dragged: it hears the data it shows, and only that.
  if (_data) _data->onScroll.RemoveRegistration(_scrollToken);
  // Replaced only after the old registration is removed: `_scrollToken` belongs to the old data's
  // event and means nothing to the new one.
  _data = std::move(row);
  auto self = weak<UserSubscriptionOsaElementWidget>();
  // The data is shared with the model and may outlive this widget, so the callback holds a weak
  // handle and does nothing once the widget is gone.
  _scrollToken = _data->onScroll.Add([self] {
    auto* w = self.get();
    if (w && w->isOpen()) w->ScrollToStart();
  });
  // A recycled row starts closed.
  _open = false;
  SubscriptionsSlide(_swipe, 0.0f);
  // The sideways slide and the unfollow button go together: a row that cannot be deleted gets
  // neither, so it has nothing to uncover.
  if (_swipe) _swipe->SetAxes(_data->isCanBeDeleted, false);
  UI::Dialogs::SetShown(_unfollowButton ? _unfollowButton->sceneObject() : nullptr, _data->isCanBeDeleted);
  if (_avatar) _avatar->LoadAvatar(_data->user->photo, false);
  UI::Dialogs::SetText(_userName, _data->user->firstName);
  UI::Dialogs::SetShown(_statusIcon, _data->user->isOnline);
  SetupTutorial(_data->tutorialStep);
  SetupMessageButtons();
}

void UserSubscriptionOsaElementWidget::SetupMessageButtons() {
  // With locked conversations on, a locked one shows the locked button in place of the message one.
  const auto messenger = GameConfig::ModuleConfig<Config::MessengerConfig>();
  // A missing messenger config or lock section counts as locking being off, and then the plain
  // message button shows.
  const bool locking = messenger && messenger->dialogLocked && messenger->dialogLocked->isEnabled;
  const bool locked = locking && _data && _data->user && _data->user->isLockedMessengerDialog;
  UI::Dialogs::SetShown(_sendMessageButton ? _sendMessageButton->sceneObject() : nullptr, !locked);
  UI::Dialogs::SetShown(_lockedMessageButton ? _lockedMessageButton->sceneObject() : nullptr, locked);
}

// The step in the row's data was chosen when its page was converted, and the preference may have
// moved on since. At 2 the tutorial is over, so an older step is overruled here and the hand
// hides.
void UserSubscriptionOsaElementWidget::SetupTutorial(UserSubscriptionTutorialStep step) {
  if (engine::Preferences::GetInt(UserSubscriptionsScreen::kTutorialPreference, 0) >= 2) step = UserSubscriptionTutorialStep::None;
  if (!_tutorialHand) return;
  if (step == UserSubscriptionTutorialStep::ZoomPhoto) _tutorialHand->PlayClickAnimation();
  else if (step == UserSubscriptionTutorialStep::Unsubscribe) _tutorialHand->PlaySwipeAnimation();
  else _tutorialHand->Hide();
}

// ---- The tutorial's hand

void UserSubscriptionTutorialHandAnimView::Hide() {
  // Clearing the state name marks the hand as idle; the animator flag is lowered before the object
  // is hidden.
  _playing.clear();
  if (auto* animator = sceneObject()->FindComponent<engine::Animator>()) animator->SetBool("playing", false);
  UI::Dialogs::SetShown(sceneObject(), false);
}

void UserSubscriptionTutorialHandAnimView::PlayClickAnimation() { Play(kClickState, "👆"); }
void UserSubscriptionTutorialHandAnimView::PlaySwipeAnimation() { Play(kSwipeState, "👈"); }

// Serves both gestures: the glyph becomes the hand's text, and the state name is both remembered
// in `_playing` and used as the animator's trigger. Parts are bound on each play, so a text that
// was not there earlier is still found.
void UserSubscriptionTutorialHandAnimView::Play(const char* state, const char* glyph) {
  UI::Dialogs::SetShown(sceneObject(), true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UI::Dialogs::SetText(_tutorialHandText, glyph);
  _playing = state;
  if (auto* animator = sceneObject()->FindComponent<engine::Animator>()) {
    animator->SetBool("playing", true);
    animator->SetTrigger(state);
  }
}

void UserSubscriptionOsaElementWidget::OnProfilePressed() {
  if (!_data) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "profile", _data->statPlace, std::to_string(_data->user->userId));
  if (auto* ui = SubscriptionsUi()) ui->OpenProfileScreen(std::static_pointer_cast<Profile>(_data->user));
}

// Opens the photo when there is one and, on a teaching row, moves the tutorial from its first step
// to its second. The preference goes from 0 to 1, and ScrollToEnd later takes it to 2.
void UserSubscriptionOsaElementWidget::OnPhotoPressed() {
  if (!_data) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "zoom_photo", _data->statPlace, std::to_string(_data->user->userId));
  if (_data->user->photo)
    if (auto* ui = SubscriptionsUi()) ui->TryOpenZoomAvatarDialog(_data->user->userId, *_data->user->photo);
  if (_data->tutorialStep == UserSubscriptionTutorialStep::ZoomPhoto) {
    engine::Preferences::SetInt(UserSubscriptionsScreen::kTutorialPreference, 1);
    // The step is written to the data too, not just to the hand, so the same row filled again
    // shows the swipe and not the click.
    _data->tutorialStep = UserSubscriptionTutorialStep::Unsubscribe;
    SetupTutorial(_data->tutorialStep);
  }
}

// Only asks: the row stays until the player has confirmed and the request has succeeded, when the
// model rebuilds the list.
void UserSubscriptionOsaElementWidget::OnUnfollowPressed() {
  if (!_data || !_data->isCanBeDeleted) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "unsubscribe", kSubscriptionsScreenPlace, std::to_string(_data->user->userId));
  if (_data->onDeleteButtonPressed) _data->onDeleteButtonPressed(_data->user->userId, _data->user->firstName);
}

void UserSubscriptionOsaElementWidget::OnShopPressed() {
  if (!_data) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "shop", _data->statPlace, std::to_string(_data->user->userId));
  // The row does not know how the shop opens; the callback set by the model chooses between the
  // card and the shop alone.
  if (_data->onShopButtonPressed) _data->onShopButtonPressed(_data->user);
}

void UserSubscriptionOsaElementWidget::OnSendMessagePressed() {
  if (!_data) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "personal_dialog", _data->statPlace, std::to_string(_data->user->userId));
  // The dialog gets its own ShortProfile made from the row's profile, so it does not share the
  // row's object.
  if (auto* ui = SubscriptionsUi())
    ui->ShowScreenNamed("PersonalDialogScreen",
                        std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{std::make_shared<ShortProfile>(*_data->user), false, ""})));
}

void UserSubscriptionOsaElementWidget::OnLockedMessagePressed() {
  if (!_data) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "personal_dialog_unlocked", _data->statPlace,
                  std::to_string(_data->user->userId));
  if (_data->unlockDialogButtonPressed) _data->unlockDialogButtonPressed(_data->user);
}

// Snaps a half-dragged row to the nearer end. A position of 0.6 opens it and 0.4 closes it;
// exactly 0.5 closes it too, as the comparison is strict.
void UserSubscriptionOsaElementWidget::OnEndSwipe() {
  if (!_data || !_swipe) return;
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "user_swipe", _data->statPlace, std::to_string(_data->user->userId));
  if (_swipe->horizontalNormalizedPosition() > 0.5f) ScrollToEnd();
  else ScrollToStart();
}

// Reached through a finished swipe. On a row at the Unsubscribe step it also ends the tutorial,
// storing 2 so that GetTutorialStep gives None from then on.
void UserSubscriptionOsaElementWidget::ScrollToEnd() {
  SubscriptionsSlide(_swipe, 1.0f);
  _open = true;
  if (_data && _data->tutorialStep == UserSubscriptionTutorialStep::Unsubscribe) {
    // Stored before SetupTutorial is called, since that reads the preference back.
    engine::Preferences::SetInt(UserSubscriptionsScreen::kTutorialPreference, 2);
    _data->tutorialStep = UserSubscriptionTutorialStep::None;
    SetupTutorial(_data->tutorialStep);
  }
}

// Closing leaves the tutorial as it is: a swipe that falls back does not count as learnt.
void UserSubscriptionOsaElementWidget::ScrollToStart() {
  SubscriptionsSlide(_swipe, 0.0f);
  _open = false;
}

// ---- Model

UserSubscriptionsController* UserSubscriptionsScreen::controller() const {
  // Looked up anew on each call and null while the collaborators are not there, so the result has
  // to be tested before use.
  const auto* c = SocialCollaborators::Of(_links);
  return c ? c->userSubscriptionsController : nullptr;
}

ToDController* UserSubscriptionsScreen::toDController() const {
  const auto* c = SocialCollaborators::Of(_links);
  return c ? c->toDController : nullptr;
}

// Tests the config instance and each nested section, so a missing one simply means there is no
// matches page.
bool UserSubscriptionsScreen::isMatchesListEnabled() {
  auto tod = GameConfig::hasInstance() ? GameConfig::ModuleConfig<Config::ToDConfig>() : nullptr;
  return tod && tod->matching && tod->matching->isListEnabled;
}

int UserSubscriptionsScreen::countOfMatchingCount() const {
  auto* tod = toDController();
  return tod ? tod->countOfMatchingCount() : 0;
}

// Decides by precedence: a switched-off list always wins, then a forced opening, then the config
// flag together with a count above 0. A forced opening thus lands on the matches even when the
// count is 0.
bool UserSubscriptionsScreen::DecideStartOnMatches() const {
  if (!isMatchesListEnabled()) return false;
  if (_isForceMatchTabOpen) return true;
  auto tod = GameConfig::ModuleConfig<Config::ToDConfig>();
  // Needs no null tests of its own, because isMatchesListEnabled has just found both the config
  // and its matching section.
  return tod->matching->isOpenMatchTabEnabled && countOfMatchingCount() > 0;
}

// Calls back with `nullopt` when there is no controller or the request fails. When the showing has
// ended in the meantime it does not call back at all, so a caller must not count on an answer.
void UserSubscriptionsScreen::RequestMatchesItems(std::function<void(std::optional<MatchesList>)> onCompleted) {
  auto* subscriptions = controller();
  if (!subscriptions) {
    if (onCompleted) onCompleted(std::nullopt);
    return;
  }
  // `this` alone could dangle when the answer comes. The weak pointer is tested first, and only if
  // the screen still lives is its `_generation` read.
  std::weak_ptr<char> life = _life;
  const uint64_t generation = _generation;
  subscriptions->RequestMatchingList([this, life, generation, onCompleted](std::shared_ptr<Network::GetMatchingListResponse> answer,
                                                                          const std::string& error) {
    // An answer for a screen gone or an earlier showing is dropped.
    if (life.expired() || generation != _generation) return;
    if (!answer) {
      Logg::LogError("Failed to get matching list error: " + error);
      if (onCompleted) onCompleted(std::nullopt);
      return;
    }
    // The counters go into the service before the tab's count is set, because countOfMatchingCount
    // reads them back from there.
    if (auto* tod = toDController()) tod->matchingService.UpdateMatchingCount(answer->counters.get());
    if (auto* view = _view()) view->SetMatchesCount(countOfMatchingCount());
    if (onCompleted) onCompleted(answer->list);
  });
}

// Does nothing without the controller; the enum travels as its plain integer.
void UserSubscriptionsScreen::SendToDTutorialCompleted(Config::ToDMatchHintType hintType) {
  if (auto* tod = toDController()) tod->SendToDMatchingTutorialCompleted(static_cast<int>(hintType));
}

void UserSubscriptionsScreen::GoToToDRoom() {
  Statistic::Send(kButtonClickStat, "go_to_room", kSubscriptionsScreenPlace);
  Room::RoomShowParameter parameter;
  // The room parameter names a kind of room and no particular one: a truth-or-dare room without
  // voice.
  parameter.isVoiceRoom = false;
  parameter.roomPlayType = RoomPlayTypeEnum::todRoom;
  if (auto* ui = SubscriptionsUi()) ui->OpenRoomScreen(std::any(parameter), kSubscriptionsScreenPlace, "");
}

// Keeps the rows whose first name contains the text anywhere, ignoring case, in their old order.
// "MI" becomes "mi" and is found in "mila", so Mila stays, while "oscar & co" drops out. An empty
// text returns the rows untouched.
UserSubscriptionRows UserSubscriptionsScreen::FilterByFirstName(const UserSubscriptionRows& rows, const std::string& text) {
  if (text.empty()) return rows;
  const std::string needle = SubscriptionsLower(text);
  UserSubscriptionRows kept;
  for (const auto& row : rows)
    if (row->user && SubscriptionsLower(row->user->firstName).find(needle) != std::string::npos) kept.push_back(row);
  return kept;
}

// The preference counts finished steps: 0 teaches the photo tap, 1 the swipe, 2 and above nothing.
// At 0 a player with a default photo gives None without moving the count, so the lesson waits for
// a first row with a real photo.
UserSubscriptionTutorialStep UserSubscriptionsScreen::GetTutorialStep(bool isPlayerWithDefaultPhoto) {
  switch (engine::Preferences::GetInt(kTutorialPreference, 0)) {
    case 0: return isPlayerWithDefaultPhoto ? UserSubscriptionTutorialStep::None : UserSubscriptionTutorialStep::ZoomPhoto;
    case 1: return UserSubscriptionTutorialStep::Unsubscribe;
    default: return UserSubscriptionTutorialStep::None;
  }
}

// The matches page counts as ended because this screen never pages it; isLoading answers false for
// it for the same reason.
bool UserSubscriptionsScreen::isEndReached(SubscriptionPageType type) const {
  return type == SubscriptionPageType::Subscribes ? _subscribesEnd : type == SubscriptionPageType::Followers ? _followersEnd : true;
}

bool UserSubscriptionsScreen::isLoading(SubscriptionPageType type) const {
  return type == SubscriptionPageType::Subscribes ? _subscribesLoading : type == SubscriptionPageType::Followers && _followersLoading;
}

// Has three ways through: sample lists are shown as they stand, a switched-off feature leads back
// to the previous screen, and otherwise the state is set up for a real showing. The pointer form
// of any_cast gives null for another type, so an empty or foreign parameter just falls through to
// the defaults.
engine::Routine UserSubscriptionsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (const auto* lists = std::any_cast<UserSubscriptionsGalleryLists>(&parameter)) {
    // Raised here as well, so that an answer still under way from an earlier showing cannot land
    // among the samples.
    ++_generation;
    _isSubscribesActive = true;
    _subscribesData = ConvertSubscribes(lists->following);
    _followersData = ConvertFollowers(lists->followers);
    // Both lists are marked as ended, so scrolling a sample never sends a request.
    _subscribesEnd = _followersEnd = true;
    if (auto* view = _view()) {
      // Has to come before SetList, because Initialize clears both lists.
      view->Initialize(true, lists->matches >= 0, true);
      view->SetList(SubscriptionPageType::Subscribes, _subscribesData);
      view->SetList(SubscriptionPageType::Followers, _followersData);
      view->SetMatchesCount(std::max(lists->matches, 0));
    }
    co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  auto* subscriptions = controller();
  if (!subscriptions || !subscriptions->enabled()) {
    Logg::Log("[UserSubscriptionsScreen] Following is off; back to the previous screen");
    if (auto* ui = SubscriptionsUi()) ui->ShowPreviousScreen();
    // This path does not reach the base showing, so it must complete the state itself or whoever
    // waits for it would wait on.
    state->Complete();
    co_return;
  }
  // Raised before anything is requested: the matches request below must carry the new number, or
  // its answer would be taken for an old one and dropped.
  ++_generation;
  _searchText.clear();
  _userId = SubscriptionsOwnId();
  _isSubscribesActive = true;
  _isForceMatchTabOpen = false;
  _placeFrom.clear();
  if (const auto* given = std::any_cast<ShowParameters>(&parameter)) {
    // An id of 0 means the own lists, already chosen above.
    if (given->userId != 0) _userId = given->userId;
    _isSubscribesActive = given->isSubscribesActive;
    _isForceMatchTabOpen = given->isForceMatchTabOpen;
    _placeFrom = given->placeFrom;
  }
  // Another player's lists have no following page: only the own following list can be asked for.
  if (_userId != SubscriptionsOwnId()) _isSubscribesActive = false;
  // Another player's followers never open on the matches, which are the player's own.
  _startOnMatches = _isSubscribesActive && DecideStartOnMatches();
  // Names the page for the statistic in the same order as Initialize picks its start index:
  // followers first, then matches, then following.
  const char* tab = !_isSubscribesActive ? "followers" : _startOnMatches ? "matches" : "following";
  if (_startOnMatches) RequestMatchesItems({});
  if (auto* view = _view()) {
    // The view is fully reset before the base showing runs below, so it does not come up with the
    // last showing's page or rows.
    view->Initialize(_isSubscribesActive, _startOnMatches, isMatchesListEnabled());
    view->SetMatchesCount(countOfMatchingCount());
  }
  Statistic::Send("user_subscriptions_screen_open", tab, _placeFrom, std::to_string(_userId));
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

// The first list request waits until the screen is up. With no view or controller nothing is
// requested, but the state completes all the same.
engine::Routine UserSubscriptionsScreen::OnPostShowing(UI::ProgressStatePtr state) {
  // The matches page loads no list of this screen: the following page waits for its first visit.
  if (auto* view = _view(); view && controller() && !_startOnMatches)
    view->TryUpdateData(_isSubscribesActive ? SubscriptionPageType::Subscribes : SubscriptionPageType::Followers);
  state->Complete();
  co_return;
}

engine::Routine UserSubscriptionsScreen::OnHiding(UI::ProgressStatePtr state) {
  // Raised first, so answers to requests still under way are dropped and cannot refill the data
  // cleared below. They cannot clear the loading flags any more either, which is why these are
  // reset here by hand.
  ++_generation;
  _subscribesData.clear();
  _followersData.clear();
  _searchText.clear();
  // `_deleting` is left out on purpose of the request: an unfollow still under way keeps its id
  // until its own answer, and the next showing cannot send it twice.
  _subscribesEnd = _followersEnd = false;
  _subscribesLoading = _followersLoading = false;
  co_await AScreenWith::OnHiding(std::move(state));
}

// Builds one row per profile, skipping null ones. The callbacks capture `this` with the `life`
// token because rows are shared objects that widgets may still hold when the screen is gone.
UserSubscriptionRows UserSubscriptionsScreen::ConvertSubscribes(const std::vector<std::shared_ptr<Profile>>& profiles) {
  UserSubscriptionRows rows;
  std::weak_ptr<char> life = _life;
  for (const auto& profile : profiles) {
    if (!profile) continue;
    auto row = std::make_shared<UserSubscriptionElementWidgetData>();
    row->isCanBeDeleted = true;
    row->statPlace = "following";
    row->user = profile;
    row->onDeleteButtonPressed = [this, life](uint64_t id, const std::string& name) {
      if (!life.expired()) DeleteSubscription(id, name);
    };
    row->onShopButtonPressed = [this, life](const std::shared_ptr<Profile>& user) {
      if (!life.expired()) ShowShopFor(user);
    };
    row->unlockDialogButtonPressed = [this, life](const std::shared_ptr<Profile>& user) {
      if (!life.expired()) UnlockDialog(user);
    };
    // Only the first row of a page can teach.
    row->tutorialStep = rows.empty() ? GetTutorialStep(profile->isPlayerWithDefaultPhoto || !profile->photo) : UserSubscriptionTutorialStep::None;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Followers cannot be unfollowed, so no delete callback is set, and the deletion flag and tutorial
// step stay at their defaults.
UserSubscriptionRows UserSubscriptionsScreen::ConvertFollowers(const std::vector<std::shared_ptr<Profile>>& profiles) {
  UserSubscriptionRows rows;
  std::weak_ptr<char> life = _life;
  for (const auto& profile : profiles) {
    if (!profile) continue;
    auto row = std::make_shared<UserSubscriptionElementWidgetData>();
    row->statPlace = "followers";
    row->user = profile;
    row->onShopButtonPressed = [this, life](const std::shared_ptr<Profile>& user) {
      if (!life.expired()) ShowShopFor(user);
    };
    rows.push_back(std::move(row));
  }
  return rows;
}

// Returns whether a request was sent. On false `onCompleted` is never called: the list has ended,
// is already loading, or cannot be asked for. On true it is called once the answer comes, unless
// the showing has ended by then.
bool UserSubscriptionsScreen::RequestAdditionalItems(SubscriptionPageType type,
                                                     std::function<void(std::optional<UserSubscriptionRows>)> onCompleted) {
  if (type == SubscriptionPageType::Matches) return false;
  const bool subscribes = type == SubscriptionPageType::Subscribes;
  // The following request carries no user id and so always means the own list; asking for it on
  // another player's screen would show the wrong people.
  if (subscribes && !_isSubscribesActive) return false;
  // A reference to the member, so setting it below marks the chosen list as loading; the other
  // list can still load at the same time.
  bool& loading = subscribes ? _subscribesLoading : _followersLoading;
  if ((subscribes ? _subscribesEnd : _followersEnd) || loading) return false;
  auto* subscriptions = controller();
  if (!subscriptions) return false;
  // Set before the request goes out, so that an answer delivered within the call clears it
  // afterwards and not the other way round.
  loading = true;
  // The rows already held are the offset. With a page size of 20 and pages of 20, 20 and 7 the
  // offsets are 0, 20 and 40. It counts the unfiltered data, so a search does not shift it.
  const int offset = static_cast<int>((subscribes ? _subscribesData : _followersData).size());
  const int pageSize = subscriptions->pageSize();
  const uint64_t generation = _generation;
  std::weak_ptr<char> life = _life;
  auto answered = [this, life, generation, subscribes, pageSize, onCompleted](std::optional<std::vector<std::shared_ptr<Profile>>> page) {
    // A page of an earlier showing, or of a screen gone, is dropped.
    if (life.expired() || generation != _generation) return;
    (subscribes ? _subscribesLoading : _followersLoading) = false;
    // A failure clears the loading flag but not the offset or the end, so the same page can be
    // requested again.
    if (!page) {
      if (onCompleted) onCompleted(std::nullopt);
      return;
    }
    UserSubscriptionRows rows = subscribes ? ConvertSubscribes(*page) : ConvertFollowers(*page);
    UserSubscriptionRows& data = subscribes ? _subscribesData : _followersData;
    // The model and the caller share the same row objects, so a tutorial step changed on a row is
    // seen through both lists.
    data.insert(data.end(), rows.begin(), rows.end());
    // A short page is the last one: 7 of 20 ends the list. A list of exactly 40 ends only with a
    // third, empty page. The size received is compared, not the rows built from it.
    if (static_cast<int>(page->size()) < pageSize) (subscribes ? _subscribesEnd : _followersEnd) = true;
    if (onCompleted) onCompleted(std::move(rows));
  };
  if (subscribes) subscriptions->RequestAdditionalSubscribes(offset, answered);
  else subscriptions->RequestAdditionalFollowersById(_userId, offset, answered);
  return true;
}

// Filters only the rows loaded so far and sends no request. The text is kept so that
// RemoveSubscriptionRow can filter by it again.
void UserSubscriptionsScreen::Search(const std::string& text) {
  _searchText = text;
  auto* view = _view();
  if (!view) return;
  view->SetList(SubscriptionPageType::Followers, FilterByFirstName(_followersData, text), !text.empty());
  // Another player's showing has no following list, so there is nothing to filter.
  if (_isSubscribesActive) view->SetList(SubscriptionPageType::Subscribes, FilterByFirstName(_subscribesData, text), !text.empty());
}

// Asks first, then unfollows, and drops the row only once the server agrees. The id sits in
// `_deleting` while the request is under way and keeps a second dialog or request for that player
// away.
void UserSubscriptionsScreen::DeleteSubscription(uint64_t id, const std::string& userName) {
  const auto* collaborators = SocialCollaborators::Of(_links);
  if (!collaborators || !collaborators->uiManager || _deleting.count(id)) return;
  UI::Dialogs::MessageConfirmationDialogData data;
  data.title = UI::Dialogs::Loc("ostrel_unsubscribe", "Unsubscribe");
  // The name goes in as typed: the dialog's texts are plain.
  data.description = UI::Dialogs::ReplaceAll(
      UI::Dialogs::Loc("ostrel_unsubscribe_warning_description", "Are you sure want to unsubscribe {user}?"), "{user}", userName);
  data.buttonTextYes = UI::Dialogs::Loc("ostrel_delete", "Delete");
  data.buttonTextNo = UI::Dialogs::Loc("ostrel_cancel", "Cancel");
  data.hideAnyway = true;
  data.onShownStatisticKey = "unsubscribe_warning_shown";
  std::weak_ptr<char> life = _life;
  data.onButtonNoPressed = [] { Statistic::Send(kButtonClickStat, "unsubscribe_warning_no", ""); };
  data.onButtonYesPressed = [this, life, id] {
    Statistic::Send(kButtonClickStat, "unsubscribe_warning_yes", "");
    // The dialog can outlive the screen, so `life` is tested before controller() touches a member.
    auto* subscriptions = life.expired() ? nullptr : controller();
    // Tested again on the confirmation, since time has passed since the dialog was built and the
    // id may have gone into the set meanwhile.
    if (!subscriptions || _deleting.count(id)) return;
    _deleting.insert(id);
    if (auto* view = _view()) view->ShowFullScreenLoading(true);
    // Taken when the player confirms, not when the dialog opens, so it marks the showing in which
    // the request was sent.
    const uint64_t generation = _generation;
    // Serves both outcomes. The id and the spinner are released in any showing, or the player
    // could stay blocked. The row is removed only in the showing that sent the request, as a later
    // one loads its own list.
    auto ended = [this, life, id, generation](bool removed, const std::string& error) {
      if (life.expired()) return;
      _deleting.erase(id);
      if (auto* view = _view()) view->ShowFullScreenLoading(false);
      if (!removed) {
        Logg::LogError("Failed to delete subscription error: " + error);
        UI::Dialogs::ShowActionFailedToast();
      } else if (generation == _generation) {
        RemoveSubscriptionRow(id);
      }
    };
    subscriptions->DeleteUserSubscription(
        id, [ended] { ended(true, ""); }, [ended](const std::string& error) { ended(false, error); });
  };
  collaborators->uiManager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(data));
}

void UserSubscriptionsScreen::UnlockDialog(const std::shared_ptr<Profile>& profile) {
  const auto* collaborators = SocialCollaborators::Of(_links);
  // Without the profile or the lock service the tap has no effect.
  if (!profile || !collaborators || !collaborators->dialogLockedService) return;
  collaborators->dialogLockedService->TryShowLockedDialog(std::make_shared<ShortProfile>(*profile));
}

void UserSubscriptionsScreen::ShowShopFor(const std::shared_ptr<Profile>& user) {
  // The view's card over the shop; without a view the shop alone.
  if (auto* view = _view(); view && view->shopHud()) return view->OpenShop(user);
  OpenShop(user);
}

// Opens the shop with no target, unlike the card, which passes its placeholder for the animations
// to aim at. It also serves the view when that has no card.
void UserSubscriptionsScreen::OpenShop(const std::shared_ptr<Profile>& user) {
  if (!user) return;
  if (auto* ui = SubscriptionsUi()) ui->ShowGiftAndCollectionsShop(user, nullptr, kSubscriptionsScreenPlace, true, {}, {});
}

// Removes the row from the full data, not from the filtered list, so it does not come back when
// the search is cleared. The next page's offset becomes one smaller with it: 40 rows held become
// 39.
void UserSubscriptionsScreen::RemoveSubscriptionRow(uint64_t id) {
  auto found = std::find_if(_subscribesData.begin(), _subscribesData.end(), [id](const auto& row) { return row->user && row->user->userId == id; });
  if (found == _subscribesData.end()) {
    Logg::LogError("user with id " + std::to_string(id) + " not found in subscribes widgets list!");
    return;
  }
  _subscribesData.erase(found);
  // The list shown stays the one the search text asks for.
  if (auto* view = _view())
    view->SetList(SubscriptionPageType::Subscribes, FilterByFirstName(_subscribesData, _searchText), !_searchText.empty());
}

void UserSubscriptionsScreen::GoToPreviousScreen() {
  if (auto* ui = SubscriptionsUi()) ui->ShowPreviousScreen();
}

// Falls back to 1 without a controller, the same floor the controller keeps.
int UserSubscriptionsScreen::pageSize() const {
  auto* subscriptions = controller();
  return subscriptions ? subscriptions->pageSize() : 1;
}

// ---- View

void UserSubscriptionsScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  SpinnerLoadingScreen::BindTemplateParts(parts);
}

// Connects the controls to the view. Each callback holds a weak handle and does nothing once the
// view is gone. The back button and the two lists are used without a test, so the template must
// provide them; the other parts may be missing.
void UserSubscriptionsScreenView::OnInitialized() {
  auto self = weak<UserSubscriptionsScreenView>();
  _backButton->onClick.AddListener([self] {
    if (auto* v = self.get()) v->OnBackButtonPressed();
  });
  // With the pager the tabs are its index: a tab scrolls it and the pager reports the page.
  Widgets::StylePinkPillTabs(_tabs ? _tabs->FindComponent<Widgets::TabChanger>() : nullptr);
  // A tab always brings its page: the pager alone skips a tab it takes for the page it is on
  // while its pages still move.
  if (auto* tabs = _tabs ? _tabs->FindComponent<Widgets::TabChanger>() : nullptr)
    _tabToken = tabs->onTabChanged.Add([self](int page) {
      auto* v = self.get();
      if (v && v->_pager) v->_pager->ScrollTo(page);
    });
  if (_pager) {
    // The pages stay active while out of sight: a list filled while its page is off keeps its
    // rows where they are when the page comes back, instead of being laid out again from its end.
    _pager->enableClipping = false;
    // Tabs only scroll the pager; the page change itself is reported here, so a tap and a swipe
    // meet in OnPageChanged.
    _pagerToken = _pager->onPageChanged.Add([self](int page) {
      if (auto* v = self.get()) v->OnPageChanged(page);
    });
  } else {
    // Builds a click handler for a fixed page. Without a pager the two tabs call OnPageChanged
    // directly, 0 for following and 1 for followers.
    const auto tabPressed = [self](int page) {
      return [self, page] {
        if (auto* v = self.get()) v->OnPageChanged(page);
      };
    };
    if (_followingTab) _followingTab->onClick.AddListener(tabPressed(0));
    if (_followersTab) _followersTab->onClick.AddListener(tabPressed(1));
  }
  if (_goToRoomButton)
    _goToRoomButton->onClick.AddListener([self] {
      auto* v = self.get();
      if (auto* m = v ? v->model() : nullptr) m->GoToToDRoom();
    });
  if (_matchesHintButton)
    _matchesHintButton->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnMatchesHintPressed();
    });
  if (_searchButton)
    _searchButton->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnSearchButtonPressed();
    });
  if (_clearSearchButton)
    _clearSearchButton->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnClearSearchField();
    });
  if (_searchField)
    _searchField->onValueChanged.AddListener([self](const std::string& text) {
      if (auto* v = self.get()) v->OnSearch(text);
    });
  // The end of a drag asks for more when the rows below the last in sight are fewer than a page;
  // the page spinner shows while one is on its way.
  for (UserSubscriptionOsaList* list : {_followingPage.get(), _followersPage.get()}) {
    // Binding comes first, because the adapter read on the next line is one of the list's parts.
    list->BindParts();
    UserSubscriptionOsaListAdapter* adapter = list->adapter();
    if (!adapter) continue;
    auto weakList = list->weak<UserSubscriptionOsaList>();
    // The adapter's event holds the list only weakly; the token is kept with the view's other
    // registrations.
    _tokens.push_back(adapter->onEndDrag.Add([weakList] {
      if (auto* l = weakList.get()) l->OnEndDragEventTrigger();
    }));
    // Both lists drive the one spinner, so it follows whichever reported last.
    list->onNextPageLoading.Add([self](bool loading) {
      if (auto* v = self.get()) UI::Dialogs::SetShown(v->_pageSpinner, loading);
    });
  }
}

void UserSubscriptionsScreenView::OnHide() {
  if (_pager && _pagerToken) _pager->onPageChanged.RemoveRegistration(_pagerToken);
  _pagerToken = 0;
  // Empties the field without notifying the model, which clears its own search text in OnHiding.
  HideSearch();
  // Has an effect only while the card is up; it then closes the gift shop as well, so the shop
  // does not stay open over the next screen.
  if (_shopUserHud) _shopUserHud->Hide();
  _followingPage->Clear();
  _followersPage->Clear();
}

// Matches has no list of this kind and gives null. The methods below test for that and then do
// nothing or answer false.
UserSubscriptionOsaList* UserSubscriptionsScreenView::panel(SubscriptionPageType type) const {
  return type == SubscriptionPageType::Subscribes ? _followingPage.get() : type == SubscriptionPageType::Followers ? _followersPage.get() : nullptr;
}

Widgets::VerticalScrollerOsaAdapter* UserSubscriptionsScreenView::list(SubscriptionPageType type) const {
  auto* page = panel(type);
  return page ? page->adapter() : nullptr;
}

bool UserSubscriptionsScreenView::stubShown(SubscriptionPageType type) const {
  auto* page = panel(type);
  return page && page->stubShown();
}

bool UserSubscriptionsScreenView::searchStubShown(SubscriptionPageType type) const {
  auto* page = panel(type);
  return page && page->searchStubShown();
}

// Resets the look of the search only. The rows stay filtered, so the caller must clear the lists
// or have the model search for an empty text.
void UserSubscriptionsScreenView::HideSearch() {
  _searchShown = false;
  if (_searchField) _searchField->SetTextWithoutNotify("");
  _followingPage->SetSearchStubActive(false);
  _followersPage->SetSearchStubActive(false);
  UI::Dialogs::SetShown(_searchBar, false);
}

// Prepares the view for one showing and ends by moving to the start page. The offered flags must
// be set before that move, because OnPageChanged checks them and would turn the page away.
void UserSubscriptionsScreenView::Initialize(bool isSubscribesActive, bool isStartMatchesTab, bool isMatchesOffered) {
  HideSearch();
  UI::Dialogs::SetShown(_pageSpinner, false);
  for (UserSubscriptionOsaList* page : {_followingPage.get(), _followersPage.get()}) {
    // Old rows go before the list is tied to the model again, so nothing from the last showing
    // stays in sight.
    page->Clear();
    page->Initialize(model());
  }
  UI::Dialogs::SetShown(_tabs, isSubscribesActive);
  if (_followingTab) UI::Dialogs::SetShown(_followingTab->sceneObject(), isSubscribesActive);
  if (_followersTab) _followersTab->SetInteractable(isSubscribesActive);
  _subscribesOffered = isSubscribesActive;
  // Matches belong to the own player, so they are offered only beside the own following list,
  // whatever the config says.
  _matchesOffered = isSubscribesActive && isMatchesOffered;
  const bool matches = _matchesOffered;
  UI::Dialogs::SetShown(_matchesTab, matches);
  UI::Dialogs::SetShown(_matchesHint, false);
  // Another player's followers are the one page: the pager does not move.
  if (_pager && _pager->scrollRect()) _pager->scrollRect()->SetAxes(isSubscribesActive, false);
  // No page is current yet. Without this a start page equal to the last one could be taken for a
  // repeat within the same frame.
  _page = -1;
  // Another player's lists give 1, the own ones 2 when starting on matches and 0 otherwise. A
  // matches start that is not offered falls back to 0.
  SetStartIdx(!isSubscribesActive ? 1 : isStartMatchesTab && matches ? 2 : 0);
}

// Without a pager the change is reported directly and loads the page's data. With one, the content
// is also placed by hand: for a viewport 1000 wide, page 2 puts it at x = -2000, with y unchanged.
void UserSubscriptionsScreenView::SetStartIdx(int index) {
  if (!_pager) return OnPageChanged(index);
  // The pager learns its pages at its first showing; the screen may set its page before that.
  _pager->UpdatePagesLayout();
  _pager->SetCurrentPage(index);
  // The start page stands at once: the pager's next layout reads its page (and lights its tab)
  // from where the pages stand.
  if (engine::ScrollPane* pane = _pager->scrollRect())
    pane->SetContentPosition({-pane->viewportSize().x * static_cast<float>(index),
                              pane->contentPosition().y});
}

void UserSubscriptionsScreenView::ShowPage(int index) {
  // With a pager this is all that happens: the pages stay active and scrolling brings them into
  // sight.
  _page = index;
  // Without a pager the pages take turns.
  if (_pager) return;
  _followingPage->SetActive(_page == 0);
  _followersPage->SetActive(_page == 1);
  UI::Dialogs::SetShown(_matchesPage, _page == 2);
}

void UserSubscriptionsScreenView::SetMatchesCount(int count) {
  // A negative count is shown as 0.
  UI::Dialogs::SetText(_matchesCount, std::to_string(std::max(count, 0)));
}

bool UserSubscriptionsScreenView::matchesHintShown() const { return _matchesHint && _matchesHint->isActive(); }

// The hint is hidden before the server is told, so a second press finds it gone and sends nothing.
void UserSubscriptionsScreenView::OnMatchesHintPressed() {
  if (!matchesHintShown()) return;
  UI::Dialogs::SetShown(_matchesHint, false);
  if (auto* screen = model()) screen->SendToDTutorialCompleted(Config::ToDMatchHintType::MatchItem);
}

void UserSubscriptionsScreenView::SetFollowersSearchStubActive(bool active) { _followersPage->SetSearchStubActive(active); }
void UserSubscriptionsScreenView::SetSubscribesSearchStubActive(bool active) { _followingPage->SetSearchStubActive(active); }

void UserSubscriptionsScreenView::SetList(SubscriptionPageType type, const UserSubscriptionRows& rows, bool searchResult) {
  if (auto* page = panel(type)) page->SetList(rows, searchResult);
}

void UserSubscriptionsScreenView::TryUpdateData(SubscriptionPageType type) {
  if (auto* page = panel(type)) page->TryUpdateData();
}

// True only when the list, its adapter and the model are all there; the model's page size sets how
// many rows should still lie below.
bool UserSubscriptionsScreenView::isNeedAdditionalItems(SubscriptionPageType type) const {
  auto* page = panel(type);
  auto* screen = model();
  return page && screen && page->adapter() && page->adapter()->isNeedAdditionalItems(screen->pageSize());
}

void UserSubscriptionsScreenView::OnEndDragEventTrigger(SubscriptionPageType type) {
  if (auto* page = panel(type)) page->OnEndDragEventTrigger();
}

void UserSubscriptionsScreenView::CheckNextPage(SubscriptionPageType type) {
  if (auto* page = panel(type)) page->RequestNextPage();
}

// The one place where a page becomes current. It drops repeats, turns back pages not on offer,
// then records the page, loads its list or settles the matches hint, and sends the statistic.
void UserSubscriptionsScreenView::OnPageChanged(int index) {
  auto* screen = model();
  if (!screen || index < 0 || index > 2) return;
  // The tab and the pager may both report one page in a frame: it is taken once.
  const int64_t frame = engine::Time::frameCount();
  // Only a repeat in the same frame is dropped. The same page reported in a later frame passes and
  // gives its list another chance to load.
  if (index == _page && frame == _pageFrame) return;
  _pageFrame = frame;
  // A page the screen does not offer sends the pager back to the one it came from.
  const bool offered = index == 1 || (index == 0 && _subscribesOffered) || (index == 2 && _matchesOffered);
  if (!offered) {
    // With following not on offer, the way back is always the followers page, 1. With it on offer
    // and page 0 current, a swipe to a missing matches page goes back to 0. With no current page
    // yet it is 1, the page that is always offered.
    const int back = !_subscribesOffered || _page < 0 || _page == index ? 1 : _page;
    // `_page` has not changed at this point, so the refused page leaves no trace in the view's
    // state.
    if (_pager && back != index) _pager->SetCurrentPage(back);
    return;
  }
  ShowPage(index);
  if (index < 2) {
    UI::Dialogs::SetShown(_matchesHint, false);
    // Visiting a page is what loads it, so the list not opened first costs no request until the
    // player goes there.
    TryUpdateData(index == 0 ? SubscriptionPageType::Subscribes : SubscriptionPageType::Followers);
  } else {
    // The matches hint shows until the server hears that it was seen.
    auto tod = GameConfig::hasInstance() ? GameConfig::ModuleConfig<Config::ToDConfig>() : nullptr;
    // The two branches differ in kind, so the result is a temporary vector in either case; binding
    // it to a const reference keeps it alive to the end of the block.
    const auto& hints = tod && tod->matching ? tod->matching->hints : std::vector<Config::ToDMatchHintType>{};
    UI::Dialogs::SetShown(_matchesHint, std::find(hints.begin(), hints.end(), Config::ToDMatchHintType::MatchItem) != hints.end());
  }
  // Refused pages and repeats have returned above and are not counted.
  Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, std::to_string(index), "slide");
}

// Works as a switch. Closing has to call Search with an empty text, because HideSearch empties the
// field silently and the lists would stay filtered. Only the opening is counted in the statistic.
void UserSubscriptionsScreenView::OnSearchButtonPressed() {
  if (_searchShown) {
    HideSearch();
    if (auto* screen = model()) screen->Search("");
    return;
  }
  ShowSearch();
  if (auto* screen = model()) Statistic::Send(UserSubscriptionsScreen::kButtonClickStat, "search", "", std::to_string(screen->userId()));
}

void UserSubscriptionsScreenView::ShowSearch() {
  _searchShown = true;
  UI::Dialogs::SetShown(_searchBar, true);
}

void UserSubscriptionsScreenView::OnClearSearchField() {
  // Uses the notifying setter, so the change comes back through OnSearch and the full lists return
  // while the bar stays open.
  if (_searchField) _searchField->SetText("");
}

void UserSubscriptionsScreenView::OnSearch(const std::string& text) {
  if (auto* screen = model()) screen->Search(text);
}

// A task that has already ended, well or badly, gets no spinner: the loading view would be put up
// for work that is over.
void UserSubscriptionsScreenView::OnPostShowLoading(UI::AsyncTaskPtr loadingTask) {
  using TaskState = std::remove_reference_t<decltype(*loadingTask)>::State;
  if (loadingTask && (loadingTask->state() == TaskState::Processed || loadingTask->state() == TaskState::Failed)) return;
  SpinnerLoadingScreen::OnPostShowLoading(std::move(loadingTask));
}

// Switches the base class's loading view, used to cover the screen while an unfollow is under way.
void UserSubscriptionsScreenView::ShowFullScreenLoading(bool shown) {
  if (shown) ShowLoading();
  else HideLoading();
}

void UserSubscriptionsScreenView::OpenShop(const std::shared_ptr<Profile>& user) {
  // The card's Show opens the shop itself, so only one of the two branches may run.
  if (_shopUserHud) _shopUserHud->Show(user);
  else UserSubscriptionsScreen::OpenShop(user);
}

void UserSubscriptionsScreenView::OnBackButtonPressed() {
  if (auto* screen = model()) screen->GoToPreviousScreen();
}

}  // namespace Vorl

namespace {
// The constant exists for its initializer: the lambda runs once during static initialization and
// registers the row and the hand under their names. Nothing reads the value, hence `maybe_unused`.
[[maybe_unused]] const bool kUserSubscriptionViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UserSubscriptionOsaElementWidget>("UserSubscriptionOsaElementWidget");
  engine::ComponentRegistry::Register<Vorl::UserSubscriptionTutorialHandAnimView>("UserSubscriptionTutorialHandAnimView");
  return true;
}();
}  // namespace
