/*
 * Loads the rating tops when the screen opens and spreads them over three category widgets, a list
 * and the player's own row. The model starts the request and, on success, hands the tops to the
 * view's Init, which fills the categories and then selects the first page. From there control runs
 * downwards and back: a page selects a category and its first tab, the tab change fills the
 * podium, and the category reports type and interval to the view, which rebuilds the list. Presses
 * travel up through callbacks to the view, which sends statistics and asks the model to navigate.
 */
#include "progress/leagues/RatingsScreen.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

#include <map>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "progress/ProgressCollaborators.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/RatingsController.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RatingsWinnerWidget);

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::TabChanger);

VORL_PART_BINDING(RatingsCategoryWidget);
VORL_PART_BINDING(RatingsOsaListAdapter);
VORL_PART_BINDING(RatingsTopPlayerSlot);

VORL_PART_BINDING(Widgets::HorizontalPager);

using Config::RatingTopInterval;
using Config::RatingTopType;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Shown;

// The keys are the pager's page numbers. OnTypeChanged treats a page without an entry as SendGift,
// so a new page needs a line here.
const std::map<int, RatingTopType> RatingsScreenView::_pageIdxMap = {
    {0, RatingTopType::SendGift}, {1, RatingTopType::ReceiveGift}, {2, RatingTopType::PurchaseCoins}};
// The keys are tab numbers, and a tab without an entry counts as Day. Entry 0 is also the period a
// category starts with, since SetInitTab selects tab 0.
const std::map<int, RatingTopInterval> RatingsCategoryWidget::_tabIdxMap = {
    {0, RatingTopInterval::Day}, {1, RatingTopInterval::Week}, {2, RatingTopInterval::Month}};

namespace {

// The result points into `top` and is valid only while that object's interval list stays
// unchanged. A null `top` or a missing interval gives null, which callers treat as a period
// without entries.
const Config::RatingTopsByInterval* PeriodOf(const Config::RatingTopsByType* top, RatingTopInterval interval) {
  if (!top) return nullptr;
  for (const auto& byInterval : top->topsByInterval)
    if (byInterval.interval == interval) return &byInterval;
  return nullptr;
}

// The tab colours are the layout's: filled while active, dim while not.
void StyleTabs(Widgets::TabChanger* tabs) {
  // Colours already present are kept, so Bind may call this on each refill without building them
  // again.
  if (!tabs || tabs->_activeParams) return;
  const engine::SceneObject* root = tabs->sceneObject();
  auto active = std::make_shared<Widgets::TabParamsPairColors>();
  active->bgColor = LeagueWidgets::LayoutColor(root, "activeBg", engine::Color::FromBytes(255, 61, 119));
  active->textColor = LeagueWidgets::LayoutColor(root, "activeText", engine::Color::white());
  auto inactive = std::make_shared<Widgets::TabParamsPairColors>();
  inactive->bgColor = LeagueWidgets::LayoutColor(root, "inactiveBg", engine::Color(1, 1, 1, 0));
  inactive->textColor = LeagueWidgets::LayoutColor(root, "inactiveText", engine::Color(1, 1, 1, 0.6f));
  tabs->_activeParams = active;
  tabs->_inactiveParams = inactive;
}

}  // namespace

std::string RatingTopUserData::PointsText() const {
  // An entry without a profile cannot be recognised as the player's own and is masked like a
  // stranger's. With hiding on, 1500 points read "******" for others and "1500" for the player.
  const bool mine = user.profile && user.profile->userId == OwnUserId();
  return isHidePoints && !mine ? "******" : std::to_string(user.points);
}

// ---- One entry

void RatingEntryView::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void RatingEntryView::OnRowPressed() {
  if (_onPressed) _onPressed();
}

void RatingEntryView::OnMedalPressed() {
  if (_onMedalPressed) _onMedalPressed(_shownMedal);
}

engine::Text* RatingEntryView::nameText() const { return _name ? _name->nameText() : nullptr; }

bool RatingEntryView::medalShown() const { return _medalButton && _medalButton->sceneObject()->isActive(); }

// Fills a widget that may have shown someone else before, so the name, the callbacks, the medal
// and the button's visibility are all set anew. The user may lack a profile or a medal.
void RatingEntryView::Show(const Config::RatingTopUser& user, bool isHidePoints, std::function<void()> onPressed,
                           MedalAction onMedalPressed) {
  Bind();
  if (_points) _points->SetText(RatingTopUserData(user, isHidePoints).PointsText());
  LeaguesCommon::ShowPhoto(_avatar, user.profile.get());
  if (user.profile) LeaguesCommon::ShowName(_name, *user.profile);
  else if (_name) _name->Reset();
  // A press reaches only the callbacks of the entry shown now.
  _onPressed = std::move(onPressed);
  _onMedalPressed = std::move(onMedalPressed);
  // OnMedalPressed hands back this stored medal, not one passed with the press. It is null for an
  // entry without a medal, whose button is hidden on the next line.
  _shownMedal = user.medal;
  if (_medalButton) _medalButton->sceneObject()->SetActive(user.medal != nullptr);
  const GameConfig* config = LeaguesCommon::TheConfig();
  if (_medal && user.medal && config)
    _medal->Load(config->GetAchievementMedalsImageUrl(static_cast<int>(user.medal->currentStage),
                                                      static_cast<int>(user.medal->medalType), MedalSize::small),
                 0.3f);
}

void RatingsTopPlayerSlot::Initialize(const RatingTopUserData& data, std::function<void(const RatingTopUserData&)> itemPressed) {
  // Show binds too, but the place text is used before Show runs, so the parts have to be bound
  // here first.
  Bind();
  if (_place) _place->SetText(std::to_string(data.user.place));
  std::function<void()> pressed;
  // Wrapped only when there is a handler: a lambda around an empty function would pass the check
  // in OnRowPressed and then fail when called. The row is captured by value, so a press still has
  // its data after the caller's copy is gone.
  if (itemPressed) pressed = [itemPressed, data] { itemPressed(data); };
  Show(data.user, data.isHidePoints, std::move(pressed), data.onMedalPressed);
}

void RatingsWinnerWidget::Init(const Config::RatingTopUser* user, bool isHidePoints, RatingUserAction onUserPressed,
                               MedalAction onMedalPressed) {
  // A place whose user has no profile is treated like an unoccupied one. The hidden widget keeps
  // its old texts, which is why podiumNames looks at the active state before reading a name.
  const bool shown = user && user->profile;
  sceneObject()->SetActive(shown);
  if (!shown) return;
  std::function<void()> pressed;
  // The entry is copied because `user` points into the category's group, which the next Init
  // replaces.
  if (onUserPressed) pressed = [onUserPressed, entry = *user] { onUserPressed(entry); };
  Show(*user, isHidePoints, std::move(pressed), std::move(onMedalPressed));
}

// ---- One category

void RatingsCategoryWidget::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  StyleTabs(_tabs);
}

void RatingsCategoryWidget::Init(const Config::RatingTopsByType* group, TopSwitched onTopSwitched, RatingUserAction onUserPressed,
                                 MedalAction onMedalPressed, bool isHidePoints) {
  // The view passes null for a type that the tops do not contain. The category then keeps the
  // group and callbacks of an earlier call.
  if (!group) {
    Logg::LogError("RatingTopsByType is null!");
    return;
  }
  Bind();
  // A private copy keeps later tab changes independent of the view's own list, which is reassigned
  // whenever new tops arrive.
  _group = std::make_shared<Config::RatingTopsByType>(*group);
  _onTopSwitched = std::move(onTopSwitched);
  _onUserPressed = std::move(onUserPressed);
  _onMedalPressed = std::move(onMedalPressed);
  _isHidePoints = isHidePoints;
  if (!_tabs) return;
  // Attached once however often the category is filled.
  if (_tabToken) _tabs->onTabChanged.RemoveRegistration(_tabToken);
  // The handler holds only a weak handle, so a tab change after the widget has gone does nothing.
  _tabToken = _tabs->onTabChanged.Add([self = weak<RatingsCategoryWidget>()](int tab) {
    if (auto* widget = self.get()) widget->OnTabChanged(tab);
  });
}

// Selects the Day tab. Init has to subscribe to the tabs before this, or the change would find no
// listener here and the podium would stay unfilled.
void RatingsCategoryWidget::SetInitTab() {
  Bind();
  if (_tabs) _tabs->ManualTabSet(0);
}

// Refills the podium for the chosen period and then passes the choice on to the view.
void RatingsCategoryWidget::OnTabChanged(int tab) {
  const auto known = _tabIdxMap.find(tab);
  _currentInterval = known != _tabIdxMap.end() ? known->second : RatingTopInterval::Day;
  const Config::RatingTopsByInterval* period = PeriodOf(_group.get(), _currentInterval);
  RatingsWinnerWidget* const podium[] = {_firstPlace, _secondPlace, _thirdPlace};
  for (int place = 1; place <= 3; ++place) {
    // Stays null when nobody holds the place, and Init then hides that widget instead of leaving
    // the previous period's winner in it. If two users share a place, the first in the list is
    // shown. Place 3 goes to index 2 of the podium array.
    const Config::RatingTopUser* entry = nullptr;
    if (period)
      for (const auto& user : period->users)
        if (user.place == place) {
          entry = &user;
          break;
        }
    if (RatingsWinnerWidget* widget = podium[place - 1]) widget->Init(entry, _isHidePoints, _onUserPressed, _onMedalPressed);
  }
  // The view builds the list below the podium from this call. The type comes from the group, so
  // without a group there is nothing to report.
  if (_onTopSwitched && _group) _onTopSwitched(_group->type, _currentInterval);
}

std::vector<std::string> RatingsCategoryWidget::podiumNames() const {
  std::vector<std::string> names;
  // Hidden or missing places give an empty string, so positions still match places: with only
  // second place held, the result is an empty string, the name, and an empty string.
  for (const RatingsWinnerWidget* widget : {_firstPlace.get(), _secondPlace.get(), _thirdPlace.get()}) {
    const engine::Text* name = widget && widget->sceneObject()->isActive() ? widget->nameText() : nullptr;
    names.push_back(name ? name->text() : std::string());
  }
  return names;
}

void RatingsCategoryWidget::OnDestroying() {
  if (_tabs && _tabToken) _tabs->onTabChanged.RemoveRegistration(_tabToken);
  // Zero stands for "not subscribed", here and in the check before removal in Init.
  _tabToken = 0;
}

// ---- Model

engine::Routine RatingsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Without collaborators or a controller the screen still opens, only without a refresh.
  RatingsController* ratings = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->ratingsController : nullptr;
  if (ratings) {
    // The completion handler captures a bare `this`, and the screen may be destroyed while the
    // request is running. The expired token tells the handler to leave before it touches any
    // member.
    std::weak_ptr<char> life = _life;
    auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
        [ratings](Merovint::Utils::ProgressStatePtr s) { return ratings->GetTop(s); });
    // The view is filled only when the refresh succeeds.
    task->onCompleted.Add([this, life, ratings] {
      if (life.expired()) return;
      if (auto* view = _view()) view->Init(ratings->tops());
    });
    // The task starts only after its handler is attached, so one that finishes at once is still
    // noticed. With a view, the view starts it along with the loading display; without one it is
    // started directly.
    if (auto* view = _view()) view->ShowLoadingAndStartTask(task);
    else task->Start();
  }
  // The refresh is not awaited here, so the base class goes on with showing the screen while the
  // tops may still be on their way.
  co_await UI::AScreenViewModelWithStat<RatingsScreenView>::OnShowing(std::move(state), std::move(parameter));
}

void RatingsScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

void RatingsScreen::OpenAchievementMedalsScreen(const AchievementMedalShort& medal) {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowScreenNamed("AchievementMedalsScreen", std::any(AchievementMedalsScreen::OpenParameters{1, medal.medalType}));
}

void RatingsScreen::ShowHelpDialog(Config::RatingTopType type) {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::RatingsHelpDialogKey>(UI::RatingsHelpParameters{type});
}

void RatingsScreen::ShowTargetProfile(const std::shared_ptr<ShortProfile>& profile) {
  // The parameter holds a shared pointer to the profile, so a receiver must cast the std::any to
  // exactly that pointer type. Entries without a profile open nothing.
  if (profile && UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(std::any(profile), profile->userId);
}

// ---- View

std::string RatingsScreenView::TabText(RatingTopType type, RatingTopInterval interval) {
  return std::string(Records::EnumName(type)) + "-" + Records::EnumName(interval);
}

void RatingsScreenView::OnInitialized() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The pager's index view need not be a TabChanger; the cast gives null for another kind, and the
  // styling is then skipped.
  if (auto* categories = _categoryPager ? dynamic_cast<Widgets::TabChanger*>(_categoryPager->pageIndexView) : nullptr)
    StyleTabs(categories);
  // Nothing of the player's own until a top names them.
  if (_meUser) Shown(_meUser->sceneObject(), false);
}

void RatingsScreenView::OnHide() {
  // Page changes are ignored from here until the next Init subscribes again.
  if (_categoryPager && _pageToken) _categoryPager->onPageChanged.RemoveRegistration(_pageToken);
  _pageToken = 0;
  UI::SpinnerLoadingScreen<RatingsScreen>::OnHide();
}

// The pointer leads into the view's own list and becomes invalid when Init assigns new tops.
const Config::RatingTopsByType* RatingsScreenView::Top(RatingTopType type) const {
  for (const auto& byType : _ratingTopsByTypes)
    if (byType.type == type) return &byType;
  return nullptr;
}

RatingsCategoryWidget* RatingsScreenView::CategoryWidget(RatingTopType type) const {
  switch (type) {
    case RatingTopType::ReceiveGift:
      return _receiveGiftWidget;
    case RatingTopType::PurchaseCoins:
      return _purchaseCoinsWidget;
    default:
      return _sendGiftWidget;
  }
}

void RatingsScreenView::Init(const std::vector<Config::RatingTopsByType>& tops) {
  // Stored before anything else, because both the category widgets below and OnTopSwitched look
  // their data up in this list through Top.
  _ratingTopsByTypes = tops;
  if (_osa)
    _osa->Initialization([self = weak<RatingsScreenView>()](const RatingTopUserData& row) {
      if (auto* view = self.get()) view->OnUserPressed(row.user);
    });
  // Child widgets keep these callbacks, so they carry a weak handle: they neither prolong the
  // view's life nor reach it once it is gone.
  auto self = weak<RatingsScreenView>();
  auto topSwitched = [self](RatingTopType type, RatingTopInterval interval) {
    if (auto* view = self.get()) view->OnTopSwitched(type, interval);
  };
  auto userPressed = [self](const Config::RatingTopUser& user) {
    if (auto* view = self.get()) view->OnUserPressed(user);
  };
  auto medalPressed = [self](const std::shared_ptr<AchievementMedalShort>& medal) {
    if (auto* view = self.get()) view->OnMedalPressed(medal);
  };
  // Points are hidden only in the coins category.
  for (RatingTopType type : {RatingTopType::SendGift, RatingTopType::ReceiveGift, RatingTopType::PurchaseCoins})
    if (RatingsCategoryWidget* widget = CategoryWidget(type))
      widget->Init(Top(type), topSwitched, userPressed, medalPressed, type == RatingTopType::PurchaseCoins);
  if (_categoryPager) {
    // Init runs again with each successful refresh; without this removal a page change would be
    // handled once for every earlier run.
    if (_pageToken) _categoryPager->onPageChanged.RemoveRegistration(_pageToken);
    _pageToken = _categoryPager->onPageChanged.Add([self](int page) {
      if (auto* view = self.get()) view->OnTypeChanged(page);
    });
    // Comes last, since choosing a page sets off the filling and needs the categories and the
    // subscription in place. Without a pager the same step is called directly.
    _categoryPager->SetCurrentPage(0);
  } else {
    OnTypeChanged(0);
  }
}

// Each change of category starts again at the first tab. Page 2, for example, gives PurchaseCoins,
// whose widget selects tab 0 and so shows the Day period.
void RatingsScreenView::OnTypeChanged(int page) {
  const auto known = _pageIdxMap.find(page);
  _currentType = known != _pageIdxMap.end() ? known->second : RatingTopType::SendGift;
  if (RatingsCategoryWidget* widget = CategoryWidget(_currentType)) widget->SetInitTab();
}

void RatingsScreenView::OnTopSwitched(RatingTopType type, RatingTopInterval interval) {
  Statistic::Send("rating_screen_switch_tab", TabText(_currentType, _currentInterval), "");
  _currentType = type;
  _currentInterval = interval;
  const bool hidePoints = type == RatingTopType::PurchaseCoins;
  const Config::RatingTopsByInterval* period = PeriodOf(Top(type), interval);
  if (_osa) {
    _osa->ClearData();
    std::vector<RatingTopUserData> rows;
    // The podium already shows places 1 to 3, so users at places 1 to 5 leave rows for 4 and 5
    // only. A missing period leaves the list empty.
    if (period)
      for (const auto& user : period->users)
        if (user.place > 3) rows.push_back(RowData(user, hidePoints));
    _osa->SetData(rows);
  }
  if (period && period->meUser && _meUser) {
    Shown(_meUser->sceneObject(), true);
    _meUser->Initialize(RowData(*period->meUser, hidePoints), [self = weak<RatingsScreenView>()](const RatingTopUserData& row) {
      if (auto* view = self.get()) view->OnUserPressed(row.user);
    });
  }
}

RatingTopUserData RatingsScreenView::RowData(const Config::RatingTopUser& user, bool hidePoints) {
  RatingTopUserData row(user, hidePoints);
  // The callback travels inside the row's data, because the slot that displays the row takes its
  // medal handler from there.
  row.onMedalPressed = [self = weak<RatingsScreenView>()](const std::shared_ptr<AchievementMedalShort>& medal) {
    if (auto* view = self.get()) view->OnMedalPressed(medal);
  };
  return row;
}

void RatingsScreenView::OnMedalPressed(const std::shared_ptr<AchievementMedalShort>& medal) {
  // An entry widget passes on its stored medal even when that is null, so this check must precede
  // the dereferences below.
  if (!medal) return;
  Statistic::Send("achievement_medals_screen_open", std::string(Records::EnumName(medal->medalType)), "ratings");
  if (auto* m = _viewModel()) m->OpenAchievementMedalsScreen(*medal);
}

void RatingsScreenView::OnHelpPressed() {
  Statistic::Send("rating_screen_help_click", TabText(_currentType, _currentInterval), "");
  if (auto* m = _viewModel()) m->ShowHelpDialog(_currentType);
}

void RatingsScreenView::OnUserPressed(const Config::RatingTopUser& user) {
  // A user without a profile is still counted, with an empty id, though ShowTargetProfile then
  // opens nothing.
  Statistic::Send("rating_screen_player_click", TabText(_currentType, _currentInterval), std::to_string(user.place),
                  user.profile ? std::to_string(user.profile->userId) : std::string());
  if (auto* m = _viewModel()) m->ShowTargetProfile(user.profile);
}

// Reads the list's data, not its visible slots, so rows scrolled out of sight are included.
std::vector<int32_t> RatingsScreenView::listPlaces() const {
  std::vector<int32_t> places;
  if (_osa)
    for (const RatingTopUserData& row : _osa->GetData()) places.push_back(row.user.place);
  return places;
}

std::vector<std::string> RatingsScreenView::podiumNames() const {
  const RatingsCategoryWidget* widget = CategoryWidget(_currentType);
  // Without a widget the result still has three entries, the same size the widget itself returns.
  return widget ? widget->podiumNames() : std::vector<std::string>(3);
}

bool RatingsScreenView::meRowShown() const { return _meUser && _meUser->sceneObject()->isActive(); }

VORL_SCREEN_RESOURCE(RatingsScreen, "RatingsScreen", RatingsScreenView)

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers the component types by name during
// static initialisation; nothing reads its value.
[[maybe_unused]] const bool kRatingsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RatingsTopPlayerSlot>("RatingsTopPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::RatingsWinnerWidget>("RatingsWinnerWidget");
  engine::ComponentRegistry::Register<Vorl::RatingsCategoryWidget>("RatingsCategoryWidget");
  engine::ComponentRegistry::Register<Vorl::RatingsOsaListAdapter>("RatingsOsaListAdapter");
  return true;
}();
}  // namespace
