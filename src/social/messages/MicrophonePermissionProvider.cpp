#include "social/messages/MicrophonePermissionProvider.h"

#include "analytics/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/media/Microphone.h"

namespace Vorl {

void StubMicrophonePermission::RequestPermission(std::function<void(bool)> callback) {
  Logg::Log("[StubMicrophonePermission] RequestPermission invoke with=true");
  if (callback) callback(true);
}

bool StubMicrophonePermission::HasUserPermission() {
  const bool granted = engine::Microphone::HasUserAuthorization();
  Logg::DebugLog(std::string("[StubMicrophonePermission] HasUserPermission=") + (granted ? "true" : "false"));
  return granted;
}

MicrophonePermissionProvider::MicrophonePermissionProvider()
    : MicrophonePermissionProvider(std::make_unique<StubMicrophonePermission>()) {}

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
  _timeout = Merovint::Utils::CoroutinesHost::StartCoroutine([](MicrophonePermissionProvider* self, std::weak_ptr<char> life,
                                                                 uint64_t request) -> engine::Routine {
    co_await engine::WaitRealSeconds(kRequestTimeoutSeconds);
    if (life.expired() || self->_request != request || !self->_isPermissionRequested) co_return;
    Logg::LogWarning("[MicrophonePermissionProvider] The permission request got no answer; asking again is possible");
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

void MicrophonePermissionProvider::Finish(uint64_t request, bool granted) {
  // A late answer to a request already given up on is dropped.
  if (request != _request || !_isPermissionRequested) return;
  _isPermissionRequested = false;
  if (_timeout.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_timeout);
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback(granted);
}

}  // namespace Vorl
