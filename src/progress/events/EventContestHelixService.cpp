#include "progress/events/EventContestHelixService.h"

#include <algorithm>
#include <climits>

#include "app/shell/VorlNotifications.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "core/utils/common/CryptoUtils.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/StoryEventContestRecords.h"
#include "progress/events/helix/HelixIngameScene.h"
#include "progress/events/helix/HelixLevel.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/GameScenes.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/EventContestDialogKeys.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::FunctionalTaskWithResult;
using Merovint::Utils::ProgressStatePtr;
using Network::BackendConnection;
using Network::EventContestHelixFinishRequest;
using Network::EventContestHelixFinishResponse;
using Network::EventContestHelixNextTryRequest;
using Network::EventContestHelixNextTryResponse;
using Network::EventContestHelixStartRequest;
using Network::EventContestHelixStartResponse;
using Network::EventContestHelixTopRequest;
using Network::EventContestHelixTopResponse;

// A start answer carries a try's key: kept out of the response cache, it is never written to disk.
template <class T>
constexpr bool kKeptInResponseCache = requires { T::SmartTagGroups(); };
static_assert(!kKeptInResponseCache<EventContestHelixStartResponse>);

namespace {
// AES takes 16, 24 or 32 key bytes and a 16-byte IV; anything else cannot encipher the score.
bool UsableKey(const std::string& key, const std::string& iv) {
  return (key.size() == 16 || key.size() == 24 || key.size() == 32) && iv.size() == 16;
}

// The body of the server's refusal: {"code", "message"}.
struct HelixFinishRefusal {
  int32_t code = 0;
  std::string message;
};
VORL_RECORD(HelixFinishRefusal, VORL_FIELD(code), VORL_FIELD(message))
VORL_RECORD_IMPL(HelixFinishRefusal)

// The failure is the server's own refusal, not a report that got no answer (a lost connection,
// a busy server): the server has seen the report.
bool IsRefusal(const std::string& error) {
  HelixFinishRefusal refusal;
  std::string readError;
  return Records::ReadJson(error, refusal, readError) && refusal.code != 0;
}
}  // namespace

EventContestHelixService::~EventContestHelixService() { Reset(); }

std::shared_ptr<Config::HelixConfig> EventContestHelixService::config() {
  if (!GameConfig::ModuleEnabled<Config::EventContestConfig>()) return nullptr;
  auto record = GameConfig::ModuleConfig<Config::EventContestConfig>();
  return record ? record->helix : nullptr;
}

bool EventContestHelixService::isEnabled() const { return config() != nullptr; }

uint64_t EventContestHelixService::tries() const {
  auto helix = config();
  return helix && helix->tryCounter ? helix->tryCounter->count : 0;
}

int64_t EventContestHelixService::FreeTryLeftSeconds() const {
  auto helix = config();
  if (!helix) return 0;
  return std::max<int64_t>(int64_t{helix->nextTryFree} - Network::ServerTime::localTimeSinceStartup(), 0);
}

bool EventContestHelixService::isFreeTryActive() const {
  auto helix = config();
  return helix && int64_t{helix->nextTryFree} - Network::ServerTime::localTimeSinceStartup() <= 0;
}

void EventContestHelixService::AddHelixTry(const ProductBasic& product) {
  auto helix = config();
  if (!helix) return;
  helix->AddHelixTry(product);
  onHelixTryChanged.Invoke();
}

void EventContestHelixService::RemoveHelixTry(const ProductBasic& product) {
  auto helix = config();
  if (!helix) return;
  helix->RemoveHelixTry(product.count);
  onHelixTryChanged.Invoke();
}

void EventContestHelixService::SetTries(uint64_t count) {
  auto helix = config();
  if (!helix) return;
  if (!helix->tryCounter) helix->tryCounter = std::make_shared<ProductBasic>(ProductBasic{0, ProductType::HelixTry});
  helix->tryCounter->count = count;
  onHelixTryChanged.Invoke();
}

int32_t EventContestHelixService::s_tryMaxPointPerTry = 0;

void EventContestHelixService::HelixStart() {
  if (_startPending || _gameRunning) return;
  // The server spends the try as it answers the start: a game whose scene cannot be built would
  // cost a try for nothing, so the scene is made ready first.
  HelixGame::HelixIngameScene::EnsureRegistered();
  if (!UI::GameScenes::CanLoad(UI::GameScenes::kHelixScene)) {
    Logg::LogError(std::string(kStartError) + " The game's scene cannot be loaded");
    StartFailed();
    return;
  }
  _startPending = true;
  BackendConnection* backend = _backend;
  auto answer = std::make_shared<std::shared_ptr<EventContestHelixStartResponse>>();
  auto task = std::make_shared<FunctionalTask>([backend, answer](ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<EventContestHelixStartResponse>>(1);
    if (!backend) {
      child->OnFailed(kStartError);
      co_return;
    }
    co_await backend->SendServerRequestAsync<EventContestHelixStartRequest, EventContestHelixStartResponse>(child, {});
    if (state->isFailed()) co_return;
    auto response = child->result();
    // A tower outside the game's bounds (none, or one too big to build) cannot be played: the
    // start fails before a try is spent. So does a start without the event's helix part.
    if (!response || !response->success || !UsableKey(response->key, response->iv) ||
        !HelixGame::IsPlayablePointCount(response->maxPointPerTry) || !config()) {
      state->OnFailed(kStartError);
      co_return;
    }
    *answer = response;
  });
  std::weak_ptr<char> life = _life;
  task->Start(
      [this, life, answer] {
        if (life.expired()) return;
        _startPending = false;
        if (!*answer) return;
        currentKey = (*answer)->key;
        currentIv = (*answer)->iv;
        RemoveHelixTry(ProductBasic{1, ProductType::HelixTry});
        if (auto helix = config()) helix->SetMaxPointPerTry((*answer)->maxPointPerTry);
        // The game builds its tower from this try's answer: a record an options load or a push
        // replaces before the scene starts no longer holds it.
        s_tryMaxPointPerTry = (*answer)->maxPointPerTry;
        _gameRunning = true;
        // Without its scene the game never reports: the try is over, and its key with it.
        UI::GameScenes::Show(UI::GameScenes::kHelixScene, [this, life] {
          if (!life.expired()) GameLeftSilently();
        });
      },
      [life, this](const std::string&) {
        if (life.expired()) return;
        _startPending = false;
        Logg::LogError(kStartError);
        StartFailed();
      },
      [life, this](int32_t, const std::string&) {
        if (life.expired()) return;
        _startPending = false;
        Logg::LogError(kStartError);
        StartFailed();
      });
}

void EventContestHelixService::StartFailed() {
  // The helix dialog closed as Play was pressed: the player hears of it here.
  const std::string text = UI::Dialogs::Loc("ostrel_event_contest_helix_start_failed", kStartFailedText);
  onHelixStartFailed.Invoke(text);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowErrorNotification(text);
}

void EventContestHelixService::GameLeftSilently() {
  _gameRunning = false;
  s_tryMaxPointPerTry = 0;
  // The try is lost with its key: nothing may be reported under it later.
  currentKey.clear();
  currentIv.clear();
}

void EventContestHelixService::ShowHelixReward(int32_t helixResult, bool isWin) {
  _gameRunning = false;
  s_tryMaxPointPerTry = 0;
  if (!holdsTryKey()) {
    Logg::LogError(kEncryptionError);
    return;
  }
  const std::string scoreText = std::to_string(helixResult);
  const Utils::CryptoResult points = Utils::CryptoUtils::Encrypt(scoreText, currentKey, currentIv);
  // The key served this report: a second report under it would be a replay.
  currentKey.clear();
  currentIv.clear();
  if (!points.ok()) {
    Logg::LogError(kEncryptionError);
    return;
  }
  _finishPending = true;
  SendFinish(points.value, helixResult, isWin, kFinishRetries);
}

void EventContestHelixService::SendFinish(std::string cipher, int32_t helixResult, bool isWin, int retriesLeft) {
  BackendConnection* backend = _backend;
  auto answer = std::make_shared<std::shared_ptr<EventContestHelixFinishResponse>>();
  // The server answered (a refusal or a broken answer): sending the same report again changes
  // nothing, only an unanswered one is retried.
  auto answered = std::make_shared<bool>(false);
  auto task = std::make_shared<FunctionalTask>([backend, answer, answered, cipher](ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<EventContestHelixFinishResponse>>(1);
    if (!backend) {
      child->OnFailed(kFinishError);
      co_return;
    }
    EventContestHelixFinishRequest request;
    request.points = cipher;
    co_await backend->SendServerRequestAsync<EventContestHelixFinishRequest, EventContestHelixFinishResponse>(child, request);
    if (state->isFailed()) co_return;
    *answered = true;
    if (!child->result() || child->result()->currentPlace == 0) {
      state->OnFailed(kFinishError);
      co_return;
    }
    *answer = child->result();
  });
  std::weak_ptr<char> life = _life;
  // A report sent again whose answer is a refusal: the server may have counted the first one,
  // whose answer was lost, and now refuses its key as used.
  const bool resent = retriesLeft < kFinishRetries;
  task->Start(
      [this, life, answer, helixResult, isWin] {
        if (life.expired()) return;
        _finishPending = false;
        if (!*answer) return;
        Finished(isWin, helixResult, (*answer)->currentPlace);
      },
      [this, life, answered, cipher, helixResult, isWin, retriesLeft, resent](const std::string& error) {
        Logg::LogError(std::string(kFinishError) + " " + error);
        if (life.expired()) return;
        const bool refused = *answered || IsRefusal(error);
        if (!refused && retriesLeft > 0) {
          _retryRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(RetryFinish(life, cipher, helixResult, isWin, retriesLeft - 1));
          return;
        }
        if (refused && resent) ReloadAfterRefusedResend(helixResult, isWin);
        else FinishLost();
      },
      [this, life, helixResult, isWin, resent](int32_t, const std::string& error) {
        Logg::LogError(std::string(kFinishError) + " " + error);
        if (life.expired()) return;
        if (resent) ReloadAfterRefusedResend(helixResult, isWin);
        else FinishLost();
      });
}

void EventContestHelixService::Finished(bool isWin, int32_t helixResult, int32_t place) {
  finishDialogs.push_back({isWin, helixResult});
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::EventContestHelixFinishDialogKey>(
        std::any(UI::EventContestHelixFinishParameters{isWin, helixResult}));
  _finishPoints = helixResult;
  if (auto helix = config()) helix->SetCurrentPlace(place);
  onHelixFinished.Invoke();
}

void EventContestHelixService::ReloadAfterRefusedResend(int32_t helixResult, bool isWin) {
  if (!_modules) {
    FinishLost();
    return;
  }
  // The event is asked for again: its record says what the server counted, and the result is
  // shown from it rather than told as lost.
  Logg::Log("[EventContestHelixService] the helix result sent again was refused; the event is loaded again");
  _reloadedFinish = {isWin, helixResult};
  _modules->UpdateModule("event_contest");
  Merovint::Utils::CoroutinesHost::StopCoroutine(_retryRoutine);
  _retryRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(GiveUpReload(_life));
}

engine::Routine EventContestHelixService::GiveUpReload(std::weak_ptr<char> life) {
  co_await engine::WaitSeconds(kReloadSeconds);
  if (life.expired() || !_reloadedFinish) co_return;
  _reloadedFinish.reset();
  FinishLost();
}

void EventContestHelixService::OnEventReloaded() {
  if (!_reloadedFinish) return;
  const auto [isWin, helixResult] = *_reloadedFinish;
  _reloadedFinish.reset();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_retryRoutine);
  _retryRoutine = {};
  _finishPending = false;
  auto helix = config();
  if (!helix || helix->currentPlace == 0) {
    FinishLost();
    return;
  }
  Finished(isWin, helixResult, helix->currentPlace);
}

engine::Routine EventContestHelixService::RetryFinish(std::weak_ptr<char> life, std::string cipher, int32_t helixResult, bool isWin,
                                                      int retriesLeft) {
  co_await engine::WaitSeconds(kFinishRetrySeconds);
  if (life.expired()) co_return;
  Logg::Log("[EventContestHelixService] the helix result is sent again");
  SendFinish(std::move(cipher), helixResult, isWin, retriesLeft);
}

void EventContestHelixService::FinishLost() {
  _finishPending = false;
  const std::string text = UI::Dialogs::Loc("ostrel_event_contest_helix_finish_failed", kFinishFailedText);
  onHelixFinishFailed.Invoke(text);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowErrorNotification(text);
}

void EventContestHelixService::GetTryFreeReward(std::function<void(int64_t)> onComplete, std::function<void(const std::string&)> onError) {
  BackendConnection* backend = _backend;
  auto answer = std::make_shared<std::shared_ptr<EventContestHelixNextTryResponse>>();
  auto task = std::make_shared<FunctionalTask>([backend, answer](ProgressStatePtr state) -> engine::Routine {
    auto child = state->SubProgressWithResult<std::shared_ptr<EventContestHelixNextTryResponse>>(1);
    if (!backend) {
      child->OnFailed(kFreeTryError);
      co_return;
    }
    co_await backend->SendServerRequestAsync<EventContestHelixNextTryRequest, EventContestHelixNextTryResponse>(child, {});
    if (state->isFailed()) co_return;
    if (!child->result() || !child->result()->success) {
      state->OnFailed(kFreeTryError);
      co_return;
    }
    *answer = child->result();
  });
  std::weak_ptr<char> life = _life;
  auto failed = [life, onError](const std::string& error) {
    Logg::LogError(std::string(kFreeTryError) + ": " + error);
    if (!life.expired() && onError) onError(error);
  };
  task->Start(
      [life, answer, onComplete] {
        if (life.expired() || !*answer) return;
        // The answer counts from now; the record holds it on the clock of the last options load.
        const int64_t next = int64_t{(*answer)->nextTryFree} + Network::ServerTime::localTimeSinceStartup();
        if (auto helix = config()) helix->SetNextTryFree(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
        VorlNotifications::UpdateHelixFreeTryNotification();
        if (onComplete) onComplete(next);
      },
      failed, [failed](int32_t, const std::string& error) { failed(error); });
}

engine::Routine EventContestHelixService::UpdateTopsList(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::vector<Config::EventContestTopUser>>> state) {
  auto child = state->SubProgressWithResult<std::shared_ptr<EventContestHelixTopResponse>>(1);
  if (!_backend) {
    child->OnFailed("No backend connection");
    co_return;
  }
  EventContestHelixTopRequest request;
  request.points = 0;
  co_await _backend->SendServerRequestAsync<EventContestHelixTopRequest, EventContestHelixTopResponse>(child, request);
  if (state->isFailed() || !child->result()) co_return;
  state->SetResult(child->result()->users);
}

int32_t EventContestHelixService::GetCompleteTutorialStep() const { return engine::Preferences::GetInt(kTutorialStepKey, 0); }

void EventContestHelixService::SetCompleteTutorialStep(int32_t value) { engine::Preferences::SetInt(kTutorialStepKey, value); }

void EventContestHelixService::RebaseFreeTry(const std::shared_ptr<Config::HelixConfig>& record) {
  if (!record || _rebased.lock() == record) return;
  _rebased = record;
  const int64_t next = int64_t{record->nextTryFree} + Network::ServerTime::localTimeSinceStartup();
  record->SetNextTryFree(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
}

void EventContestHelixService::Reset() {
  currentKey.clear();
  currentIv.clear();
  _startPending = false;
  _gameRunning = false;
  _finishPending = false;
  _finishPoints = 0;
  _reloadedFinish.reset();
  s_tryMaxPointPerTry = 0;
  finishDialogs.clear();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_retryRoutine);
  _retryRoutine = {};
  // Answers of the ended account's requests find no service to change.
  _life = std::make_shared<char>();
}

}  // namespace Vorl
