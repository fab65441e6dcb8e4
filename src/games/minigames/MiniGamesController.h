#pragma once
// The mini games' feature controller. Each options load turns the module "mini_games" into
// per-game tutorial and daily-task services, measures the game servers' ping again and makes sure
// the in-process session entry exists; the screens start, cancel and feed matches through it. The
// carrom token balance is the carrom bets model's, the server's own at every options load.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Routine.h"
#include "games/minigames/CarromTaskList.h"
#include "games/minigames/MiniGameDailyTaskService.h"
#include "games/minigames/MiniGameNetService.h"
#include "games/minigames/MiniGameTutorialService.h"
#include "games/session/GameRules.h"

namespace engine {
class IPinger;
}

namespace Vorl {

class PlayerStats;
namespace Network {
class BackendConnection;
}
namespace Procedural {
class ProceduralDataSourceStorage;
}
namespace UI {
class ISoundPlayer;
}
namespace Config {
struct MiniGamesConfig;
}
namespace Session {
class LocalEnterPoint;
class ClientGameContainer;
}  // namespace Session
namespace MiniGames {
class BestServerDetector;
class BetsModel;
class IVoiceManager;
class CarromVoiceManager;
}  // namespace MiniGames
namespace VoiceRooms {
class IVoiceRoom;
}

class MiniGamesController {
 public:
  MiniGamesController();
  ~MiniGamesController();

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                         Procedural::ProceduralDataSourceStorage* storage, UI::ISoundPlayer* sounds = nullptr,
                         VoiceRooms::IVoiceRoom* voiceRoom = nullptr);
  // The app's sounds the games' screens play; none before the set-up.
  UI::ISoundPlayer* sounds() const { return _sounds; }
  // The app's voice room, as the speakers room has it; none leaves the matches without voice.
  VoiceRooms::IVoiceRoom* voiceRoom() const { return _voiceRoom; }
  // The carrom match's voice over that room; none without one.
  MiniGames::IVoiceManager* carromVoice() const;
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  Procedural::ProceduralDataSourceStorage* storage() const { return _storage; }
  // The pinger of the game servers (the engine's ICMP one unless given): the server choice's and
  // a remote match's.
  void SetPinger(engine::IPinger* pinger);

  // The module is on and has its record.
  bool enabled() const;
  const Session::GameRulesProvider& rulesProvider() const { return _rulesProvider; }

  void Initialize();
  void Clear();
  // Logout: the match and its in-process server end, and a stake held for a match that never
  // started goes back; nothing of this account reaches the next.
  void ClearForLogout();

  // The module is on and one of its games starts with the lobby.
  bool CheckNeedToShowLobbyOnStart() const;
  bool IsShowLobbyConditionsMatched() const;
  // The game's daily tasks; none when the record, the game, its data or its list is missing.
  std::optional<std::vector<std::shared_ptr<Config::MiniGamesDailyTaskData>>> GetDailyTasksData(const std::string& gameType) const;
  static bool IsWebGame(const Config::MiniGamesConfig& record, const std::string& gameType);
  bool ContainsGame(const std::string& gameType) const;
  // The player hosts the game as its entertainer: matched at once and played for no stake.
  bool IsEntertainer(const std::string& gameType) const;
  const std::vector<std::string>& availableMiniGames() const { return _availableMiniGames; }

  MiniGames::MiniGameTutorialService* GetTutorialServiceByType(const std::string& gameType);
  MiniGameDailyTaskService* GetTaskServiceByType(const std::string& gameType);
  bool CheckTutorialStepAvailable(const std::string& gameType, int32_t step) const;
  // Sends the step; it counts as done only once the server took it.
  void SetTutorialStepComplete(const std::string& gameType, int32_t step);
  bool TrySetTutorialStepComplete(const std::string& gameType, int32_t step);
  void ResetTutorialProgressToLastCheckpoint(const std::string& gameType);
  bool carromDailyTasksTutorialActive() const { return _carromDailyTasksTutorialActive.value(); }

  // The bets model of a game type, shared with every screen; none while the module is off.
  std::shared_ptr<MiniGames::BetsModel> GetBetsModel(const std::string& gameType) const;
  // Token products the server granted (its verified purchase answer, a prize): added to the carrom
  // balance. None while the module is off.
  std::optional<uint64_t> AddCarromTokens(uint64_t amount);
  std::optional<uint64_t> TakeBackCarromTokens(uint64_t amount);

  engine::Routine StartMiniGameSessionRequest(Network::ResponseStatePtr<Network::StartMiniGameResponse> state,
                                              std::string gameType, std::string gameMode, bool isRevanche,
                                              uint32_t betId, std::string serverName);
  engine::Routine StartMiniGameAsEntertainer(Network::ResponseStatePtr<Network::StartEntertainerMiniGameResponse> state,
                                             std::string gameType, std::string gameMode, std::string serverName);
  engine::Routine CancelMiniGameSessionRequest(Network::ResponseStatePtr<Network::CancelMiniGameResponse> state);
  engine::Routine GetMiniGameRulesSettingsRequest(Network::ResponseStatePtr<Network::GetMiniGameRulesSettingsResponse> state,
                                                  std::string gameType);
  engine::Routine GetMiniGameRatingsRequest(Network::ResponseStatePtr<Network::GetRatingsResponse> state,
                                            std::string gameType);
  void ChangeCurrentStriker(int32_t strikerId);
  engine::Routine GetGameUrlRequest(Network::ResponseStatePtr<Network::GetGameUrlResponse> state, std::string gameType);

  // The match's client container, or none after onDone ran with an empty list.
  Session::ClientGameContainer* CreateLocalSession(const MiniGameSessionData& sessionInfo,
                                                   std::function<void(const std::vector<MiniGamePlayerResult>&)> onDone,
                                                   std::function<void()> onConnectionReady,
                                                   std::function<void(const std::string&, float)> onPingResult);
  void ClearEntryPoint();
  // None until the first load with the module on, and again after a logout.
  Session::LocalEnterPoint* localEnterPoint() const;
  MiniGames::BestServerDetector* serverDetector() const { return _serverDetector.get(); }
  const std::string& lastStartedMiniGameType() const { return _lastStartedMiniGameType; }

  // The carrom service keeps its object across loads: the room holds on to its events.
  MiniGameDailyTaskService carromTaskService;
  // The carrom tasks as the dialogs reach them.
  CarromTaskList carromTaskList{*this};

 private:
  void UpdateGameServersPing();
  void EnsureLocalEnterPoint();
  void UpdateCarromDailyTasksTutorialActive();
  std::shared_ptr<Config::MiniGamesConfig> Record() const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  Procedural::ProceduralDataSourceStorage* _storage = nullptr;
  UI::ISoundPlayer* _sounds = nullptr;
  VoiceRooms::IVoiceRoom* _voiceRoom = nullptr;
  std::unique_ptr<MiniGames::CarromVoiceManager> _carromVoice;
  engine::IPinger* _pinger = nullptr;
  Session::GameRulesProvider _rulesProvider;
  std::unique_ptr<MiniGames::MiniGameNetService> _netService;
  std::map<std::string, MiniGames::MiniGameTutorialService> _tutorialServices;
  std::map<std::string, std::unique_ptr<MiniGameDailyTaskService>> _dailyTaskServices;
  std::vector<std::string> _availableMiniGames;
  RX::ReactiveProperty<bool> _carromDailyTasksTutorialActive;
  std::string _lastStartedMiniGameType;
  // Tutorial steps sent and not answered yet.
  std::set<std::pair<std::string, int32_t>> _stepsSending;
  std::unique_ptr<MiniGames::BestServerDetector> _serverDetector;
  Session::LocalEnterPoint* _localEnterPoint = nullptr;
  std::weak_ptr<void> _localEnterPointLife;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
