// The lobby view's bottom panel: which competition and feature widgets show, and what each gets
// from the player state, the configuration and the double-points sales.
#include <typeinfo>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "shop/offers/SalesController.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/lobby/RelationsLobbyWidget.h"
#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/lobby/widgets/StoryLobbyWidgets.h"
#include "ui/lobby/widgets/VorlPassLobbyWidget.h"

namespace Vorl::UI {

namespace {
// Null while no player state exists, so the callers test the result.
PlayerStats* LobbyBottomWidgetsPlayer() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }
// The scene search is only the fallback for when no instance is registered; the result can still
// be null.
GameConfig* LobbyBottomWidgetsConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : engine::Scene::FindFirstOfType<GameConfig>(true); }
std::string LobbyBottomWidgetsLocalized(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }
SalesController* Sales() { return LobbyControllers::Get().sales; }
// Takes a pointer to the sale's member, so one helper serves the league, club league and contest
// sales; without a sales controller no sale counts as active.
bool X2(SaleX2Controller SalesController::*sale) { return Sales() && (Sales()->*sale).isActive; }
// Turns a remaining time into an end time and drops the fraction of a second: a reference of 1000
// with 90.7 seconds gives 1090.
Utils::DateTime InSeconds(int64_t referenceTime, double seconds) {
  return Utils::DateTime::FromUnixSeconds(referenceTime + static_cast<int64_t>(seconds), Utils::DateTimeKind::Local);
}
// A missing player or configuration counts as a newbie, so the league stays closed until both are
// there. With a minimum of 10, a count of 9 is a newbie and 10 is not.
bool IsNewbie(const PlayerStats* player, const GameConfig* config) {
  return !player || !config || player->profile().vorlesCount < config->minVorlesForLeagues;
}
// A story sent without the scene it is at has nothing to open: its card would lead nowhere.
bool StoryPlayable() {
  // The record is held in a local and tested before it is dereferenced for the scene lookup.
  const auto story = GameConfig::ModuleConfig<Config::SaveTheGirlConfig>();
  return GameConfig::ModuleEnabled<Config::SaveTheGirlConfig>() && story && Config::FindStgScene(*story, story->currentScene);
}
}  // namespace

// Returns the first widget in the panel's list that is a W or derives from it. className serves
// the log line alone; a miss is logged and gives null, which the update methods below accept.
template <class T>
template <class W>
W* LobbyScreenViewBase<T>::FindWidget(const char* className, bool colon) {
  for (LobbyWidget* candidate : _lobbyWidgets)
    if (auto* widget = dynamic_cast<W*>(candidate)) return widget;
  // The league's line has no colon, the others have one.
  Logg::LogError(std::string(colon ? "Lobby screen: can't create lobby widget in bottom panel: " : "Lobby screen: can't create lobby widget in bottom panel ") +
                 className);
  return nullptr;
}

// Title and detail for the states in which the league cannot be played. Any other status gives two
// empty strings, which leave the card without an extra line.
template <class T>
std::pair<std::string, std::string> LobbyScreenViewBase<T>::LeagueStatusLine(LeagueStatus status) {
  switch (status) {
    case LeagueStatus::waitingResults:
      return {LobbyBottomWidgetsLocalized("league_waiting_results_status_bottom_widget_title", "Waiting..."),
              LobbyBottomWidgetsLocalized("league_waiting_results_status_bottom_widget_detail", "Calculating")};
    case LeagueStatus::unavailableNewbie:
      return {LobbyBottomWidgetsLocalized("league_newbie_status_bottom_widget_title", "Unavailable"),
              LobbyBottomWidgetsLocalized("league_newbie_status_bottom_widget_detail", "Get 10 vorles")};
    case LeagueStatus::unavailableBan:
      return {LobbyBottomWidgetsLocalized("league_banned_status_bottom_widget_title", "Unavailable"),
              LobbyBottomWidgetsLocalized("league_banned_status_bottom_widget_detail", "You've been banned")};
    case LeagueStatus::unavailableInternal:
      return {LobbyBottomWidgetsLocalized("league_internal_status_bottom_widget_title", "Unavailable"),
              LobbyBottomWidgetsLocalized("league_internal_status_bottom_widget_detail", "Temporary unavailable")};
    default:
      return {"", ""};
  }
}

// The club league's counterpart of LeagueStatusLine. Waiting for results uses the same texts as
// the personal league; a status not listed, such as active, gives empty strings.
template <class T>
std::pair<std::string, std::string> LobbyScreenViewBase<T>::ClubLeagueStatusLine(ClanLeagueStatus status) {
  switch (status) {
    case ClanLeagueStatus::waitingResults:
      return {LobbyBottomWidgetsLocalized("league_waiting_results_status_bottom_widget_title", "Waiting..."),
              LobbyBottomWidgetsLocalized("league_waiting_results_status_bottom_widget_detail", "Calculating")};
    case ClanLeagueStatus::haventLeague:
      return {LobbyBottomWidgetsLocalized("unavailable", "Unavailable"), LobbyBottomWidgetsLocalized("league_internal_status_bottom_widget_detail", "Temporary unavailable")};
    case ClanLeagueStatus::haventClan:
      return {LobbyBottomWidgetsLocalized("club_league", "Club league"), LobbyBottomWidgetsLocalized("invite_to_club", "Invite to a club")};
    default:
      return {"", ""};
  }
}

// Looks up the widgets afresh, fills each from the current state and subscribes to the player's
// events. The relations widget takes the place of the dating routes, story, club league and
// contest cards, while the league and pass cards are handled in both layouts.
template <class T>
void LobbyScreenViewBase<T>::InitializeBottomPanel() {
  PlayerStats* player = LobbyBottomWidgetsPlayer();
  // A new player state (a test, a new sign-in) takes over the subscriptions of the last one.
  if (_widgetPlayer.get() != player) RemoveWidgetSubscriptions();
  // The weak reference records whose events hold the registrations, so RemoveWidgetSubscriptions
  // can undo them on the right object. It has to be set after that call, which clears it.
  if (player) _widgetPlayer = player->template weak<PlayerStats>();
  _leagueWidget = FindWidget<LeagueLobbyWidget>("UI.LobbyScreen.LeagueLobbyWidget", false);
  if (_leagueWidget) {
    UpdateLeagueWidgetState();
    if (player) {
      // Removed, then added: repeated shows keep one registration each.
      auto& league = player->league();
      league.onStatusChanged.RemoveRegistration(_leagueStatusSub);
      league.onRewardsChanged.RemoveRegistration(_leagueRewardsSub);
      _leagueStatusSub = league.onStatusChanged.Add([this] { OnLeagueStatusChanged(); });
      _leagueRewardsSub = league.onRewardsChanged.Add([this] { UpdateLeagueWidgetState(); });
    }
  }
  if (player) {
    // The number of vorles decides whether the player is still a newbie, so crossing the minimum
    // must refresh the league card even when the league's own status has not changed.
    player->profile().onVorlesCountChanged.RemoveRegistration(_vorlesSub);
    _vorlesSub = player->profile().onVorlesCountChanged.Add([this] { OnLeagueStatusChanged(); });
  }
  const bool relationsWidget = model() && model()->IsRelationsWidgetAvailable();
  // Pointers from an earlier show are dropped first, so in the relations layout the later updates
  // find null and leave the replaced cards alone.
  _relationsLobbyWidget = nullptr;
  _clubLeagueWidget = nullptr;
  _contestWidget = nullptr;
  _datingRoutesWidget = nullptr;
  _saveTheGirlWidget = nullptr;
  if (!relationsWidget) {
    _datingRoutesWidget = FindWidget<DatingRoutesLobbyWidget>("UI.LobbyScreen.DatingRoutesLobbyWidget", true);
    UpdateVorlDatingRoutesState();
    _saveTheGirlWidget = FindWidget<SaveTheGirlLobbyWidget>("UI.LobbyScreen.SaveTheGirlLobbyWidget", true);
    UpdateSaveTheGirlState();
  }
  if (relationsWidget) {
    _relationsLobbyWidget = FindWidget<RelationsLobbyWidget>("UI.LobbyScreen.RelationsLobbyWidget", true);
    if (_relationsLobbyWidget) {
      _relationsLobbyWidget->sceneObject()->SetActive(true);
      _relationsLobbyWidget->Initialize();
    }
  } else {
    _clubLeagueWidget = FindWidget<ClubLeagueLobbyWidget>("UI.LobbyScreen.ClubLeagueLobbyWidget", true);
    // Subscribes to the club league's status as well, unless the card gives way to dating routes
    // or the story.
    UpdateClubLeagueWidgetState();
    _contestWidget = FindWidget<ContestLobbyWidget>("UI.LobbyScreen.ContestLobbyWidget", true);
    CheckContestState();
  }
  _vorlPassWidget = FindWidget<VorlPassLobbyWidget>("UI.LobbyScreen.VorlPassLobbyWidget", true);
  CheckVorlPassState();
}

// Fills the whole league card in one of two forms: a results card when rewards wait, otherwise a
// card with a cup, a countdown and a status line. It also runs when the rewards change, so it must
// set everything that differs between the forms.
template <class T>
void LobbyScreenViewBase<T>::UpdateLeagueWidgetState() {
  PlayerStats* player = LobbyBottomWidgetsPlayer();
  GameConfig* config = LobbyBottomWidgetsConfig();
  if (!_leagueWidget) return;
  // Before the player state exists the card shows the defaults of a league not yet open.
  static const League kNoLeague{};
  const League& league = player ? player->league() : kNoLeague;
  // A league id of 0 means no league yet, and the card then shows the cup of league 1; an id of 4
  // stays 4.
  const uint32_t shown = std::max<uint32_t>(league.leagueId, 1);
  const std::string name = LobbyBottomWidgetsLocalized("leagues", "Leagues");
  LeagueStatus status = league.status();
  // Overrides whatever status the league reports, since a newbie cannot enter yet.
  if (IsNewbie(player, config)) status = LeagueStatus::unavailableNewbie;
  const std::string cup = config ? config->GetLeagueCupImageUrl(static_cast<int>(shown)) : "";
  const bool results = !league.rewards.empty();
  if (results) {
    _leagueWidget->InitializeResultsState(cup, name);
    _leagueWidget->UpdateAdditionalInfo(name, LobbyBottomWidgetsLocalized("reward", "Reward"));
    _leagueWidget->SetTimerActive(false);
  } else {
    // The expiry is a number of seconds counted from the configuration's reference time, not a
    // clock time.
    _leagueWidget->Initialize(cup, name, InSeconds(config ? config->referenceTime : 0, league.expire));
    // The icon is set up only on the countdown form, after Initialize.
    if (_isSVipWidgetIconEnable) _leagueWidget->ActivateSVipIcon([this] { OnDisableVipWidget(); });
    const auto line = LeagueStatusLine(status);
    _leagueWidget->UpdateAdditionalInfo(line.first, line.second);
    _leagueWidget->SetTimerActive(status != LeagueStatus::unavailableNewbie);
  }
  // Refreshes the badges of the other cards too, as far as they are present.
  UpdateX2();
  // Waiting rewards keep the card active even for a newbie. This is the widget's own state; the
  // object itself is shown in either case by the next line.
  _leagueWidget->SetActive(status != LeagueStatus::unavailableNewbie || results);
  _leagueWidget->sceneObject()->SetActive(true);
}

// The lighter refresh for a status or vorles change: it sets the status line and the active state,
// and leaves the cup and the timer as UpdateLeagueWidgetState last set them.
template <class T>
void LobbyScreenViewBase<T>::OnLeagueStatusChanged() {
  PlayerStats* player = LobbyBottomWidgetsPlayer();
  if (!_leagueWidget) return;
  LeagueStatus status = player ? player->league().status() : LeagueStatus::unavailableInternal;
  if (IsNewbie(player, LobbyBottomWidgetsConfig())) status = LeagueStatus::unavailableNewbie;
  // Here the card disappears without a player, whereas UpdateLeagueWidgetState shows it with
  // default values.
  _leagueWidget->sceneObject()->SetActive(player != nullptr);
  const auto line = LeagueStatusLine(status);
  _leagueWidget->UpdateAdditionalInfo(line.first, line.second);
  _leagueWidget->SetActive(status != LeagueStatus::unavailableNewbie);
}

// Chooses between hidden, results and countdown for the club league card, then subscribes itself
// to the status so that a change runs the whole choice again.
template <class T>
void LobbyScreenViewBase<T>::UpdateClubLeagueWidgetState() {
  if (!_clubLeagueWidget) return;
  // The card gives way as soon as dating routes are enabled or a story can be played. The return
  // also skips the subscription; a registration made earlier stays, and its calls end here again.
  if (GameConfig::ModuleEnabled<Config::DatingRoutesConfig>() || StoryPlayable()) {
    _clubLeagueWidget->sceneObject()->SetActive(false);
    return;
  }
  PlayerStats* player = LobbyBottomWidgetsPlayer();
  GameConfig* config = LobbyBottomWidgetsConfig();
  ClanLeagueData* club = player ? &player->clanLeague() : nullptr;
  // A league id of 0 is treated as haventLeague whatever the stored status says.
  const ClanLeagueStatus status = club && club->leagueId ? club->status : ClanLeagueStatus::haventLeague;
  const std::string title = LobbyBottomWidgetsLocalized("club_league", "Club league");
  // Waiting rewards come before the status, so the results form shows even when the league is no
  // longer active.
  if (club && !club->readOnly()->clanLeagueRewards().empty()) {
    _clubLeagueWidget->InitializeResultsState(config ? config->GetClanLeagueCupImageUrl(static_cast<int>(club->leagueId)) : "", title);
    _clubLeagueWidget->UpdateAdditionalInfo(title, LobbyBottomWidgetsLocalized("reward", "Reward"));
    _clubLeagueWidget->SetTimerActive(false);
    _clubLeagueWidget->SetX2Active(false);
  } else {
    // As on the league card, no id falls back to the cup of league 1.
    const uint32_t shown = std::max<uint32_t>(club && club->leagueId ? club->leagueId : 1, 1);
    // A player without a club gets no cup picture at all, and neither does a missing
    // configuration.
    const std::string cup = status == ClanLeagueStatus::haventClan || !config ? "" : config->GetClanLeagueCupImageUrl(static_cast<int>(shown));
    _clubLeagueWidget->Initialize(cup, title, InSeconds(config ? config->referenceTime : 0, club ? static_cast<double>(club->timeLeft) : 0));
    const auto line = ClubLeagueStatusLine(status);
    _clubLeagueWidget->UpdateAdditionalInfo(line.first, line.second);
    // Only a running league counts down; the other statuses explain themselves in the status line.
    _clubLeagueWidget->SetTimerActive(status == ClanLeagueStatus::active);
    _clubLeagueWidget->SetX2Active(X2(&SalesController::x2ClanLeague));
  }
  if (club) {
    // This method is also the handler, so it comes by here on each change; removing the old
    // registration first keeps a single one.
    club->statusChanged.RemoveRegistration(_clubLeagueSub);
    _clubLeagueSub = club->statusChanged.Add([this] { UpdateClubLeagueWidgetState(); });
  }
  _clubLeagueWidget->sceneObject()->SetActive(true);
}

// Settles the contest card in order of precedence: an enabled pass hides it, waiting rewards show
// the results form, a running contest shows the countdown, and anything else hides it.
template <class T>
void LobbyScreenViewBase<T>::CheckContestState() {
  // Copied into the timer's end callback below as well, so it tests the widget at the time of the
  // call and not when it was made.
  auto hide = [this] {
    if (_contestWidget) _contestWidget->sceneObject()->SetActive(false);
  };
  // The contest and the season-pass widgets are never both shown while the pass is on.
  if (GameConfig::ModuleEnabled<Config::VorlPassConfig>()) {
    hide();
    return;
  }
  PlayerStats* player = LobbyBottomWidgetsPlayer();
  GameConfig* config = LobbyBottomWidgetsConfig();
  ContestStats* stats = player ? &player->contestStats() : nullptr;
  if (_contestWidget && stats && !stats->rewards.empty()) {
    // With several rewards waiting, the first one decides the picture.
    const std::string& id = stats->rewards.front().contestId;
    const std::string title = LobbyBottomWidgetsLocalized("contest_points", "Contest");
    _contestWidget->InitializeResultsState(config && config->contests ? config->contests->GetContestImageUrl(id) : "", title);
    _contestWidget->UpdateAdditionalInfo(title, LobbyBottomWidgetsLocalized("reward", "Reward"));
    _contestWidget->SetTimerActive(false);
    _contestWidget->sceneObject()->SetActive(true);
    _contestWidget->SetX2Active(false);
  } else if (_contestWidget && stats && stats->isActive()) {
    // The dereference relies on isActive() holding only while a contest is set.
    const Contest& contest = *stats->contest;
    // The finish time is already an absolute Unix time, so unlike the two leagues it is not added
    // to the reference time.
    _contestWidget->Initialize(config && config->contests ? config->contests->GetContestImageUrl(contest.id) : "", contest.name,
                               Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(contest.finishTime)).ToLocalTime());
    _contestWidget->UpdateAdditionalInfo("", "");
    _contestWidget->SetTimerActive(true);
    // When the countdown runs out the card goes away by itself, without waiting for an event.
    _contestWidget->SetOnTimerEnd(hide);
    _contestWidget->SetX2Active(X2(&SalesController::x2Contest));
    _contestWidget->sceneObject()->SetActive(true);
  } else {
    hide();
  }
  // Done even when the card was just hidden or was not found, so a reward that arrives later can
  // bring it back.
  if (stats) {
    stats->onRewardChanged.RemoveRegistration(_contestSub);
    _contestSub = stats->onRewardChanged.Add([this] { CheckContestState(); });
  }
}

// The pass card needs the module enabled, its record loaded and a season in it. Initialize is
// skipped otherwise, and runs before the object is shown.
template <class T>
void LobbyScreenViewBase<T>::CheckVorlPassState() {
  if (!_vorlPassWidget) return;
  auto record = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  const bool shown = GameConfig::ModuleEnabled<Config::VorlPassConfig>() && record && record->seasonInfo;
  if (shown) _vorlPassWidget->Initialize();
  _vorlPassWidget->sceneObject()->SetActive(shown);
}

// Undoes the registrations made by InitializeBottomPanel and the update methods. Called when the
// player state changes and when the view is destroyed.
template <class T>
void LobbyScreenViewBase<T>::RemoveWidgetSubscriptions() {
  // Only on the player state they were made on, and only while it still exists.
  PlayerStats* player = _widgetPlayer.get();
  // Cleared before the null test, so a player state that has already gone is forgotten too.
  _widgetPlayer = {};
  if (!player) return;
  player->league().onStatusChanged.RemoveRegistration(_leagueStatusSub);
  player->league().onRewardsChanged.RemoveRegistration(_leagueRewardsSub);
  player->profile().onVorlesCountChanged.RemoveRegistration(_vorlesSub);
  player->clanLeague().statusChanged.RemoveRegistration(_clubLeagueSub);
  player->contestStats().onRewardChanged.RemoveRegistration(_contestSub);
  // Tokens belong to the events of one player state; resetting them keeps them from being handed
  // to the events of the next one.
  _leagueStatusSub = _leagueRewardsSub = _vorlesSub = _clubLeagueSub = _contestSub = 0;
}

// The handlers capture a bare pointer to this view, so they must be gone before it is; the base
// class is torn down last.
template <class T>
void LobbyScreenViewBase<T>::OnDestroying() {
  // Each entry is a function that takes back one subscription; clearing the list keeps a second
  // call from running them twice.
  for (auto& undo : _showSubscriptions) undo();
  _showSubscriptions.clear();
  RemoveWidgetSubscriptions();
  AScreenView<T>::OnDestroying();
}

// Needs both the enabled module and its record. The object is switched on or off first, and the
// controller is handed over only when it is on.
template <class T>
void LobbyScreenViewBase<T>::UpdateVorlDatingRoutesState() {
  if (!_datingRoutesWidget) return;
  const bool on = GameConfig::ModuleEnabled<Config::DatingRoutesConfig>() && GameConfig::ModuleConfig<Config::DatingRoutesConfig>();
  _datingRoutesWidget->sceneObject()->SetActive(on);
  if (on) _datingRoutesWidget->Initialize(LobbyControllers::Get().datingRoutes);
}

// Uses the same StoryPlayable test as the club league card, so a story that shows here also hides
// that card.
template <class T>
void LobbyScreenViewBase<T>::UpdateSaveTheGirlState() {
  if (!_saveTheGirlWidget) return;
  const bool on = StoryPlayable();
  _saveTheGirlWidget->sceneObject()->SetActive(on);
  if (on) _saveTheGirlWidget->Initialize(LobbyControllers::Get().saveTheGirl);
}

// Updates the double-points badges alone, so a sale that starts or ends needs no full rebuild of
// the cards. Widgets that are not in the current layout are null and skipped.
template <class T>
void LobbyScreenViewBase<T>::UpdateX2() {
  if (_leagueWidget) _leagueWidget->SetX2Active(X2(&SalesController::x2League));
  if (_contestWidget) _contestWidget->SetX2Active(X2(&SalesController::x2Contest));
  if (_clubLeagueWidget) _clubLeagueWidget->SetX2Active(X2(&SalesController::x2ClanLeague));
}

// The bodies of this template live in this source, so other sources can link only to what is
// instantiated here. A new member that is defined here and called from elsewhere needs its own
// line.
template void LobbyScreenViewBase<LobbyScreen>::InitializeBottomPanel();
template void LobbyScreenViewBase<LobbyScreen>::CheckContestState();
template void LobbyScreenViewBase<LobbyScreen>::CheckVorlPassState();
template void LobbyScreenViewBase<LobbyScreen>::UpdateLeagueWidgetState();
template void LobbyScreenViewBase<LobbyScreen>::OnLeagueStatusChanged();
template void LobbyScreenViewBase<LobbyScreen>::UpdateClubLeagueWidgetState();
template void LobbyScreenViewBase<LobbyScreen>::UpdateX2();
template void LobbyScreenViewBase<LobbyScreen>::UpdateVorlDatingRoutesState();
template void LobbyScreenViewBase<LobbyScreen>::UpdateSaveTheGirlState();
template void LobbyScreenViewBase<LobbyScreen>::RemoveWidgetSubscriptions();
template void LobbyScreenViewBase<LobbyScreen>::OnDestroying();
template std::pair<std::string, std::string> LobbyScreenViewBase<LobbyScreen>::LeagueStatusLine(LeagueStatus);
template std::pair<std::string, std::string> LobbyScreenViewBase<LobbyScreen>::ClubLeagueStatusLine(ClanLeagueStatus);

}  // namespace Vorl::UI
