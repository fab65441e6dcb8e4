#pragma once
// The helix game of the event on the server's side: a paid try is started (the try spent, the
// game's scene opened), the finished game's score is reported enciphered under the key and IV the
// start answered with, the free try is claimed, the helix top is loaded and the tries are counted.
// The tries, the next free try and the place live in the event's record. Main thread only.
//
// The key and IV of a try are the server's secrets: they live only in memory, are never logged or
// shown, and serve exactly one report (they are dropped as the report is sent).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/EventContestRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}
namespace Config {
class ModulesController;
}

class EventContestHelixService {
 public:
  explicit EventContestHelixService(Network::BackendConnection* backendConnection = nullptr) : _backend(backendConnection) {}
  ~EventContestHelixService();
  EventContestHelixService(const EventContestHelixService&) = delete;
  EventContestHelixService& operator=(const EventContestHelixService&) = delete;

  void SetBackend(Network::BackendConnection* backendConnection) { _backend = backendConnection; }
  // Loads the event again when a report's fate is unknown.
  void SetModules(Config::ModulesController* modules) { _modules = modules; }

  // The event runs with a helix part.
  bool isEnabled() const;
  // The helix part's record while the event is enabled; none otherwise.
  static std::shared_ptr<Config::HelixConfig> config();
  // The helix tries the player holds (the record's count); 0 without a helix event.
  uint64_t tries() const;
  // The next free try is due: its time, in real seconds since the last options load, has come.
  bool isFreeTryActive() const;
  // Real seconds until the free try; 0 once it is due or without a helix event.
  int64_t FreeTryLeftSeconds() const;

  // The score of the last finished game; 0 after ClearFinishPoints.
  int32_t finishPoints() const { return _finishPoints; }
  void ClearFinishPoints() { _finishPoints = 0; }

  // Adds helix-try products (type 64) to the count; any other type is refused with a log line.
  void AddHelixTry(const ProductBasic& product);
  // Takes tries off the count; a count that would go below zero stays as it is (logged).
  void RemoveHelixTry(const ProductBasic& product);
  // Sets the count to what the server says the player holds.
  void SetTries(uint64_t count);

  // Starts a paid try. A start while one is on its way, or while the game of the last start has
  // not reported, is ignored: a double tap spends one try. An answer without a usable key and IV
  // fails the start: no try is spent and no game opens.
  void HelixStart();
  // Reports a finished game (the floors passed) under the last start's key, then forgets the key.
  // A report that gets no answer is sent again (the same enciphered score, so the server counts it
  // once) up to kFinishRetries times, a few seconds apart, before the player is told it was lost.
  void ShowHelixReward(int32_t helixResult, bool isWin);
  // The player left the game without a result: the try stays spent and nothing is reported.
  void GameLeftSilently();
  // The tower size of the try in play, from its start answer; 0 while no try is in play.
  static int32_t tryMaxPointPerTry() { return s_tryMaxPointPerTry; }
  // The event's record came again: a report whose resend was refused is shown from it.
  void OnEventReloaded();
  // Claims the free try: the answer moves the next free try; `onComplete` gets its new time.
  void GetTryFreeReward(std::function<void(int64_t)> onComplete, std::function<void(const std::string&)> onError);
  // Loads the helix top into the result (empty when the answer had none).
  engine::Routine UpdateTopsList(std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::vector<Config::EventContestTopUser>>> state);

  int32_t GetCompleteTutorialStep() const;
  void SetCompleteTutorialStep(int32_t value);
  static constexpr const char* kTutorialStepKey = "helixHelpHandStepComplete";

  // A start is on its way, or its game has not reported yet.
  bool startPending() const { return _startPending; }
  bool gameRunning() const { return _gameRunning; }
  // A report is on its way.
  bool finishPending() const { return _finishPending; }
  // A key and IV of a start are held for the next report.
  bool holdsTryKey() const { return !currentKey.empty() && !currentIv.empty(); }

  // A module push brought the event's record anew: its next free try counts from now.
  void RebaseFreeTry(const std::shared_ptr<Config::HelixConfig>& record);
  // The account ended: no try key, no pending start, no score of it stays.
  void Reset();

  // The finish dialogs asked for (won, score), oldest first.
  std::vector<std::pair<bool, int32_t>> finishDialogs;

  Utils::Event<> onHelixFinished;
  Utils::Event<> onHelixTryChanged;
  // A start failed (the text the player is told); no try was spent.
  Utils::Event<std::string> onHelixStartFailed;
  // A finished game's report did not get through after its retries (the text to tell the player).
  Utils::Event<std::string> onHelixFinishFailed;

  static constexpr int kFinishRetries = 2;
  static constexpr double kFinishRetrySeconds = 3.0;
  // How long a reload of the event may take before a report waiting on it is told lost.
  static constexpr double kReloadSeconds = 15.0;

  static constexpr const char* kStartError = "Can't process HelixStartRequest!";
  static constexpr const char* kFinishError = "Can't process HelixFinishRequest!";
  static constexpr const char* kEncryptionError = "Encryption error!";
  static constexpr const char* kFreeTryError = "Can't Get Try Free Reward Request";
  static constexpr const char* kStartFailedText = "The game could not start. Please try again.";
  static constexpr const char* kFinishFailedText = "Your result could not be sent to the server.";

 private:
  // Sends an enciphered report; a failure without an answer sends it again while `retriesLeft`.
  void SendFinish(std::string cipher, int32_t helixResult, bool isWin, int retriesLeft);
  engine::Routine RetryFinish(std::weak_ptr<char> life, std::string cipher, int32_t helixResult, bool isWin, int retriesLeft);
  void FinishLost();
  void StartFailed();
  void Finished(bool isWin, int32_t helixResult, int32_t place);
  void ReloadAfterRefusedResend(int32_t helixResult, bool isWin);
  engine::Routine GiveUpReload(std::weak_ptr<char> life);
  Network::BackendConnection* _backend = nullptr;
  Config::ModulesController* _modules = nullptr;
  // The report (won, score) waiting for the event's reload.
  std::optional<std::pair<bool, int32_t>> _reloadedFinish;
  static int32_t s_tryMaxPointPerTry;
  int32_t _finishPoints = 0;
  std::string currentKey;
  std::string currentIv;
  bool _startPending = false;
  bool _gameRunning = false;
  bool _finishPending = false;
  // The record whose next free try was last counted from a push's arrival.
  std::weak_ptr<Config::HelixConfig> _rebased;
  engine::RoutineHandle _retryRoutine;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
