/*
 * Keeps the lobby's top bar in step with the player's leagues, contests and sales, in a full and a
 * smaller form, with a switcher between the bar and a voice game panel. Showing binds the panels,
 * subscribes to player, localization and sales events and then runs the checks; hiding undoes the
 * subscriptions. The checks read the state afresh through PlayerView(), write it to a panel and
 * attach the tap handler, so they can be repeated. Taps read the state again and go through
 * TopPanelOpen::Open, except the event contest's, which goes to its controller.
 */
#include "ui/lobby/top/TopPanel.h"

#include <algorithm>
#include <stdexcept>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/LeaguesClansRecords.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "net/backend/BackendConnection.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestStatPanel.h"
#include "progress/leagues/StatPanels.h"
#include "shop/offers/SalesController.h"
#include "shop/payments/CoinsPanel.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/lobby/top/TopPanelOpen.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::CoinsPanel);
VORL_PART_BINDING(Vorl::LeagueStatPanelWithSuperVip);

namespace Vorl::UI {

using Network::BackendConnection;
using Network::Events::ChangeWidget;

namespace {

// Localization keys for the status lines. The newbie, banned and internal ones share the fallback
// "Unavailable", so only a translation can tell those three apart.
constexpr const char* kResults = "league_results_status_widget_title";
constexpr const char* kWaiting = "league_waiting_results_status_widget_title";
constexpr const char* kNewbie = "league_newbie_status_widget_title";
constexpr const char* kBanned = "league_banned_status_widget_title";
constexpr const char* kInternal = "league_internal_status_widget_title";

std::string TopPanelLocalized(const char* key, const char* defaultText) {
  return Shell::LocalizationData::instance().GetString(key, defaultText);
}

// Null until a GameConfig instance exists; callers then skip the pictures and use 0 or 1 in place
// of the configured limits and ids.
GameConfig* TopPanelConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

// The exception object is built only to carry the text to the log; it is not thrown, and the
// calling check returns normally.
void LogMissingPlayer(const char* text) { Logg::LogCritical(std::runtime_error(text)); }

// The league status line; `hasRewards` and `isNewbie` take the place of the server's status.
std::string LeagueStatusText(int status, bool hasRewards, bool isNewbie) {
  // Rewards win over the newbie mark, and that over the number: status 4 with rewards waiting
  // reads "Results", not the banned text. Status 1 falls to the default and gives an empty line.
  if (hasRewards) return TopPanelLocalized(kResults, "Results");
  if (isNewbie) return TopPanelLocalized(kNewbie, "Unavailable");
  switch (status) {
    case 2: return TopPanelLocalized(kWaiting, "Waiting");
    case 3: return TopPanelLocalized(kNewbie, "Unavailable");
    case 4: return TopPanelLocalized(kBanned, "Unavailable");
    case 5: return TopPanelLocalized(kInternal, "Unavailable");
    default: return {};
  }
}

// The lowest id among the configured leagues; 1 when none.
int64_t LowestLeagueId(const GameConfig* config) {
  // Starts empty rather than at a number, so that no made-up id can win: ids 5, 3 and 7 go through
  // 5, 3 and 3.
  std::optional<int64_t> lowest;
  if (config)
    for (const auto& league : config->leaguesConfig)
      lowest = std::min(lowest.value_or(league.leagueId), static_cast<int64_t>(league.leagueId));
  return lowest.value_or(1);
}

int64_t LowestClanLeagueId(const GameConfig* config) {
  // The same walk as in LowestLeagueId, but the clan league block may itself be null; that and an
  // empty list both give 1.
  std::optional<int64_t> lowest;
  if (config && config->clanLeagueConfig)
    for (const auto& league : config->clanLeagueConfig->leagues)
      lowest = std::min(lowest.value_or(league.leagueId), static_cast<int64_t>(league.leagueId));
  return lowest.value_or(1);
}

// The seconds count from the given reference time, not from the moment of the call: 1000 and 60
// give the date of second 1060.
Vorl::Utils::DateTime LocalEnd(int64_t referenceTime, int64_t seconds) {
  return Vorl::Utils::DateUtils::ConvertToDateTime(referenceTime + seconds);
}

// Removes the handler before adding it, because the checks call this on every run. After three
// checks a tap still makes one call, not three.
template <class Panel, class Owner>
void HoldTap(Panel* panel, Owner* owner, void (Owner::*handler)()) {
  if (!panel) return;
  panel->onPressed.Remove({owner, handler});
  panel->onPressed.Add({owner, handler});
}

// Steps of the league check that the full and the partial panel share.
void ApplyLeagueState(LeagueStatPanelWithSuperVip* panel, PlayerStatsReadOnly& player) {
  const GameConfig* config = TopPanelConfig();
  LeagueReadOnly* league = player.league();
  ProfileReadOnly* profile = player.profile();
  const uint64_t vorles = profile ? profile->vorlesCount() : 0;
  // Without a league the status is taken as 5, which disables the panel below, as status 1 is the
  // only one that leaves it enabled when there are no rewards.
  int status = league ? static_cast<int>(league->status()) : 5;
  // Strictly below the limit: with a minimum of 10, a count of 9 makes a newbie and 10 does not.
  // With no config the minimum is 0, so nobody is one. Setting the status to 3 keeps the disabled
  // state in line with the newbie text.
  const bool isNewbie = vorles < (config ? config->minVorlesForLeagues : 0);
  if (isNewbie) status = 3;
  const bool hasRewards = league && !league->rewards().empty();
  bool disabled = false;
  // Waiting rewards keep the panel enabled even for a newbie, since the tap is what opens them.
  // The picture comes from the first reward, and the end time is left as it was.
  if (hasRewards) {
    if (config) panel->SetLeftImageUrl(config->GetLeagueCupImageUrl(static_cast<int>(LeagueRewardPrevLeagueId(league->rewards()[0]))));
  } else {
    const int64_t lowest = LowestLeagueId(config);
    const int64_t id = league ? league->leagueId() : 1;
    // The lowest configured id is a floor for the picture: a league id of 0 with a lowest id of 3
    // asks for cup 3.
    if (config) panel->SetLeftImageUrl(config->GetLeagueCupImageUrl(static_cast<int>(std::max(lowest, id))));
    const int64_t expire = league ? static_cast<int64_t>(league->expire()) : 0;
    panel->SetEndTime(LocalEnd(config ? config->referenceTime : 0, expire));
    disabled = status != 1;
  }
  panel->SetAdditionalInfo(LeagueStatusText(status, hasRewards, isNewbie));
  panel->SetDisabled(disabled);
}

// Updates the text and the disabled state from the status alone. Rewards and the newbie limit are
// passed as false here; CheckLeagueWidget, subscribed to the same event, is what takes them into
// account.
void ApplyLeagueStatus(LeagueStatPanelWithSuperVip* panel, PlayerStatsReadOnly* player) {
  LeagueReadOnly* league = player ? player->league() : nullptr;
  if (!panel || !league) return;
  const int status = static_cast<int>(league->status());
  panel->SetAdditionalInfo(LeagueStatusText(status, false, false));
  panel->SetDisabled(status != 1);
}

// An empty place costs only the statistic: a warning is logged and the screen still opens. Rewards
// are looked up at the tap, so the choice follows the current state and not what the panel last
// showed.
void PressLeague(bool enabled, const std::string& place) {
  if (!enabled) return;
  if (place.empty()) Logg::LogWarning("Place for statistic not set!");
  else Statistic::Send("league_screen_click", "", place);
  auto player = PlayerView();
  LeagueReadOnly* league = player ? player->league() : nullptr;
  if (league && !league->rewards().empty()) TopPanelOpen::Open("LeagueRewards");
  else TopPanelOpen::Open("LeaguesScreen");
}

}  // namespace

// Three names have their own handling and the rest go to ShowScreenNamed unchanged. Only the clan
// rewards dialog and the named screens receive the parameter; the two reward checks drop it.
// Without an Openers instance the request is ignored.
void TopPanelOpen::Open(const std::string& what, std::any parameter) {
  if (!Openers::hasInstance()) return;
  Openers* ui = Openers::instance();
  if (what == "LeagueRewards") ui->CheckLeaguesReward(false, nullptr);
  else if (what == "ContestRewards") ui->CheckContestRewards();
  else if (what == "ClanLeagueRewardsDialog") {
    if (UIManager::hasInstance()) UIManager::instance()->ShowDialogOnce<FeatureDialogs::ClanLeagueRewardsDialog>(std::move(parameter));
  } else ui->ShowScreenNamed(what, std::move(parameter));
}

// ---- TopPanel

std::vector<Vorl::Utils::ValidatedField> TopPanel::ValidatedFields() const {
  // The names are the same ones BindPanels looks up in the template, so a renamed panel has to
  // change in both places.
  return {Field("_coinsPanel", _coinsPanel), Field("_leaguePanel", _leaguePanel), Field("_clubLeaguePanel", _clubLeaguePanel),
          Field("_contestPanel", _contestPanel), Field("_eventcontestPanel", _eventcontestPanel)};
}

void TopPanel::OnCreated() {
  BindPanels();
  // Added at creation and not on showing, so a widget change is handled while the panel is hidden
  // too; OnDestroying takes the listener off.
  BackendConnection::AddEventsListener<ChangeWidget>({this, &TopPanel::OnChangeWidget});
  _pushListener = true;
}

// A prefab adds its panels' components after the top panel's own, so the panels are looked up
// again when the panel is enabled and when it starts; true when one was found only now.
bool TopPanel::BindPanels() {
  engine::SceneObject* root = sceneObject();
  const bool before = _coinsPanel && _leaguePanel && _clubLeaguePanel && _contestPanel && _eventcontestPanel;
  // A field that is already set is not looked up again, so a panel assigned beforehand stays. A
  // missing object or component leaves the field null for the next attempt.
  auto find = [root]<class T>(T*& field, const char* name) {
    if (field) return;
    if (engine::SceneObject* o = engine::TemplateParts(root).FindObject(name)) field = o->FindComponent<T>();
  };
  find(_coinsPanel, "_coinsPanel");
  find(_leaguePanel, "_leaguePanel");
  find(_clubLeaguePanel, "_clubLeaguePanel");
  find(_contestPanel, "_contestPanel");
  find(_eventcontestPanel, "_eventcontestPanel");
  // True when the set was incomplete on entry and at least one panel is held now. With four bound
  // earlier and the fifth still absent, the result is therefore true again, and Start repeats the
  // checks.
  return !before && (_coinsPanel || _leaguePanel || _clubLeaguePanel || _contestPanel || _eventcontestPanel);
}

void TopPanel::Start() {
  // The checks run here only if the panel has already been shown. Otherwise the first OnShown does
  // both the binding and the checks.
  if (BindPanels() && _enabledSubscriptions) RunChecks();
}

// Can be repeated: the checks overwrite what the panels show and swap their handlers instead of
// stacking them. The coins panel is only bound and moved, so it has no check.
void TopPanel::RunChecks() {
  CheckLeagueWidget();
  CheckClubLeagueWidget();
  CheckContestWidgetVisible();
  CheckEventContestWidget();
  UpdateX2League();
  UpdateX2ClanLeague();
  UpdateX2Contest();
}

void TopPanel::OnDestroying() {
  // Does nothing if OnHidden came first. The tap handlers are not part of it: they stay on through
  // hiding and are taken off below, panel by panel.
  Unsubscribe();
  // A panel that outlives its bar no longer calls the bar's handlers.
  if (_leaguePanel) _leaguePanel->onPressed.Remove({this, &TopPanel::OnLeaguesPressed});
  if (_clubLeaguePanel) _clubLeaguePanel->onPressed.Remove({this, &TopPanel::OnClanLeaguesPressed});
  if (_contestPanel) _contestPanel->onPressed.Remove({this, &TopPanel::OnContestPressed});
  if (_eventcontestPanel) _eventcontestPanel->onPressed.Remove({this, &TopPanel::OnEventContestPressed});
  // The push listener goes with the panel: the lobby that owned it is gone.
  if (_pushListener) BackendConnection::RemoveListener<ChangeWidget>({this, &TopPanel::OnChangeWidget});
  _pushListener = false;
}

// The contest check, the event check and the contest tap share this test, so that they agree on
// which of the two contest panels has its turn.
bool TopPanel::isEventContestWidgetActive() const {
  const EventContestController* controller = LobbyControllers::Get().eventContest;
  return controller && controller->isEnabled() && controller->IsActive();
}

void TopPanel::OnShown() {
  BindPanels();
  _player = PlayerView();
  if (_player) {
    // The pointers are kept so that Unsubscribe removes the handlers from the same objects. These
    // adds have no Remove before them, so each showing needs an Unsubscribe before the next.
    if ((_league = _player->league())) {
      _league->onStatusChanged().Add({this, &TopPanel::OnLeagueStatusChanged});
      _league->onStatusChanged().Add({this, &TopPanel::CheckLeagueWidget});
      _league->onRewardsChanged().Add({this, &TopPanel::CheckLeagueWidget});
    }
    if ((_profile = _player->profile())) _profile->onVorlesCountChanged().Add({this, &TopPanel::CheckContestWidgetVisible});
  }
  // The status text is looked up when the check runs, so strings that load later need another run
  // to appear.
  Shell::LocalizationData::instance().onLocalizationLoaded.Add({this, &TopPanel::CheckLeagueWidget});
  if (SalesController* sales = LobbyControllers::Get().sales) {
    sales->x2League.onStarted.Add({this, &TopPanel::UpdateX2League});
    sales->x2League.onCompleted.Add({this, &TopPanel::UpdateX2League});
    sales->x2ClanLeague.onStarted.Add({this, &TopPanel::UpdateX2ClanLeague});
    sales->x2ClanLeague.onCompleted.Add({this, &TopPanel::UpdateX2ClanLeague});
    sales->x2Contest.onStarted.Add({this, &TopPanel::UpdateX2Contest});
    sales->x2Contest.onCompleted.Add({this, &TopPanel::UpdateX2Contest});
  }
  // Set before the checks because they read this flag: if it were still false, this run would
  // leave the clan league and contest events without a subscription.
  _enabledSubscriptions = true;
  RunChecks();
}

void TopPanel::OnHidden() { Unsubscribe(); }

// Everything the panel follows is let go here, including what the checks subscribed on their
// own: a panel that went away is never called by the player state again.
void TopPanel::Unsubscribe() {
  // Both OnHidden and OnDestroying come here; the flag turns the second call into nothing.
  if (!_enabledSubscriptions) return;
  _enabledSubscriptions = false;
  // The kept league, profile and clan league pointers are followed only while the player exists;
  // once it is gone they are cleared without being used.
  const bool playerAlive = PlayerStats::Current() != nullptr;
  if (playerAlive && _league) {
    _league->onStatusChanged().Remove({this, &TopPanel::OnLeagueStatusChanged});
    _league->onStatusChanged().Remove({this, &TopPanel::CheckLeagueWidget});
    _league->onRewardsChanged().Remove({this, &TopPanel::CheckLeagueWidget});
  }
  if (playerAlive && _profile) _profile->onVorlesCountChanged().Remove({this, &TopPanel::CheckContestWidgetVisible});
  if (playerAlive && _clanLeague) _clanLeague->statusChanged().Remove({this, &TopPanel::CheckClubLeagueWidget});
  if (playerAlive && _contestSubscribed && _player)
    if (auto contest = _player->contestStats()) contest->onRewardChanged().Remove({this, &TopPanel::CheckContestWidgetVisible});
  _league = nullptr;
  _profile = nullptr;
  _clanLeague = nullptr;
  _contestSubscribed = false;
  Shell::LocalizationData::instance().onLocalizationLoaded.Remove({this, &TopPanel::CheckLeagueWidget});
  if (SalesController* sales = LobbyControllers::Get().sales) {
    sales->x2League.onStarted.Remove({this, &TopPanel::UpdateX2League});
    sales->x2League.onCompleted.Remove({this, &TopPanel::UpdateX2League});
    sales->x2ClanLeague.onStarted.Remove({this, &TopPanel::UpdateX2ClanLeague});
    sales->x2ClanLeague.onCompleted.Remove({this, &TopPanel::UpdateX2ClanLeague});
    sales->x2Contest.onStarted.Remove({this, &TopPanel::UpdateX2Contest});
    sales->x2Contest.onCompleted.Remove({this, &TopPanel::UpdateX2Contest});
  }
  // Released last, because the contest handler above is removed through _player.
  _player.reset();
}

void TopPanel::OnLeagueStatusChanged() { ApplyLeagueStatus(_leaguePanel, _player.get()); }

void TopPanel::CheckLeagueWidget() {
  auto player = PlayerView();
  if (!player) {
    LogMissingPlayer("PlayerStats.readOnly == null in TopPanel.CheckLeagueWidget");
    return;
  }
  if (!_leaguePanel) return;
  ApplyLeagueState(_leaguePanel, *player);
  HoldTap(_leaguePanel, this, &TopPanel::OnLeaguesPressed);
  LeagueReadOnly* league = player->league();
  // Remove comes before Add because OnShown has already added this handler and the check itself
  // runs on this event; a plain Add would grow the number of calls with each change.
  if (league && _enabledSubscriptions) {
    league->onStatusChanged().Remove({this, &TopPanel::CheckLeagueWidget});
    league->onStatusChanged().Add({this, &TopPanel::CheckLeagueWidget});
  }
}

void TopPanel::CheckClubLeagueWidget() {
  auto player = PlayerView();
  if (!player) {
    LogMissingPlayer("PlayerStats.readOnly == null in TopPanel.CheckClubLeagueWidget");
    return;
  }
  if (!_clubLeaguePanel) return;
  const GameConfig* config = TopPanelConfig();
  ClanLeagueReadOnly* clanLeague = player->clanLeague();
  // Without a clan league the status is taken as 3, which ends in the "Unavailable" text and a
  // disabled panel.
  const int status = clanLeague ? static_cast<int>(clanLeague->status()) : 3;
  const int64_t lowest = LowestClanLeagueId(config);
  bool hasResults = false;
  bool pictureSet = false;
  if (clanLeague && !clanLeague->clanLeagueRewards().empty()) {
    hasResults = true;
    // A league id of 0 counts as no picture: hasResults stays true, but the cup and perhaps the
    // end time are then chosen below from the status, as if there were no reward.
    if (const uint32_t level = clanLeague->clanLeagueRewards()[0]->LeagueRewardsLevel()->leagueId()) {
      if (config) _clubLeaguePanel->SetLeftImageUrl(config->GetClanLeagueCupImageUrl(static_cast<int>(level)));
      pictureSet = true;
    }
  }
  if (!pictureSet) {
    // Status 4 shows the lowest cup and leaves the end time alone. The other statuses use the clan
    // league's own id, raised to the lowest configured one if it is smaller.
    if (status == 4) {
      if (config) _clubLeaguePanel->SetLeftImageUrl(config->GetClanLeagueCupImageUrl(static_cast<int>(lowest)));
    } else {
      const int64_t id = clanLeague ? clanLeague->leagueId() : 0;
      if (config) _clubLeaguePanel->SetLeftImageUrl(config->GetClanLeagueCupImageUrl(static_cast<int>(std::max(id, lowest))));
      // Capped before the signed conversion, so a huge unsigned value cannot turn negative:
      // 5000000000 seconds becomes 2147483647.
      const int64_t left = clanLeague ? static_cast<int64_t>(std::min<uint64_t>(clanLeague->timeLeft(), INT32_MAX)) : 0;
      _clubLeaguePanel->SetEndTime(LocalEnd(config ? config->referenceTime : 0, left));
    }
  }
  std::string text;
  if (hasResults) text = TopPanelLocalized(kResults, "Results");
  else if (status == 2) text = TopPanelLocalized(kWaiting, "Waiting");
  else if (status == 3 || status == 4) text = TopPanelLocalized(kInternal, "Unavailable");
  // Written on every run, even when empty, so that going from status 2 to status 1 clears
  // "Waiting".
  _clubLeaguePanel->SetAdditionalInfo(text);
  // Pending results keep the panel enabled whatever the status: status 2 with a reward is enabled,
  // and status 2 without one is not.
  _clubLeaguePanel->SetDisabled(!hasResults && status != 1);
  HoldTap(_clubLeaguePanel, this, &TopPanel::OnClanLeaguesPressed);
  if (clanLeague && _enabledSubscriptions) {
    // The player may now have another clan league object. The old one is let go first, because
    // _clanLeague remembers a single object and Unsubscribe could no longer reach the earlier one.
    if (_clanLeague && _clanLeague != clanLeague) _clanLeague->statusChanged().Remove({this, &TopPanel::CheckClubLeagueWidget});
    clanLeague->statusChanged().Remove({this, &TopPanel::CheckClubLeagueWidget});
    clanLeague->statusChanged().Add({this, &TopPanel::CheckClubLeagueWidget});
    _clanLeague = clanLeague;
  }
}

void TopPanel::CheckContestWidgetVisible() {
  auto player = PlayerView();
  if (!player) {
    LogMissingPlayer("PlayerStats.readOnly == null in TopPanel.CheckContestWidgetVisible");
    return;
  }
  if (!_contestPanel) return;
  const GameConfig* config = TopPanelConfig();
  auto contest = player->contestStats();
  const bool results = contest && !contest->rewards().empty();
  // A running contest gives way while the event contest is active. Results do not: unclaimed
  // rewards keep the panel visible either way.
  const bool running = contest && contest->contest() && contest->isActive() && !isEventContestWidgetActive();
  // Cleared first because the running case writes no text of its own and would keep an earlier
  // "Results".
  _contestPanel->SetAdditionalInfo("");
  const bool configured = config && config->contests;
  if (results) {
    _contestPanel->SetAdditionalInfo(TopPanelLocalized(kResults, "Results"));
    if (configured) _contestPanel->SetLeftImageUrl(config->contests->GetContestImageUrl(contest->rewards()[0].contestId));
  } else if (running) {
    _contestPanel->SetEndTime(Vorl::Utils::DateUtils::ConvertToDateTime(contest->contest()->finishTime));
    if (configured) _contestPanel->SetLeftImageUrl(config->contests->GetContestImageUrl(contest->contest()->id));
  }
  _contestPanel->sceneObject()->SetActive(results || running);
  ProfileReadOnly* profile = player->profile();
  // With a minimum of 10, a count of 9 disables the panel and 10 does not. A missing profile
  // disables it as well, but rewards override both.
  const bool disabled = !results && (!profile || profile->vorlesCount() < (config ? config->minVorlesForContest : 0));
  _contestPanel->SetDisabled(disabled);
  HoldTap(_contestPanel, this, &TopPanel::OnContestPressed);
  if (contest && _enabledSubscriptions) {
    contest->onRewardChanged().Remove({this, &TopPanel::CheckContestWidgetVisible});
    contest->onRewardChanged().Add({this, &TopPanel::CheckContestWidgetVisible});
    // Tells Unsubscribe that there is a contest handler to remove; unlike the leagues, the contest
    // is fetched again there and not kept in a field.
    _contestSubscribed = true;
  }
}

void TopPanel::CheckEventContestWidget() {
  if (!_eventcontestPanel) return;
  auto player = PlayerView();
  auto contest = player ? player->contestStats() : nullptr;
  const bool contestHasRewards = contest && !contest->rewards().empty();
  // Mirrors CheckContestWidgetVisible: contest rewards belong to the contest panel, so the event
  // panel hides even while its event is active.
  if (contestHasRewards || !isEventContestWidgetActive()) {
    _eventcontestPanel->SetActive(false);
    return;
  }
  _eventcontestPanel->SetActive(true);
  if (const GameConfig* config = TopPanelConfig()) _eventcontestPanel->SetLeftImageUrl(config->GetProductImageUrl(63, ProductSize::small));
  // The controller needs no null check here, because isEventContestWidgetActive() has just
  // returned true and that requires one.
  const uint64_t left = LobbyControllers::Get().eventContest->GetLeftTimer();
  // The controller gives the seconds left from now, so they are added to the current time and not
  // to the config's reference time as for the leagues.
  _eventcontestPanel->SetEndTime(Widgets::TimerBase::Now().AddSeconds(static_cast<int64_t>(std::min<uint64_t>(left, INT32_MAX))));
  HoldTap(_eventcontestPanel, this, &TopPanel::OnEventContestPressed);
}

void TopPanel::UpdateX2League() {
  // With no sales controller the shine is turned off and not left as it was; the other two sale
  // updates do the same.
  const SalesController* sales = LobbyControllers::Get().sales;
  if (_leaguePanel) _leaguePanel->SetShining(sales && sales->x2League.isActive);
}

void TopPanel::UpdateX2ClanLeague() {
  const SalesController* sales = LobbyControllers::Get().sales;
  if (_clubLeaguePanel) _clubLeaguePanel->SetShining(sales && sales->x2ClanLeague.isActive);
}

void TopPanel::UpdateX2Contest() {
  const SalesController* sales = LobbyControllers::Get().sales;
  if (_contestPanel) _contestPanel->SetShining(sales && sales->x2Contest.isActive);
}

void TopPanel::OnLeaguesPressed() { PressLeague(eneabledClickOnleagueWidget, _statisticPlace); }

void TopPanel::OnClanLeaguesPressed() {
  Statistic::Send("club_league_top_widget_pressed", "", _statisticPlace);
  auto player = PlayerView();
  ClanLeagueReadOnly* clanLeague = player ? player->clanLeague() : nullptr;
  // Rewards are tested before the clan, so a player without a clan can still collect them. Only
  // the first reward is shown, and the parameter carries a ClanLeagueRewards value built from it.
  if (clanLeague && !clanLeague->clanLeagueRewards().empty()) {
    TopPanelOpen::Open("ClanLeagueRewardsDialog", ClanLeagueRewards(*clanLeague->clanLeagueRewards()[0]));
    return;
  }
  if (clanLeague && clanLeague->status() == ClanLeagueStatus::haventClan) {
    // The parameter travels as std::any, which keeps the exact type: this is a std::string, where
    // a bare literal would be stored as const char*.
    TopPanelOpen::Open("ClanSearchScreen", std::string());
    return;
  }
  TopPanelOpen::Open("ClanLeagueScreen", _statisticPlace);
}

void TopPanel::OnContestPressed() {
  if (_statisticPlace.empty()) Logg::LogWarning("Place for statistic not set!");
  else Statistic::Send("contest_screen_click", "", _statisticPlace);
  auto player = PlayerView();
  auto contest = player ? player->contestStats() : nullptr;
  // Rewards come before the contest screen. They are read at the tap, so a panel drawn before they
  // arrived still leads to them.
  if (contest && !contest->rewards().empty()) {
    TopPanelOpen::Open("ContestRewards");
    if (isEventContestWidgetActive()) return;
    if (_contestPanel) _contestPanel->sceneObject()->SetActive(false);
    CheckEventContestWidget();
    return;
  }
  TopPanelOpen::Open("ContestScreen");
}

void TopPanel::OnEventContestPressed() {
  if (EventContestController* controller = LobbyControllers::Get().eventContest) controller->ShowEventContestDialog("top_panel_widget");
}

void TopPanel::OnChangeWidget(const ChangeWidget& event) {
  if (event.widgetType == "supervip" && _leaguePanel) _leaguePanel->ShowSuperVip();
}

// PullBack is the counterpart and covers the same five panels; a panel added to one list has to be
// added to the other, or it would stay in front.
void TopPanel::BringToFront() {
  if (_leaguePanel) _leaguePanel->BringToFront();
  if (_clubLeaguePanel) _clubLeaguePanel->BringToFront();
  if (_contestPanel) _contestPanel->BringToFront();
  if (_coinsPanel) _coinsPanel->BringToFront();
  if (_eventcontestPanel) _eventcontestPanel->BringToFront();
}

void TopPanel::PullBack() {
  if (_leaguePanel) _leaguePanel->PullBack();
  if (_clubLeaguePanel) _clubLeaguePanel->PullBack();
  if (_contestPanel) _contestPanel->PullBack();
  if (_coinsPanel) _coinsPanel->PullBack();
  if (_eventcontestPanel) _eventcontestPanel->PullBack();
}

// ---- TopPanelPartial

void TopPanelPartial::OnCreated() { BindPanels(); }

void TopPanelPartial::Start() {
  const bool had = _leaguePanel != nullptr;
  BindPanels();
  // Catches a league panel that appeared only after the first showing. The coins panel needs no
  // such step, as nothing is written to it here.
  if (!had && _leaguePanel && _subscribed) {
    CheckLeagueWidget();
    UpdateX2League();
  }
}

void TopPanelPartial::BindPanels() {
  // Looked for again at the start and each showing, until the template's panels are there.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Parts found in the template only fill empty fields, so panels assigned beforehand are kept.
  if (!_coinsPanel) _coinsPanel = _coinsPanelPart;
  if (!_leaguePanel) _leaguePanel = _leaguePanelPart;
}

void TopPanelPartial::OnShown() {
  BindPanels();
  _player = PlayerView();
  if (_player && (_league = _player->league())) {
    _league->onStatusChanged().Add({this, &TopPanelPartial::OnLeagueStatusChanged});
    _league->onStatusChanged().Add({this, &TopPanelPartial::CheckLeagueWidget});
    _league->onRewardsChanged().Add({this, &TopPanelPartial::CheckLeagueWidget});
  }
  Shell::LocalizationData::instance().onLocalizationLoaded.Add({this, &TopPanelPartial::CheckLeagueWidget});
  if (SalesController* sales = LobbyControllers::Get().sales) {
    sales->x2League.onStarted.Add({this, &TopPanelPartial::UpdateX2League});
    sales->x2League.onCompleted.Add({this, &TopPanelPartial::UpdateX2League});
  }
  // As in the full panel, the flag is set before the check, which renews its status subscription
  // only while this is true.
  _subscribed = true;
  CheckLeagueWidget();
  UpdateX2League();
}

void TopPanelPartial::OnHidden() {
  // OnDestroying calls this too, so the flag keeps a hidden panel from unsubscribing twice.
  if (!_subscribed) return;
  _subscribed = false;
  // The kept league pointer is followed only while the player exists; otherwise it is just
  // cleared.
  if (_league && PlayerStats::Current()) {
    _league->onStatusChanged().Remove({this, &TopPanelPartial::OnLeagueStatusChanged});
    _league->onStatusChanged().Remove({this, &TopPanelPartial::CheckLeagueWidget});
    _league->onRewardsChanged().Remove({this, &TopPanelPartial::CheckLeagueWidget});
  }
  _league = nullptr;
  Shell::LocalizationData::instance().onLocalizationLoaded.Remove({this, &TopPanelPartial::CheckLeagueWidget});
  if (SalesController* sales = LobbyControllers::Get().sales) {
    sales->x2League.onStarted.Remove({this, &TopPanelPartial::UpdateX2League});
    sales->x2League.onCompleted.Remove({this, &TopPanelPartial::UpdateX2League});
  }
  _player.reset();
}

void TopPanelPartial::OnDestroying() {
  OnHidden();
  if (_leaguePanel) _leaguePanel->onPressed.Remove({this, &TopPanelPartial::OnLeaguesPressed});
}

// After hiding, _player is empty and ApplyLeagueStatus returns without touching the panel.
void TopPanelPartial::OnLeagueStatusChanged() { ApplyLeagueStatus(_leaguePanel, _player.get()); }

void TopPanelPartial::CheckLeagueWidget() {
  auto player = PlayerView();
  if (!player) {
    LogMissingPlayer("PlayerStats.readOnly == null in TopPanel.CheckLeagueWidget");
    return;
  }
  if (!_leaguePanel) return;
  // Sharing this step with TopPanel keeps the two forms alike: a change to the league rules
  // belongs in ApplyLeagueState, not here.
  ApplyLeagueState(_leaguePanel, *player);
  HoldTap(_leaguePanel, this, &TopPanelPartial::OnLeaguesPressed);
  LeagueReadOnly* league = player->league();
  if (league && _subscribed) {
    league->onStatusChanged().Remove({this, &TopPanelPartial::CheckLeagueWidget});
    league->onStatusChanged().Add({this, &TopPanelPartial::CheckLeagueWidget});
  }
}

void TopPanelPartial::UpdateX2League() {
  const SalesController* sales = LobbyControllers::Get().sales;
  if (_leaguePanel) _leaguePanel->SetShining(sales && sales->x2League.isActive);
}

void TopPanelPartial::OnLeaguesPressed() { PressLeague(eneabledClickOnleagueWidget, _statisticPlace); }

// Sets the two panels as well as its own object, so a panel that was switched off separately comes
// back with true.
void TopPanelPartial::SetActiveAll(bool value) {
  sceneObject()->SetActive(value);
  if (_coinsPanel) _coinsPanel->sceneObject()->SetActive(value);
  if (_leaguePanel) _leaguePanel->sceneObject()->SetActive(value);
}

void TopPanelPartial::BringToFront() {
  if (_leaguePanel) _leaguePanel->BringToFront();
  if (_coinsPanel) _coinsPanel->BringToFront();
}

void TopPanelPartial::PullBack() {
  if (_leaguePanel) _leaguePanel->PullBack();
  if (_coinsPanel) _coinsPanel->PullBack();
}

// ---- TopPanelSwitcher

void TopPanelSwitcher::OnCreated() { BindPanels(); }

void TopPanelSwitcher::BindPanels() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_topPanel) _topPanel = _topPanelPart;
}

void TopPanelSwitcher::Initialize(bool isVoiceGameEnabled) {
  BindPanels();
  // The mode has to be stored before SetPanelActive, which reads it to choose the panel.
  _isVoiceGameEnabled = isVoiceGameEnabled;
  SetPanelActive(true);
}

// At most one of the two is on. With true and no voice game the top panel shows and the other
// hides; with the voice game it is the reverse; false hides both.
void TopPanelSwitcher::SetPanelActive(bool value) {
  if (_topPanel) _topPanel->sceneObject()->SetActive(value && !_isVoiceGameEnabled);
  if (_voiceGameTopPanel) _voiceGameTopPanel->SetActive(value && _isVoiceGameEnabled);
}

void TopPanelSwitcher::SetupStatisticPlace(const std::string& place) {
  // Binding first lets the place reach the top panel even when this is called before Initialize.
  BindPanels();
  _statisticPlace = place;
  if (_topPanel) _topPanel->SetupStatisticPlace(place);
}

}  // namespace Vorl::UI

namespace {
// Initialising this constant runs the lambda, which registers the three types by name without a
// call from elsewhere in this code.
[[maybe_unused]] const bool kTopPanelRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<TopPanel>("TopPanel");
  engine::ComponentRegistry::Register<TopPanelPartial>("TopPanelPartial");
  engine::ComponentRegistry::Register<TopPanelSwitcher>("TopPanelSwitcher");
  return true;
}();
}  // namespace
