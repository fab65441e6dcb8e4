/*
 * Ties named events of the procedural screens to what the app does for them: screen navigation,
 * the player's profile, the clan, the mini-games and the league rules page. The constructor
 * registers the destinations and then subscribes the handlers; Dispose undoes both and also runs
 * from the destructor. The handlers keep no state between events: they look up the openers, the
 * player's stats and the config when an event arrives, and do nothing where one they need is
 * absent.
 */
#include "ui/procedural/ProceduralEventHandlers.h"

#include "data/config/TemplateText.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/TemplateText.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/procedural/IProceduralMiniGames.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralNames.h"
#include "ui/procedural/ProceduralUIMethods.h"

namespace Vorl::Procedural {

namespace {

UI::Openers* ProceduralHandlersUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// Empty text counts as blank, because all_of is true over an empty range. The characters are taken
// as unsigned char since isspace is undefined for negative values, which plain char can give for
// non-ASCII bytes.
bool ProceduralHandlersIsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

ProceduralEventHandlers::ProceduralEventHandlers(ProceduralEventRouter& router, std::unique_ptr<IProceduralMiniGames> miniGames,
                                                 std::unique_ptr<IProceduralDestinations> destinations)
    : _miniGames(std::move(miniGames)), _destinations(std::move(destinations)) {
  if (_destinations) ProceduralUIMethods::SetDestinations(_destinations.get());
  _disposable.push_back(router.Subscribe(ProceduralEvents::E_GOTO_SCREEN, &GotoScreenHandler));
  _disposable.push_back(router.Subscribe(ProceduralEvents::E_GOTO_PREV_SCREEN, &GotoPrevScreenHandler));
  _disposable.push_back(router.Subscribe(ProceduralEvents::E_OPEN_PROFILE, &OpenProfileHandler));
  _disposable.push_back(router.Subscribe(ProceduralEvents::E_OPEN_CLAN_SCREEN, &OpenClanScreenHandler));
  // The one handler here that needs the object, for _miniGames. The lambda holds a bare `this`, so
  // its subscription must end before the object does, which Dispose sees to.
  _disposable.push_back(router.Subscribe(ProceduralEvents::E_START_MINIGAME,
                                         ProceduralEventRouter::SimpleHandler([this](const std::string& p) { StartMinigameHandler(p); })));
  _disposable.push_back(router.Subscribe(ProceduralEvents::E_SHOW_LEAGUE_HELP, &ShowLeagueHelp));
}

ProceduralEventHandlers::~ProceduralEventHandlers() { Dispose(); }

void ProceduralEventHandlers::Dispose() {
  // The destinations are withdrawn while _destinations still owns them; the members are destroyed
  // only after the destructor's body has run.
  if (_destinations) ProceduralUIMethods::ClearDestinations(_destinations.get());
  for (const RX::SubscriptionPtr& subscription : _disposable)
    if (subscription) subscription->Dispose();
  // With the list empty, a second Dispose, such as the destructor's after an explicit call, has no
  // subscription left to end.
  _disposable.clear();
}

void ProceduralEventHandlers::GotoScreenHandler(const std::string& parameter) {
  ProceduralUIMethods::GotoScreen(parameter, UI::UIManager::currentPlc());
}

void ProceduralEventHandlers::GotoPrevScreenHandler(const std::string&) {
  if (UI::Openers* ui = ProceduralHandlersUi()) ui->ShowPreviousScreen();
}

void ProceduralEventHandlers::OpenProfileHandler(const std::string& parameter) {
  // A player's id here names someone else: only the own profile opens from a call line.
  if (!ProceduralHandlersIsBlank(parameter)) return;
  PlayerStats* stats = PlayerStats::Current();
  UI::Openers* ui = ProceduralHandlersUi();
  // The profile is checked through sharedProfile() before profile() is read for the user id.
  if (!stats || !stats->sharedProfile() || !ui) return;
  Statistic::Send("profile_open", "", UI::UIManager::currentPlc(), std::to_string(stats->profile().userId));
  ui->OpenProfileScreen(stats->sharedProfile());
}

void ProceduralEventHandlers::OpenClanScreenHandler(const std::string&) {
  PlayerStats* stats = PlayerStats::Current();
  UI::Openers* ui = ProceduralHandlersUi();
  if (!stats || !stats->sharedProfile() || !ui) return;
  const std::string plc = UI::UIManager::currentPlc();
  // A clan id of 0 means no clan: such a player gets the clan search instead of the clan screen,
  // and a different statistic is sent.
  if (stats->profile().clanId > 0) {
    Statistic::Send("clan_screen_click", "", plc);
    ui->ShowScreenNamed("ClanScreen", std::any());
  } else {
    Statistic::Send("clan_search_screen_click", "", plc);
    ui->TryOpenClanSearchScreen("");
  }
}

// The comparison is exact and the parameter is not trimmed here. A name that matches neither game
// is ignored without a log.
void ProceduralEventHandlers::StartMinigameHandler(const std::string& parameter) {
  if (parameter == MinigameNames::MG_BOTTLE) {
    if (UI::Openers* ui = ProceduralHandlersUi()) ui->OpenBottleOrDSScreen(UI::UIManager::currentPlc());
    return;
  }
  if (parameter == MinigameNames::MG_CARROM) GoToCarrom(_miniGames.get(), UI::UIManager::currentPlc());
}

void ProceduralEventHandlers::GoToCarrom(IProceduralMiniGames* miniGames, const std::string& plc) {
  if (!miniGames) {
    Logg::LogWarning("[ProceduralEventHandlers] Carrom is not reachable from the procedural screens here");
    return;
  }
  constexpr const char* kCarrom = "carrom";
  // The first step of the carrom tutorial only asks the player to pick the game: this is it.
  miniGames->TryCompleteTutorialStep(kCarrom, kSelectGameInMeta);
  // Either version of the base tutorial game being available is enough to show the tutorial. The
  // step above is tried first, so these checks see the state it leaves.
  if (miniGames->CheckTutorialStepAvailable(kCarrom, kStartBaseTutorialGame) ||
      miniGames->CheckTutorialStepAvailable(kCarrom, kStartBaseTutorialGameV2)) {
    miniGames->ShowCarromTutorial(plc);
    return;
  }
  // When it is not known whether carrom is the main scene, value_or(false) sends the player to the
  // lobby.
  if (miniGames->CarromMainScene().value_or(false)) miniGames->PlayCarrom(plc);
  else miniGames->GoToCarromLobby(plc);
}

void ProceduralEventHandlers::ShowLeagueHelp(const std::string&) {
  PlayerStats* stats = PlayerStats::Current();
  UI::Openers* ui = ProceduralHandlersUi();
  if (!GameConfig::hasInstance() || !stats || !stats->sharedProfile() || !ui) return;
  // The player's id takes the place of "{userId}" in the configured template: for user 42 the text
  // "42" is put there.
  const std::string url =
      Config::FillTemplate(GameConfig::instance()->leagueHelpRulesTemplate, "{userId}", std::to_string(stats->profile().userId));
  // The address carries the player's id: it goes out over https only.
  if (!Config::IsHttpsUrl(url)) {
    Logg::LogWarning("[ProceduralEventHandlers] The league help is not an https address; it is not opened");
    return;
  }
  ui->ShowWebView(url);
}

}  // namespace Vorl::Procedural
