#pragma once
// Whether the app may record from the microphone, asked of the operating system one request at a
// time.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"

namespace Vorl {

class IMicrophonePermission {
 public:
  virtual ~IMicrophonePermission() = default;
  // The checker may never call back (a request the system does not show); the provider copes.
  virtual void RequestPermission(std::function<void(bool)> callback) = 0;
  virtual bool HasUserPermission() = 0;
};

// Systems that ask no permission of their own (desktops): always granted, at once.
class StubMicrophonePermission : public IMicrophonePermission {
 public:
  void RequestPermission(std::function<void(bool)> callback) override;
  bool HasUserPermission() override;
};

class MicrophonePermissionProvider : public IMicrophonePermission {
 public:
  // Seconds a request may stay open before the provider stops waiting for the checker's answer
  // and reports what the checker says now.
  static constexpr float kRequestTimeoutSeconds = 15.0f;

  MicrophonePermissionProvider();
  ~MicrophonePermissionProvider() override;
  explicit MicrophonePermissionProvider(std::unique_ptr<IMicrophonePermission> checker);

  bool isPermissionRequested() const { return _isPermissionRequested; }
  bool HasUserPermission() override;
  // `callback` may be empty. It runs once: with the checker's answer, or at the time limit.
  void RequestPermission(std::function<void(bool)> callback) override;

 private:
  void Finish(uint64_t request, bool granted);

  std::unique_ptr<IMicrophonePermission> _microphonePermission;
  bool _isPermissionRequested = false;
  uint64_t _request = 0;
  std::function<void(bool)> _callback;
  engine::RoutineHandle _timeout;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
