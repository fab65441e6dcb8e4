#include "progress/leagues/RatingsScreen.h"

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "core/reactive/FunctionalTask.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/RatingsController.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "data/config/GameConfig.h"
#include "dialogs/progress/RatingsHelpDialog.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

using Config::RatingTopInterval;
using Config::RatingTopType;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Shown;

std::string RatingTopUserData::PointsText() const {
  const bool mine = user.profile && user.profile->userId == OwnUserId();
  return isHidePoints && !mine ? "******" : std::to_string(user.points);
}

// ---- Row

void RatingsTopPlayerSlot::OnCreated() {
  AScrollElementWidget::OnCreated();
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_place, "_place");
  parts.BindOptional(_name, "_name");
  parts.BindOptional(_points, "_points");
  parts.BindOptional(_avatar, "_avatar");
  parts.BindOptional(_button, "_rowButton");
  if (_button)
    _button->onClick.AddListener([self = weak<RatingsTopPlayerSlot>()] {
      auto* w = self.get();
      if (w && w->_data && w->onClicked) w->onClicked(w->_data);
    });
  BindMedal();
}

void RatingsTopPlayerSlot::BindMedal() {
  // The medal's button may get its component after the row's own: looked for until found.
  if (_medalButton) return;
  engine::TemplateParts(sceneObject()).BindOptional(_medalButton, "_medalButton");
  if (_medalButton)
    _medalButton->onClick.AddListener([self = weak<RatingsTopPlayerSlot>()] {
      auto* w = self.get();
      if (w && w->_data && w->_data->onMedalPressed) w->_data->onMedalPressed(w->_data->user.medal);
    });
}

void RatingsTopPlayerSlot::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = std::dynamic_pointer_cast<RatingTopUserData>(data);
  if (!_data) return;
  const auto& user = _data->user;
  if (_place) _place->SetText(std::to_string(user.place));
  if (_points) _points->SetText(_data->PointsText());
  if (_name) _name->SetText(user.profile ? user.profile->firstName : std::string());
  if (_avatar) {
    PlayerStats* stats = PlayerStats::Current();
    if (user.profile && !(stats && stats->blackList().IsPlayerInBlackList(user.profile->userId)))
      _avatar->LoadAvatar(user.profile->photo, false);
    else _avatar->Reset();
  }
  // The medal shows only with the entry's own.
  BindMedal();
  if (_medalButton) _medalButton->sceneObject()->SetActive(user.medal != nullptr);
  if (!_medal && _medalButton) _medal = _medalButton->sceneObject()->FindComponentInChildren<RemoteRawImage>(true);
  if (_medal && user.medal && GameConfig::hasInstance())
    _medal->Load(GameConfig::instance()->GetAchievementMedalsImageUrl(static_cast<int>(user.medal->currentStage),
                                                                      static_cast<int>(user.medal->medalType), MedalSize::small),
                 0.3f);
}

// ---- Model

engine::Routine RatingsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  RatingsController* ratings = _game ? _game->ratingsController.get() : nullptr;
  if (ratings) {
    std::weak_ptr<char> life = _life;
    auto task = std::make_shared<Merovint::Utils::FunctionalTask>(
        [ratings](Merovint::Utils::ProgressStatePtr s) { return ratings->GetTop(s); });
    // The view is filled only when the refresh succeeds.
    task->onCompleted.Add([this, life, ratings] {
      if (life.expired()) return;
      if (auto* view = _view()) view->Init(ratings->tops());
    });
    if (auto* view = _view()) view->ShowLoadingAndStartTask(task);
    else task->Start();
  }
  co_await UI::AScreenViewModelWithStat<RatingsScreenView>::OnShowing(std::move(state), std::move(parameter));
}

void RatingsScreen::GoPreviousScreen() {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowPreviousScreen();
}

void RatingsScreen::OpenAchievementMedalsScreen(const AchievementMedalShort& medal) {
  if (UI::VorlUI::hasInstance())
    UI::VorlUI::instance()->ShowScreenNamed("AchievementMedalsScreen", std::any(AchievementMedalsScreen::OpenParameters{1, medal.medalType}));
}

void RatingsScreen::ShowHelpDialog(Config::RatingTopType type) {
  if (UI::VorlUI::hasInstance())
    UI::VorlUI::instance()->ShowDialogImmediately<FeatureDialogs::RatingsHelpDialog>(FeatureDialogs::RatingsHelpDialog::ShowParameters{type});
}

void RatingsScreen::ShowTargetProfile(const std::shared_ptr<ShortProfile>& profile) {
  if (profile && UI::VorlUI::hasInstance()) UI::VorlUI::instance()->OpenProfileScreen(std::any(profile), profile->userId);
}

// ---- View

std::string RatingsScreenView::TabText(RatingTopType type, RatingTopInterval interval) {
  return std::string(Records::EnumName(type)) + "-" + Records::EnumName(interval);
}

void RatingsScreenView::OnInitialized() {
  _listAdapter = _list->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  if (_listAdapter)
    _listAdapter->onElementClicked.Add([this](const Widgets::VerticalScrollerOsaAdapter::Data& element) {
      if (auto row = std::dynamic_pointer_cast<RatingTopUserData>(element)) OnUserPressed(row->user);
    });
  if (auto* me = _meUser->FindChild("_meRow")) _meRow = me->FindComponent<RatingsTopPlayerSlot>();
  if (_meRow) {
    _meRow->onClicked = [this](const std::shared_ptr<Widgets::AScrollElementData>& element) {
      if (auto row = std::dynamic_pointer_cast<RatingTopUserData>(element)) OnUserPressed(row->user);
    };
    Shown(_meUser, false);
  }
}

void RatingsScreenView::Init(const std::vector<Config::RatingTopsByType>& tops) {
  _tops = tops;
  OnTypeChanged(0);
}

const Config::RatingTopsByInterval* RatingsScreenView::Period(RatingTopType type, RatingTopInterval interval) const {
  for (const auto& byType : _tops)
    if (byType.type == type) {
      for (const auto& byInterval : byType.topsByInterval)
        if (byInterval.interval == interval) return &byInterval;
      return nullptr;
    }
  return nullptr;
}

void RatingsScreenView::OnTypeChanged(int page) {
  _currentType = page == 1 ? RatingTopType::ReceiveGift : page == 2 ? RatingTopType::PurchaseCoins : RatingTopType::SendGift;
  OnTabChanged(0);
}

void RatingsScreenView::OnTabChanged(int tab) {
  const RatingTopInterval interval = tab == 1 ? RatingTopInterval::Week : tab == 2 ? RatingTopInterval::Month : RatingTopInterval::Day;
  OnTopSwitched(_currentType, interval);
}

void RatingsScreenView::OnTopSwitched(RatingTopType type, RatingTopInterval interval) {
  Statistic::Send("rating_screen_switch_tab", TabText(_currentType, _currentInterval), "");
  _currentType = type;
  _currentInterval = interval;
  ShowTabMarks();
  const bool hidePoints = type == RatingTopType::PurchaseCoins;
  const Config::RatingTopsByInterval* period = Period(type, interval);
  // The podium: places 1 to 3.
  for (int place = 1; place <= 3; ++place) {
    engine::SceneObject* winner = _podium->FindChild("_place" + std::to_string(place));
    if (!winner) continue;
    const Config::RatingTopUser* entry = nullptr;
    if (period)
      for (const auto& user : period->users)
        if (user.place == place) entry = &user;
    winner->SetActive(entry && entry->profile);
    if (!entry || !entry->profile) continue;
    if (auto* slot = winner->FindComponent<RatingsTopPlayerSlot>()) {
      slot->SetupData(RowData(*entry, hidePoints));
      slot->onClicked = [this](const std::shared_ptr<Widgets::AScrollElementData>& element) {
        if (auto row = std::dynamic_pointer_cast<RatingTopUserData>(element)) OnUserPressed(row->user);
      };
    }
  }
  if (_listAdapter) {
    std::vector<Widgets::VerticalScrollerOsaAdapter::Data> rows;
    if (period)
      for (const auto& user : period->users)
        if (user.place > 3) rows.push_back(RowData(user, hidePoints));
    _listAdapter->SetData(rows);
  }
  if (period && period->meUser && _meRow) {
    Shown(_meUser, true);
    _meRow->SetupData(RowData(*period->meUser, hidePoints));
  }
}

void RatingsScreenView::ShowTabMarks() {
  const std::pair<engine::Button*, bool> marks[] = {
      {_sendGiftTab, _currentType == RatingTopType::SendGift}, {_receiveGiftTab, _currentType == RatingTopType::ReceiveGift},
      {_purchaseCoinsTab, _currentType == RatingTopType::PurchaseCoins}, {_dayTab, _currentInterval == RatingTopInterval::Day},
      {_weekTab, _currentInterval == RatingTopInterval::Week}, {_monthTab, _currentInterval == RatingTopInterval::Month}};
  for (const auto& [button, on] : marks)
    if (auto* mark = button->sceneObject()->FindChild("_selected")) mark->SetActive(on);
}

std::shared_ptr<RatingTopUserData> RatingsScreenView::RowData(const Config::RatingTopUser& user, bool hidePoints) {
  auto row = std::make_shared<RatingTopUserData>(user, hidePoints);
  row->onMedalPressed = [self = weak<RatingsScreenView>()](const std::shared_ptr<AchievementMedalShort>& medal) {
    if (auto* view = self.get()) view->OnMedalPressed(medal);
  };
  return row;
}

void RatingsScreenView::OnMedalPressed(const std::shared_ptr<AchievementMedalShort>& medal) {
  if (!medal) return;
  Statistic::Send("achievement_medals_screen_open", std::string(Records::EnumName(medal->medalType)), "ratings");
  if (auto* m = _viewModel()) m->OpenAchievementMedalsScreen(*medal);
}

void RatingsScreenView::OnHelpPressed() {
  Statistic::Send("rating_screen_help_click", TabText(_currentType, _currentInterval), "");
  if (auto* m = _viewModel()) m->ShowHelpDialog(_currentType);
}

void RatingsScreenView::OnUserPressed(const Config::RatingTopUser& user) {
  Statistic::Send("rating_screen_player_click", TabText(_currentType, _currentInterval), std::to_string(user.place),
                  user.profile ? std::to_string(user.profile->userId) : std::string());
  if (auto* m = _viewModel()) m->ShowTargetProfile(user.profile);
}

std::vector<int32_t> RatingsScreenView::listPlaces() const {
  std::vector<int32_t> places;
  if (_listAdapter)
    for (int i = 0; i < _listAdapter->count(); ++i)
      if (auto row = std::dynamic_pointer_cast<RatingTopUserData>(_listAdapter->GetItem(i))) places.push_back(row->user.place);
  return places;
}

std::vector<std::string> RatingsScreenView::podiumNames() const {
  std::vector<std::string> names;
  for (int place = 1; place <= 3; ++place) {
    engine::SceneObject* winner = _podium->FindChild("_place" + std::to_string(place));
    auto* slot = winner ? winner->FindComponent<RatingsTopPlayerSlot>() : nullptr;
    names.push_back(winner && winner->isActive() && slot && slot->nameText() ? slot->nameText()->text() : std::string());
  }
  return names;
}

VORL_SCREEN_RESOURCE(RatingsScreen, "RatingsScreen", RatingsScreenView)

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRatingsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RatingsTopPlayerSlot>("RatingsTopPlayerSlot");
  return true;
}();
}  // namespace
