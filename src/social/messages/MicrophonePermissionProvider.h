#pragma once
// Whether the app may record from the microphone, asked of the operating system one request at a
// time.

#include <functional>
#include <memory>
#include <string>

#include "data/player/IMicrophonePermission.h"
#include "engine/loop/Routine.h"

namespace Vorl {

// Android: the runtime permission to record audio, asked of the system; its dialog gives no
// answer of its own, so the permission is checked once a frame until it is granted or about
// `PermissionCounter` frames have passed.
class AndroidMicrophonePermission : public IMicrophonePermission {
 public:
  static constexpr int PermissionCounter = 600;
  ~AndroidMicrophonePermission() override;
  void RequestPermission(std::function<void(bool)> callback) override;
  bool HasUserPermission() override;

 private:
  engine::Routine WaitForAnswer();
  std::function<void(bool)> _requestPermissionsCallback;
  engine::RoutineHandle _waiting;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

// iOS: the microphone authorisation, asked once the system's microphone object exists.
class IosMicrophonePermission : public IMicrophonePermission {
 public:
  ~IosMicrophonePermission() override;
  void RequestPermission(std::function<void(bool)> callback) override;
  bool HasUserPermission() override;

 private:
  engine::Routine WaitForAnswer(std::shared_ptr<bool> completed, std::function<void(bool)> callback);
  // The system's microphone object, made before the first request.
  std::shared_ptr<bool> _microphone;
  engine::RoutineHandle _waiting;
  std::shared_ptr<char> _life = std::make_shared<char>();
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

  // The checker of the system the app runs on.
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
