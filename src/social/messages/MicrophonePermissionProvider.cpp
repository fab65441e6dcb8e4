/*
 * Asks the operating system for microphone permission and reports the answer through a callback.
 * MicrophonePermissionProvider picks a checker for the running system, joins callers that arrive
 * during an open request, and limits the wait. Android and iOS answers are awaited in routines,
 * while the desktop checker answers inside the call. Request numbers and the _life tokens keep
 * late answers from reaching a newer request or a destroyed object.
 */
#include "social/messages/MicrophonePermissionProvider.h"

#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/SystemInfoEx.h"
#include "engine/media/Microphone.h"
#include "platform/RuntimePermissions.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using platform::RuntimePermissions;

// ---- Android

AndroidMicrophonePermission::~AndroidMicrophonePermission() {
  if (_waiting.IsRunning()) CoroutinesHost::StopCoroutine(_waiting);
}

bool AndroidMicrophonePermission::HasUserPermission() { return RuntimePermissions::HasPermission(RuntimePermissions::kRecordAudio); }

void AndroidMicrophonePermission::RequestPermission(std::function<void(bool)> callback) {
  // On a system too old for the feature, or with the permission granted, there is nothing to ask.
  if (!Utils::SystemInfoEx::isAllowedOperatingSystem() || HasUserPermission()) return;
  _requestPermissionsCallback = std::move(callback);
  RuntimePermissions::RequestPermission(RuntimePermissions::kRecordAudio);
  Statistic::Send(LogKeys::microphoneRequestShow);
  // A second request replaces the callback and restarts the wait, so one routine at a time
  // delivers the answer.
  if (_waiting.IsRunning()) CoroutinesHost::StopCoroutine(_waiting);
  _waiting = CoroutinesHost::StartCoroutine(WaitForAnswer());
}

engine::Routine AndroidMicrophonePermission::WaitForAnswer() {
  // The token is copied before the first wait and tested after each one, because the object may be
  // destroyed in between and its members must not be touched then.
  std::weak_ptr<char> life = _life;
  int counter = PermissionCounter;
  // A refusal does not end the loop; only a grant or the count does. At 60 frames a second, 600
  // frames are about 10 seconds; at 30 they are 20, so the provider's 15-second limit comes first.
  while (!HasUserPermission() && counter >= 1) {
    co_await engine::NextFrame();
    if (life.expired()) co_return;
    --counter;
  }
  co_await engine::NextFrame();
  if (life.expired()) co_return;
  const bool granted = HasUserPermission();
  Logg::DebugLog(std::string("[AndroidMicrophonePermission] RequestPermission = ") + (granted ? "True" : "False"));
  // The member is emptied before the call, so a request made from inside the callback does not
  // have its own callback wiped.
  auto callback = std::move(_requestPermissionsCallback);
  _requestPermissionsCallback = nullptr;
  if (callback) callback(granted);
}

// ---- iOS

IosMicrophonePermission::~IosMicrophonePermission() {
  if (_waiting.IsRunning()) CoroutinesHost::StopCoroutine(_waiting);
}

bool IosMicrophonePermission::HasUserPermission() { return RuntimePermissions::HasMicrophoneAuthorization(); }

void IosMicrophonePermission::RequestPermission(std::function<void(bool)> callback) {
  if (!Utils::SystemInfoEx::isAllowedOperatingSystem() || HasUserPermission()) return;
  if (!_microphone) _microphone = std::make_shared<bool>(false);
  // Each request has its own shared flag, and the system's handler touches nothing else, so it can
  // still run after this object is gone.
  auto completed = std::make_shared<bool>(false);
  RuntimePermissions::RequestMicrophoneAuthorization([completed] { *completed = true; });
  if (_waiting.IsRunning()) CoroutinesHost::StopCoroutine(_waiting);
  _waiting = CoroutinesHost::StartCoroutine(WaitForAnswer(completed, std::move(callback)));
}

// There is no frame limit here. The system's handler only says that an answer exists; the result
// itself is read from HasUserPermission a frame later.
engine::Routine IosMicrophonePermission::WaitForAnswer(std::shared_ptr<bool> completed, std::function<void(bool)> callback) {
  std::weak_ptr<char> life = _life;
  auto answered = [completed] { return *completed; };
  co_await engine::WaitUntil(answered);
  if (life.expired()) co_return;
  Statistic::Send(LogKeys::microphoneRequestShow);
  co_await engine::NextFrame();
  if (life.expired()) co_return;
  if (callback) callback(HasUserPermission());
}

// ---- Desktop

void StubMicrophonePermission::RequestPermission(std::function<void(bool)> callback) {
  Logg::Log("[StubMicrophonePermission] RequestPermission invoke with=true");
  // Runs before RequestPermission returns, so the caller must be ready for the answer by then.
  if (callback) callback(true);
}

bool StubMicrophonePermission::HasUserPermission() {
  const bool granted = engine::Microphone::HasUserAuthorization();
  Logg::DebugLog(std::string("[StubMicrophonePermission] HasUserPermission=") + (granted ? "true" : "false"));
  return granted;
}

namespace {
std::unique_ptr<IMicrophonePermission> CheckerOfThisSystem() {
  switch (RuntimePermissions::CurrentSystem()) {
    case RuntimePermissions::System::Android:
      return std::make_unique<AndroidMicrophonePermission>();
    case RuntimePermissions::System::Ios:
      return std::make_unique<IosMicrophonePermission>();
    case RuntimePermissions::System::Desktop:
      break;
  }
  return std::make_unique<StubMicrophonePermission>();
}
}  // namespace

MicrophonePermissionProvider::MicrophonePermissionProvider() : MicrophonePermissionProvider(CheckerOfThisSystem()) {}

MicrophonePermissionProvider::MicrophonePermissionProvider(std::unique_ptr<IMicrophonePermission> checker)
    : _microphonePermission(std::move(checker)) {}

MicrophonePermissionProvider::~MicrophonePermissionProvider() {
  if (_timeout.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_timeout);
}

bool MicrophonePermissionProvider::HasUserPermission() {
  return _microphonePermission && _microphonePermission->HasUserPermission();
}

void MicrophonePermissionProvider::RequestPermission(std::function<void(bool)> callback) {
  // A request still open gets its answer from the one running; this caller hears the same.
  if (_isPermissionRequested) {
    // Each new caller wraps the earlier ones, so three callers A, B and C are answered in that
    // order.
    auto previous = std::move(_callback);
    _callback = [previous, callback](bool granted) {
      if (previous) previous(granted);
      if (callback) callback(granted);
    };
    return;
  }
  _isPermissionRequested = true;
  _callback = std::move(callback);
  const uint64_t request = ++_request;
  std::weak_ptr<char> life = _life;
  // The limit also covers a checker that returns without calling back, as the Android and iOS ones
  // do when permission is already granted. It starts before the checker is asked, so that an
  // immediate answer finds it running and Finish can stop it. The lambda takes parameters instead
  // of captures because the routine outlives the lambda object.
  _timeout = Merovint::Utils::CoroutinesHost::StartCoroutine([](MicrophonePermissionProvider* self, std::weak_ptr<char> life,
                                                                 uint64_t request) -> engine::Routine {
    co_await engine::WaitRealSeconds(kRequestTimeoutSeconds);
    // The token is tested first: self may only be read while it is alive.
    if (life.expired() || self->_request != request || !self->_isPermissionRequested) co_return;
    Logg::LogWarning("[MicrophonePermissionProvider] The permission request got no answer; asking again is possible");
    // The handle is cleared so that Finish does not stop the very routine it is called from.
    self->_timeout = engine::RoutineHandle{};
    self->Finish(request, self->HasUserPermission());
  }(this, life, request));
  if (!_microphonePermission) {
    Finish(request, false);
    return;
  }
  _microphonePermission->RequestPermission([this, life, request](bool granted) {
    if (!life.expired()) Finish(request, granted);
  });
}

// The first answer closes the request. If request 1 times out and request 2 is open, an answer
// carrying 1 no longer matches and cannot settle 2.
void MicrophonePermissionProvider::Finish(uint64_t request, bool granted) {
  // A late answer to a request already given up on is dropped.
  if (request != _request || !_isPermissionRequested) return;
  // The request is closed before the callback runs, so a callback that asks again opens a new
  // request instead of joining the finished one.
  _isPermissionRequested = false;
  if (_timeout.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_timeout);
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback(granted);
}

}  // namespace Vorl
