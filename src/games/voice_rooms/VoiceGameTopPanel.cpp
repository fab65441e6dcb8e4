/*
 * Drives the voice game's top bar: the league, club league and event contest widgets with their
 * value, status line or countdown. OnShown reads the player's view and sets up each widget,
 * choosing a result state when a league reward waits and otherwise a status with an end time.
 * Setting a status picks a style row, and that row decides whether the text or the timer is
 * visible. Value panels take their number from the player's data or a source function and refresh
 * on change events. Setup supplies the collaborators behind the event contest and the X2 marks;
 * without them those stay off.
 */
#include "games/voice_rooms/VoiceGameTopPanel.h"

#include <algorithm>
#include <stdexcept>

#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "net/records/LeagueRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/framework/DeclaredPartsBinding.h"

// The bindings need the full types, which are included above.
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::TimerBase);
VORL_PART_BINDING(Vorl::VoiceGameClubLeagueStatPanel);
VORL_PART_BINDING(Vorl::VoiceGameEventContestStatPanel);
VORL_PART_BINDING(Vorl::VoiceGameLeagueStatPanel);

namespace Vorl {

VoiceGameRewardWidgetStatus VoiceGameWidgetsStatusAdapter::FromClanLeague(int clanLeagueStatus) {
  // Takes the raw number of the clan league's status. Codes without a case, such as the 3 that
  // CheckClubLeagueWidget passes when there is no clan league, become Unavailable.
  switch (clanLeagueStatus) {
    case 1: return VoiceGameRewardWidgetStatus::Default;
    case 2: return VoiceGameRewardWidgetStatus::Waiting;
    case 4: return VoiceGameRewardWidgetStatus::NotHaveClan;
    default: return VoiceGameRewardWidgetStatus::Unavailable;
  }
}

VoiceGameRewardWidgetStatus VoiceGameWidgetsStatusAdapter::FromLeague(int leagueStatus) {
  // The numbering differs from the clan league's: 2 means Waiting in both, but 0 is Waiting only
  // here. The 5 used for a missing league falls to Unavailable.
  switch (leagueStatus) {
    case 0:
    case 2: return VoiceGameRewardWidgetStatus::Waiting;
    case 1: return VoiceGameRewardWidgetStatus::Default;
    default: return VoiceGameRewardWidgetStatus::Unavailable;
  }
}

namespace {

// Null before the config exists; callers fall back to their own defaults.
GameConfig* VoiceTopConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

Utils::DateTime VoiceTopLocalEnd(int64_t seconds) {
  const GameConfig* config = VoiceTopConfig();
  // The seconds count from the config's reference time, not from the present moment: a reference
  // of 1,000,000 and 3,600 seconds end at 1,003,600. Without a config the reference is 0.
  return Utils::DateUtils::ConvertToDateTime((config ? config->referenceTime : 0) + seconds);
}

// The look of each status where the template gives none: a status line for the states without a
// running period, the countdown otherwise.
std::vector<VoiceGameValuePanelStatusInfo> VoiceTopDefaultStatuses() {
  const engine::Color grey{0.75f, 0.72f, 0.8f, 1.0f};
  // The Default row has no key and no text because that state shows the countdown in place of the
  // status line.
  return {{VoiceGameRewardWidgetStatus::Default, "", "", engine::Color::white(), false, false},
          {VoiceGameRewardWidgetStatus::Reward, "league_results_status_widget_title", "Results", engine::Color{1.0f, 0.79f, 0.25f, 1.0f}, false, true},
          {VoiceGameRewardWidgetStatus::Waiting, "league_waiting_results_status_widget_title", "Waiting", grey, true, true},
          {VoiceGameRewardWidgetStatus::Unavailable, "league_newbie_status_widget_title", "Unavailable", grey, true, true},
          {VoiceGameRewardWidgetStatus::NotHaveClan, "clan_search", "Clan search", engine::Color::white(), true, true}};
}

bool VoiceTopFlag(const std::function<bool()>& flag) { return flag && flag(); }

}  // namespace

// ---- Panels

void VoiceGameValuePanelWithTimer::BindTimer() {
  // Binds on first need, so ShowTimer and Initialize also find the timer when they are called
  // before OnCreated.
  if (!_timer) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VoiceGameValuePanelWithTimer::OnCreated() {
  ValuePanel::OnCreated();
  BindTimer();
  _button = sceneObject()->FindComponent<engine::Button>();
  // One listener is added for the panel's life and calls whatever _onPressed holds. Initialize
  // only swaps that function, so setting the panel up again does not stack handlers.
  if (_button)
    _button->onClick.AddListener([self = weak<VoiceGameValuePanelWithTimer>()] {
      if (auto* panel = self.get()) panel->OnPressed();
    });
}

void VoiceGameValuePanelWithTimer::ShowTimer(bool show) {
  BindTimer();
  if (_timer) _timer->Show(show);
}

// Asks the timer's object itself, so the answer also covers changes made outside ShowTimer.
bool VoiceGameValuePanelWithTimer::isTimerShown() const { return _timer && _timer->sceneObject()->isActive(); }

void VoiceGameValuePanelWithTimer::Initialize(std::function<void()> onPressed) {
  // The form without an end time has nothing to count down to, so it hides the timer.
  _onPressed = std::move(onPressed);
  ShowTimer(false);
}

void VoiceGameValuePanelWithTimer::Initialize(std::function<void()> onPressed, Utils::DateTime endTime) {
  _onPressed = std::move(onPressed);
  BindTimer();
  // Only the end time is set here. Whether the timer is visible is left to the caller; for panels
  // with a status, SetStatusStyle decides it.
  if (_timer) _timer->SetEndTime(endTime);
}

void VoiceGameValuePanelWithTimer::SetActive(bool value) { sceneObject()->SetActive(value); }

void VoiceGameValuePanelWithTimer::OnPressed() {
  if (_onPressed) _onPressed();
}

// A hand-set value (a reward flight counting up) draws the panel above its neighbours.
void VoiceGameValuePanelWithTimer::OnWillManuallyChanged() {
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(_frontSortingOrder);
}

void VoiceGameValuePanelWithTimer::OnValueUpdatedFromSource() {
  // A value from the source ends the hand-set phase, so the panel returns to its normal layer.
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetDrawOrder(_sortingOrder);
}

void VoiceGameValuePanelWithStatus::OnCreated() {
  VoiceGameValuePanelWithTimer::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Rows given by the template win as a whole; the defaults are used only when there are none, and
  // single missing rows are not filled in.
  if (_statusInfos.empty()) _statusInfos = VoiceTopDefaultStatuses();
  // SetIsX2Active may have run before creation; the remembered flag is applied now.
  if (_x2Icon) _x2Icon->SetActive(_isX2Active);
}

void VoiceGameValuePanelWithStatus::SetIsX2Active(bool value) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _isX2Active = value;
  if (_x2Icon) _x2Icon->SetActive(value);
}

void VoiceGameValuePanelWithStatus::Initialize(VoiceGameRewardWidgetStatus status, std::function<void()> onPressed,
                                               Utils::DateTime endTime) {
  // The end time goes in first, then the status, whose style decides whether the countdown or the
  // text is seen.
  VoiceGameValuePanelWithTimer::Initialize(std::move(onPressed), endTime);
  SetStatus(status);
}

void VoiceGameValuePanelWithStatus::InitializeResultState(std::function<void()> onPressed) {
  // The timer is hidden here, and the Reward style then settles what is shown.
  VoiceGameValuePanelWithTimer::Initialize(std::move(onPressed));
  SetStatus(VoiceGameRewardWidgetStatus::Reward);
}

void VoiceGameValuePanelWithStatus::SetStatus(VoiceGameRewardWidgetStatus status) {
  auto it = std::find_if(_statusInfos.begin(), _statusInfos.end(), [status](const auto& info) { return info.status == status; });
  // A status without a row changes nothing: the old look and the old _status both stay, so the two
  // never disagree.
  if (it == _statusInfos.end()) return;
  _status = status;
  SetStatusStyle(*it);
}

void VoiceGameValuePanelWithStatus::SetStatusStyle(const VoiceGameValuePanelStatusInfo& statusInfo) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_statusText) {
    // An empty key means there is nothing to look up, and the default text is used as it stands.
    // With a key, the default goes along as the fallback for the lookup.
    _statusText->SetText(statusInfo.key.empty() ? statusInfo.defaultLocale
                                                : LocalizationData::instance().GetString(statusInfo.key, statusInfo.defaultLocale));
    _statusText->SetColor(statusInfo.color);
    _statusText->sceneObject()->SetActive(statusInfo.isStatusActive);
  }
  // Text and countdown exclude each other: a row with an active status line hides the timer, and
  // one without it shows the timer.
  ShowTimer(!statusInfo.isStatusActive);
}

std::string VoiceGameValuePanelWithStatus::statusText() const {
  // Hidden text counts as empty, so the result is what the player can read, not what was last set.
  return _statusText && _statusText->sceneObject()->isActive() ? _statusText->text() : std::string();
}

void VoiceGameValuePanelDisable::OnCreated() {
  VoiceGameValuePanelWithStatus::OnCreated();
}

void VoiceGameValuePanelDisable::SetStatusStyle(const VoiceGameValuePanelStatusInfo& statusInfo) {
  // The base sets the text and timer; the rest adds the disabled look. The two icons get opposite
  // states, so a template with both shows one at a time.
  VoiceGameValuePanelWithStatus::SetStatusStyle(statusInfo);
  _disabledLook = statusInfo.isDisabled;
  if (_disabledIcon) _disabledIcon->SetActive(statusInfo.isDisabled);
  if (_enabledIcon) _enabledIcon->SetActive(!statusInfo.isDisabled);
  if (_disabledPanelBack) _disabledPanelBack->SetColor(statusInfo.isDisabled ? _disabledColor : _defaultColor);
}

int64_t VoiceGameLeagueStatPanel::GetValue() {
  auto player = UI::PlayerView();
  ProfileReadOnly* profile = player ? player->profile() : nullptr;
  // Without a player or profile the widget shows 0 instead of failing.
  return profile ? ShownCount(profile->tourPoints()) : 0;
}

void VoiceGameLeagueStatPanel::SubscribeToValueUpdates() {
  auto player = UI::PlayerView();
  ProfileReadOnly* profile = player ? player->profile() : nullptr;
  if (!profile) return;
  // The number sent with the event is ignored; it only serves as the signal that the value
  // changed. With no profile there is nothing to subscribe to.
  _tourPoints.Set(profile->onTourPointsChanged(), [self = weak<VoiceGameLeagueStatPanel>()](uint64_t) {
    if (auto* panel = self.get()) panel->OnValueChanged();
  });
}

void VoiceGameLeagueStatPanel::UnsubscribeFromValueUpdates() { _tourPoints.Drop(); }

int64_t SpeakerRoomLeagueStatPanel::GetValue() {
  auto player = UI::PlayerView();
  ProfileReadOnly* profile = player ? player->profile() : nullptr;
  // Reads the same tour points as VoiceGameLeagueStatPanel, but the class keeps its own
  // subscription.
  return profile ? ShownCount(profile->tourPoints()) : 0;
}

void SpeakerRoomLeagueStatPanel::SubscribeToValueUpdates() {
  auto player = UI::PlayerView();
  ProfileReadOnly* profile = player ? player->profile() : nullptr;
  if (!profile) return;
  // Set replaces the earlier registration: never two.
  _tourPoints.Set(profile->onTourPointsChanged(), [self = weak<SpeakerRoomLeagueStatPanel>()](uint64_t) {
    if (auto* panel = self.get()) panel->OnValueChanged();
  });
}

void SpeakerRoomLeagueStatPanel::UnsubscribeFromValueUpdates() { _tourPoints.Drop(); }

int64_t VoiceGameClubLeagueStatPanel::GetValue() {
  auto player = UI::PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  // Only a running clan league has a score to show.
  if (!clanLeague || clanLeague->status() != ClanLeagueStatus::active) return 0;
  // The limits come before the cast because converting a float beyond the range of int64_t is
  // undefined; 9.0e15 lies well inside it. A score of -3 gives 0, and 12.7 is cut to 12.
  return static_cast<int64_t>(std::clamp(clanLeague->score(), 0.0f, 9.0e15f));
}

void VoiceGameClubLeagueStatPanel::SubscribeToValueUpdates() {
  auto player = UI::PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  if (!clanLeague) return;
  // Subscribes whatever the league's status is. GetValue does the filtering, so score news outside
  // a running league still shows 0.
  _score.Set(clanLeague->scoreUpdated(), [self = weak<VoiceGameClubLeagueStatPanel>()](float) {
    if (auto* panel = self.get()) panel->OnValueChanged();
  });
}

void VoiceGameClubLeagueStatPanel::UnsubscribeFromValueUpdates() { _score.Drop(); }

void VoiceGameValuePanelRemoteIconWithStatus::OnCreated() {
  VoiceGameValuePanelWithStatus::OnCreated();
}

void VoiceGameValuePanelRemoteIconWithStatus::LoadIcon(const std::string& url) {
  // The address is kept even when the picture is not allowed or there is no icon part to load it
  // into.
  _iconUrl = url;
  if (_icon && VoiceRoomsPictureAllowed("VoiceGameValuePanel", url)) _icon->Load(url, 0.3f);
}

void VoiceGameValuePanelRemoteIconWithStatus::Initialize(const std::string& url, VoiceGameRewardWidgetStatus status,
                                                         std::function<void()> onPressed, Utils::DateTime endTime) {
  // The status look is set before the picture is requested, so the panel is usable while the icon
  // loads.
  VoiceGameValuePanelWithStatus::Initialize(status, std::move(onPressed), endTime);
  LoadIcon(url);
}

void VoiceGameValuePanelRemoteIconWithStatus::InitializeResultState(const std::string& url, std::function<void()> onPressed) {
  VoiceGameValuePanelWithStatus::InitializeResultState(std::move(onPressed));
  LoadIcon(url);
}

// ---- Top bar

void VoiceGameTopPanel::OnCreated() { BindPanels(); }

void VoiceGameTopPanel::BindPanels() {
  engine::SceneObject* root = sceneObject();
  // Called on creation and on every showing, so OnShown does not depend on what creation managed
  // to bind.
  BindDeclaredParts(engine::TemplateParts(root));
}

void VoiceGameTopPanel::Setup(const VoiceRoomsCollaborators* links) {
  _links = links;
  if (_eventContestPanel)
    _eventContestPanel->SetSource([links] { return links && links->eventContestCurrency ? links->eventContestCurrency() : int64_t{0}; });
  // If the bar is already visible, OnShown may have run without links and left the event widget
  // and X2 marks off; it is run again to bring them up.
  if (sceneObject()->isActiveInTree()) OnShown();
}

void VoiceGameTopPanel::SetupStatisticPlace(const std::string& place) {
  // Kept for the bar's own press statistics and also passed to the three panels.
  _statisticPlace = place;
  if (_leaguePanel) _leaguePanel->SetupStatisticPlace(place);
  if (_clubLeaguePanel) _clubLeaguePanel->SetupStatisticPlace(place);
  if (_eventContestPanel) _eventContestPanel->SetupStatisticPlace(place);
}

void VoiceGameTopPanel::SetActive(bool value) { sceneObject()->SetActive(value); }

void VoiceGameTopPanel::OnShown() {
  BindPanels();
  // Starts from a clean state, since Setup can call this while the bar is already on show.
  Unsubscribe();
  auto player = UI::PlayerView();
  // Only the league's hooks are set here. The widget checks below read the current state at once,
  // so the bar is right before the first event arrives.
  if (LeagueReadOnly* league = player ? player->league() : nullptr) {
    auto self = weak<VoiceGameTopPanel>();
    _leagueStatus.Set(league->onStatusChanged(), [self] {
      if (auto* bar = self.get()) bar->OnLeagueStatusChanged();
    });
    _leagueRewards.Set(league->onRewardsChanged(), [self] {
      if (auto* bar = self.get()) bar->CheckLeagueWidget();
    });
  }
  CheckLeagueWidget();
  CheckClubLeagueWidget();
  CheckEventContestWidgetVisible();
  UpdateLeagueX2();
  UpdateClanLeagueX2();
}

void VoiceGameTopPanel::OnHidden() { Unsubscribe(); }

void VoiceGameTopPanel::Unsubscribe() {
  // Includes the status hook that CheckLeagueWidget sets for itself.
  _leagueStatus.Drop();
  _leagueStatusCheck.Drop();
  _leagueRewards.Drop();
}

void VoiceGameTopPanel::OnLeagueStatusChanged() {
  auto player = UI::PlayerView();
  // Tests for the player first, since CheckLeagueWidget would log a critical error without one.
  if (player && player->league()) CheckLeagueWidget();
}

void VoiceGameTopPanel::CheckLeagueWidget() {
  auto player = UI::PlayerView();
  // A missing player is an error worth logging, while a missing league panel is only an optional
  // part of the template and is passed over quietly.
  if (!player) {
    Logg::LogCritical(std::runtime_error("PlayerStats.readOnly == null in VoiceGameTopPanel.CheckLeagueWidget"));
    return;
  }
  if (!_leaguePanel) return;
  auto self = weak<VoiceGameTopPanel>();
  LeagueReadOnly* league = player->league();
  // Rewards waiting to be taken come before the status: the widget shows the results and a press
  // leads to them, whatever period the league is in.
  if (league && !league->rewards().empty()) {
    _leaguePanel->InitializeResultState([self] {
      if (auto* bar = self.get()) bar->OnLeagueRewardPressed();
    });
  } else {
    // With no league, 5 has no case in FromLeague and so gives Unavailable.
    const int status = league ? static_cast<int>(league->status()) : 5;
    // Keeps the seconds within 0 to 3.0e9 before the cast from double: -5 becomes 0, and 1.0e12
    // becomes 3,000,000,000.
    const int64_t expire = league ? static_cast<int64_t>(std::clamp(league->expire(), 0.0, 3.0e9)) : 0;
    _leaguePanel->Initialize(VoiceGameWidgetsStatusAdapter::FromLeague(status),
                             [self] {
                               if (auto* bar = self.get()) bar->OnLeaguePressed();
                             },
                             VoiceTopLocalEnd(expire));
  }
  if (league)
    _leagueStatusCheck.Set(league->onStatusChanged(), [self] {
      if (auto* bar = self.get()) bar->CheckLeagueWidget();
    });
}

void VoiceGameTopPanel::CheckClubLeagueWidget() {
  auto player = UI::PlayerView();
  if (!player) {
    Logg::LogCritical(std::runtime_error("PlayerStats.readOnly == null in VoiceGameTopPanel.CheckClubLeagueWidget"));
    return;
  }
  if (!_clubLeaguePanel) return;
  auto self = weak<VoiceGameTopPanel>();
  ClanLeagueReadOnly* clanLeague = player->clanLeague();
  const auto rewards = clanLeague ? clanLeague->clanLeagueRewards() : std::vector<ClanLeagueRewardsReadOnly*>{};
  // An entry alone is not enough: the first one must have a level with a league id other than 0. A
  // first entry with id 0 falls through to the status branch.
  const bool hasLevel = !rewards.empty() && rewards[0] && rewards[0]->LeagueRewardsLevel() && rewards[0]->LeagueRewardsLevel()->leagueId() != 0;
  if (hasLevel) {
    _clubLeaguePanel->InitializeResultState([self] {
      if (auto* bar = self.get()) bar->OnClubLeagueRewardPressed();
    });
  } else {
    // The 3 for a missing clan league has no case in FromClanLeague and so shows Unavailable.
    const int status = clanLeague ? static_cast<int>(clanLeague->status()) : 3;
    // The time is compared as an unsigned 64-bit number, so it needs only an upper limit, applied
    // before the cast to signed.
    const int64_t left = clanLeague ? static_cast<int64_t>(std::min<uint64_t>(clanLeague->timeLeft(), 3'000'000'000ULL)) : 0;
    _clubLeaguePanel->Initialize(VoiceGameWidgetsStatusAdapter::FromClanLeague(status),
                                 [self] {
                                   if (auto* bar = self.get()) bar->OnClubLeaguePressed();
                                 },
                                 VoiceTopLocalEnd(left));
  }
  if (clanLeague)
    _clanLeagueStatus.Set(clanLeague->statusChanged(), [self] {
      if (auto* bar = self.get()) bar->CheckClubLeagueWidget();
    });
}

// True only when _links is set, which is what lets CheckEventContestWidgetVisible use _links
// without another test.
bool VoiceGameTopPanel::isEventContestWidgetActive() const { return _links && VoiceTopFlag(_links->isEventContestActive); }

void VoiceGameTopPanel::CheckEventContestWidgetVisible() {
  if (!_eventContestPanel) return;
  const bool active = isEventContestWidgetActive();
  _eventContestPanel->SetActive(active);
  // An inactive contest only hides the widget; its old picture, time and value stay until the next
  // active check.
  if (!active) return;
  const GameConfig* config = VoiceTopConfig();
  // The event currency's small picture.
  const std::string url = config ? config->GetProductImageUrl(63, ProductSize::small) : std::string();
  // Negative time counts as 0, as does a missing function. With 90 seconds left the countdown ends
  // 90 seconds from now; with -5 it ends at once.
  const int64_t left = _links->eventContestLeftSeconds ? std::max<int64_t>(0, _links->eventContestLeftSeconds()) : 0;
  _eventContestPanel->Initialize(url, VoiceGameRewardWidgetStatus::Default,
                                 [self = weak<VoiceGameTopPanel>()] {
                                   if (auto* bar = self.get()) bar->OnEventContestPressed();
                                 },
                                 Widgets::TimerBase::Now().AddSeconds(left));
  _eventContestPanel->SetIsX2Active(VoiceTopFlag(_links->isEventContestX2));
  // Initialize sets the look and the time but not the number, so the currency is refreshed
  // separately.
  _eventContestPanel->UpdateValue();
}

void VoiceGameTopPanel::UpdateLeagueX2() {
  // The mark is switched off explicitly when the links or the flag are missing, so an earlier X2
  // does not linger.
  if (_leaguePanel) _leaguePanel->SetIsX2Active(_links && VoiceTopFlag(_links->isX2LeagueActive));
}

void VoiceGameTopPanel::UpdateClanLeagueX2() {
  if (_clubLeaguePanel) _clubLeaguePanel->SetIsX2Active(_links && VoiceTopFlag(_links->isX2ClanLeagueActive));
}

void VoiceGameTopPanel::OnLeaguePressed() {
  Statistic::Send("league_screen_click", "", _statisticPlace);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("LeaguesScreen", {});
}

void VoiceGameTopPanel::OnLeagueRewardPressed() {
  Statistic::Send("league_screen_click", "", _statisticPlace);
  // The reward press sends the same statistic as the plain one but starts the reward check instead
  // of opening the league screen.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->CheckLeaguesReward(false, nullptr);
}

void VoiceGameTopPanel::OnClubLeaguePressed() {
  auto player = UI::PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  if (UI::Openers::hasInstance()) {
    // Only a known "no clan" status leads to the clan search. A missing clan league takes the
    // other branch and opens the league screen with the statistic place as its parameter.
    if (clanLeague && clanLeague->status() == ClanLeagueStatus::haventClan) UI::Openers::instance()->TryOpenClanSearchScreen("");
    else UI::Openers::instance()->ShowScreenNamed("ClanLeagueScreen", std::any(_statisticPlace));
  }
  Statistic::Send("club_league_top_widget_pressed", "", _statisticPlace);
}

void VoiceGameTopPanel::OnClubLeagueRewardPressed() {
  auto player = UI::PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  const auto rewards = clanLeague ? clanLeague->clanLeagueRewards() : std::vector<ClanLeagueRewardsReadOnly*>{};
  // The rewards are read again at the press, since they may have changed after the widget was set
  // up. If they are gone, neither a dialog nor a statistic follows.
  if (rewards.empty() || !rewards[0] || !UI::UIManager::hasInstance()) return;
  // The dialog gets a new ClanLeagueRewards built from the read-only entry, not the player view's
  // pointer.
  UI::UIManager::instance()->ShowDialogOnce<FeatureDialogs::ClanLeagueRewardsDialog>(ClanLeagueRewards(*rewards[0]));
  Statistic::Send("club_league_top_widget_pressed", "", _statisticPlace);
}

void VoiceGameTopPanel::OnEventContestPressed() {
  // The opening is left to the collaborator, which receives the place; no statistic is sent from
  // here.
  if (_links && _links->showEventContestDialog) _links->showEventContestDialog(_statisticPlace);
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation and registers the concrete panels and the bar by
// name; the shared panel bases are not registered.
[[maybe_unused]] const bool kVoiceGameTopPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameLeagueStatPanel>("VoiceGameLeagueStatPanel");
  engine::ComponentRegistry::Register<Vorl::SpeakerRoomLeagueStatPanel>("SpeakerRoomLeagueStatPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameClubLeagueStatPanel>("VoiceGameClubLeagueStatPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameEventContestStatPanel>("VoiceGameEventContestStatPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameTopPanel>("VoiceGameTopPanel");
  return true;
}();
}  // namespace
