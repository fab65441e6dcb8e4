/*
 * Runs named popup actions when the configured start, round or screen entries come due. Watchers
 * turn room events into RoundTick calls, UIManager reports screen changes, and the start check is
 * called from outside. Each path collects the due names, removes their entries from the shared
 * config and then hands the names to Act, so an entry fires once per loaded config.
 * SetupDependencies has to supply the actions and watchers first, and screen popups stay blocked
 * until the start popups are marked as shown.
 */
#include "notifications/PopupsController.h"

#include <exception>

#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "engine/device/Preferences.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "data/player/RoomView.h"
#include "net/records/Profile.h"
#include "games/room_games/ToDController.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

// ---- Watchers

RoomWatcher::~RoomWatcher() { StopWatch(); }

// Stopping first keeps a repeated start from registering twice and counting each spin double. The
// room is held in _room, so StopWatch unregisters from the same room even if the current one has
// changed since.
void RoomWatcher::StartWatch() {
  StopWatch();
  std::shared_ptr<IRoomView> room = IRoomView::Current();
  if (!room) return;
  _room = std::move(room);
  // No registration is made in the tutorial room, so _registration stays 0 and StopWatch has
  // nothing to remove.
  if (_room->isTutorial()) return;
  _registration = _room->tableEvents().RoundSpinEnd.Add({this, &RoomWatcher::OnRoundSpinEnd});
}

void RoomWatcher::StopWatch() {
  if (_room && _registration) _room->tableEvents().RoundSpinEnd.RemoveRegistration(_registration);
  _registration = 0;
}

void RoomWatcher::OnRoundSpinEnd() {
  if (!_room) return;
  const ProfileReadOnly* profile = Vorl::PlayerStats::hasInstance() ? Vorl::PlayerStats::readOnly()->profile() : nullptr;
  const uint64_t own = profile ? profile->userId() : 0;
  // An id of 0 means the player is unknown and becomes an empty optional, which equals no actual
  // user id. With own id 7, a spin from 7 to 9 is not counted, but one from 8 to 9 is.
  const std::optional<uint64_t> me = own ? std::optional<uint64_t>(own) : std::nullopt;
  if (me == _room->spinningUserId() || me == _room->spinnedToUserId()) return;
  if (_tick) _tick();
}

void SpeakersRoomWatcher::StartWatch() {
  if (!_backendConnection) return;
  StopWatch();
  // The lambda holds its own copy of the tick and doesn't depend on the watcher. _watching, rather
  // than a non-zero token, records that there is a registration to remove.
  _registration = _backendConnection->onPingDataReceived.Add([tick = _tick](const Network::Ping&) {
    if (tick) tick();
  });
  _watching = true;
}

void SpeakersRoomWatcher::StopWatch() {
  // Only its own registration goes: the sales feature hears the echoes on.
  if (_backendConnection && _watching) _backendConnection->onPingDataReceived.RemoveRegistration(_registration);
  _registration = 0;
  _watching = false;
}

void ToDRoomWatcher::StartWatch() {
  StopWatch();
  if (!_todController) return;
  ToDController* tod = _todController;
  _registration = tod->onRoundDoing.Add([tod, tick = _tick] {
    // Whose turn it is gets checked at each event, not when the watch starts, because it changes
    // from round to round.
    if (!tod->isMyTurn() && tick) tick();
  });
}

void ToDRoomWatcher::StopWatch() {
  if (_todController && _registration) _todController->onRoundDoing.RemoveRegistration(_registration);
  _registration = 0;
}

// ---- Controller

PopupsController::PopupsController() {
  // Maps an entered screen to the screen name used in the config. The three lobbies share
  // "LobbyScreen", so entering MiniGamesLobbyScreen triggers entries for "LobbyScreen"; screens
  // not listed here trigger nothing.
  _screens = {{"LobbyScreen", "LobbyScreen"}, {"MiniGamesLobbyScreen", "LobbyScreen"}, {"VoiceGameLobbyScreen", "LobbyScreen"},
              {"VorlPassScreen", "VorlPassScreen"}, {"RoomScreen", "RoomScreen"}};
}

PopupsController::~PopupsController() { Clear(); }

void PopupsController::SetupDependencies(Network::BackendConnection* backendConnection, ToDController* toDController,
                                         PopupActions popupsActions) {
  _backendConnection = backendConnection;
  _popupsActions = std::move(popupsActions);
  _todController = toDController;
  auto tick = [this] { RoundTick(); };
  // Destroying the old watchers unregisters them from the connection and controller they were
  // built with, so those must still exist. The new watchers are idle until StartWatch is called.
  _watchers.clear();
  _watchers[std::type_index(typeid(RoomWatcher))] = std::make_unique<RoomWatcher>(tick);
  _watchers[std::type_index(typeid(SpeakersRoomWatcher))] = std::make_unique<SpeakersRoomWatcher>(backendConnection, tick);
  _watchers[std::type_index(typeid(ToDRoomWatcher))] = std::make_unique<ToDRoomWatcher>(toDController, tick);
}

// Returns null before SetupDependencies has run, which makes StartWatch and StopWatch do nothing.
IWatcher* PopupsController::Watcher(const std::type_info& type) const {
  auto it = _watchers.find(std::type_index(type));
  return it == _watchers.end() ? nullptr : it->second.get();
}

// Gives the loaded config itself, not a copy: entries removed through this pointer stay removed
// for later callers. It is null when the module is not loaded.
std::shared_ptr<Config::StartPopupsConfig> PopupsController::StartConfig() const {
  auto popups = Config::ModulesConfig::instance().GetModuleConfig<Config::PopupsConfig>();
  return popups ? popups->startConfig : nullptr;
}

bool PopupsController::enabled() const {
  auto config = StartConfig();
  return config && config->enabled;
}

// Clearing first prevents a second screen subscription. The switch is read only here, so the
// popups module has to be loaded before this call for screen popups to work.
void PopupsController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  if (enabled() && UI::UIManager::hasInstance())
    _screenRegistration = UI::UIManager::instance()->onScreenChanged.Add({this, &PopupsController::OnScreenChanged});
}

// Resets the round count and the start flag but leaves running watchers alone. UIManager may
// already be gone at shutdown, hence the check before unsubscribing.
void PopupsController::Clear() {
  initialized = false;
  _roundCount = 0;
  _startPopupsShowed = false;
  if (_screenRegistration && UI::UIManager::hasInstance()) UI::UIManager::instance()->onScreenChanged.RemoveRegistration(_screenRegistration);
  _screenRegistration = 0;
}

void PopupsController::ShowDialogFromPopupList(const std::string& popupName) {
  auto it = _popupsActions.find(popupName);
  // A name without an action is ignored, so the server may list popups this client doesn't know.
  if (it == _popupsActions.end()) return;
  try {
    it->second();
  } catch (const std::exception& e) {
    Logg::LogError("[PopupsController] The popup " + popupName + " failed: " + e.what());
  } catch (...) {
    Logg::LogError("[PopupsController] The popup " + popupName + " failed");
  }
}

// The entries leave their list before any action runs, so an action that shows the list again
// (or a new options load) cannot act on them twice.
void PopupsController::Act(const std::vector<std::string>& names) {
  for (const std::string& name : names) ShowDialogFromPopupList(name);
}

// An empty list still marks the start popups as shown and fires the event. If the module is off or
// absent, neither happens and screen popups remain blocked.
void PopupsController::CheckStartPopups() {
  auto config = StartConfig();
  if (!config || !config->enabled) return;
  std::vector<std::string> names;
  for (const Config::PopupInfoBase& entry : config->start) names.push_back(entry.popupName);
  config->start.clear();
  Act(names);
  SetStartPopupsShowed();
}

void PopupsController::SetStartPopupsShowed() {
  _startPopupsShowed = true;
  onStartupPopupsShowed.Invoke();
}

void PopupsController::RoundTick() {
  ++_roundCount;
  CheckRoundPopup();
}

void PopupsController::CheckRoundPopup() {
  auto config = StartConfig();
  if (!config || config->round.empty()) return;
  std::vector<std::string> names;
  std::erase_if(config->round, [&](const Config::PopupRoundInfo& entry) {
    // Entries fire once their count is reached. With entries at 3 and 5, the third round shows the
    // first and keeps the second until round five.
    if (entry.roundCount > _roundCount) return false;
    names.push_back(entry.popupName);
    return true;
  });
  Act(names);
}

// For example, "clan league/2" gives "dialogShowedDateclanleague2".
std::string PopupsController::ShowedDateKey(const std::string& popupName) {
  std::string safe;
  for (char c : popupName)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') safe += c;
  return "dialogShowedDate" + safe;
}

void PopupsController::OnScreenChanged(const UI::UiTypePtr& screen) {
  if (screen) OnScreenEntered(screen->name());
}

void PopupsController::OnScreenEntered(const std::string& screenName) {
  if (!_startPopupsShowed) return;
  auto config = StartConfig();
  if (!config || config->screen.empty()) return;
  auto key = _screens.find(screenName);
  if (key == _screens.end()) return;
  const int32_t now = static_cast<int32_t>(Network::ServerTime::time());
  std::vector<std::string> names;
  std::erase_if(config->screen, [&](const Config::PopupScreenInfo& entry) {
    if (entry.screenName != key->second || entry.trigger != Config::ScreenPopupTrigger::Enter) return false;
    const std::string prefKey = ShowedDateKey(entry.popupName);
    // With a cooldown of 30, an entry last shown 1000 seconds ago is held back, and at 1800 it may
    // show. A held entry stays in the list and is tried again on the next entry to the screen.
    if (entry.cooldown != 0 && engine::Preferences::HasKey(prefKey) &&
        now - engine::Preferences::GetInt(prefKey) < entry.cooldown * 60)
      return false;
    // The time is stored before the action runs, so a popup whose action throws still counts as
    // shown.
    engine::Preferences::SetInt(prefKey, now);
    names.push_back(entry.popupName);
    return true;
  });
  Act(names);
}

}  // namespace Vorl
