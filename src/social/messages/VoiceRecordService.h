#pragma once
// The service side of holding the microphone button: capture, the recording state, the elapsed
// time with its automatic stop, and sending (or sending again) a finished voice file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Tween.h"
#include "net/records/WheelWinStreakRecords.h"
#include "social/messages/VoiceStates.h"

namespace engine {
struct AudioClip;
}
namespace Merovint::Utils {
class ProgressState;
}
namespace Vorl {
namespace Config {
struct VoiceRecordConfig;
}

class InGameNotificationController;
class MessagesController;
class MicrophonePermissionProvider;
class VoiceFileStorageService;
class ShortProfile;

class VoiceRecordService {
 public:
  static constexpr float DEFAULT_REC_LENGTH = 5;
  static constexpr float TIME_THRESHOLD = 0.1f;
  static constexpr int DEFAULT_SAMPLE_RATE = 44100;

  VoiceRecordService();
  ~VoiceRecordService();
  VoiceRecordService(const VoiceRecordService&) = delete;
  VoiceRecordService& operator=(const VoiceRecordService&) = delete;

  void SetupDependencies(MessagesController* messagesController,
                         InGameNotificationController* inGameNotificationController,
                         MicrophonePermissionProvider* microphonePermissionProvider);
  MessagesController* messagesController() const { return _messagesController; }
  InGameNotificationController* inGameNotificationController() const { return _inGameNotificationController; }
  MicrophonePermissionProvider* microphonePermissionProvider() const { return _microphonePermission; }

  // Runs at every options load, after the file storage's.
  void Initialize(std::shared_ptr<Config::VoiceRecordConfig> config, VoiceFileStorageService* storage);
  void Clear();
  // How often Initialize ran.
  size_t initializeCount = 0;

  const RX::ReadOnlyReactiveProperty<VoiceRecordServiceState>& recordState() const { return _recordState; }
  const RX::ReadOnlyReactiveProperty<float>& recordTime() const { return _recordTime; }
  // (voice id, state, whether the recording reached the module's limit)
  Utils::Event<std::string, SendState, bool> onVoiceSendStateChanged;

  bool IsAvailable() const;
  float GetMaxRecordTimeFromConfig() const { return _maxRecordTime; }
  bool HasUserPermission() const;
  void RequestPermission(std::function<void(bool)> onRequestFinished);
  // 0 or less: the module's limit.
  void TryStartRecord(float duration);
  void TryStopRecord(bool isByUser);
  void TryCancelRecord();
  void SendVoiceData(std::shared_ptr<ShortProfile> receiver, const Network::VoiceFile& voiceFile);
  void ResendVoiceByGuid(std::shared_ptr<ShortProfile> receiver, const std::string& recordId);
  void UpdateRecordTime(float value) { _recordTime.SetValue(value); }
  void UpdateRecordingState(VoiceRecordServiceState state) { _recordState.SetValue(state); }
  // The capture device a granted permission picked; empty for the default.
  const std::string& micDevice() const { return _micDevice; }

  // Ends with the service: subscribers check it before they unsubscribe.
  std::weak_ptr<char> lifetime() const { return _life; }

 private:
  void OnMicrophonePermissionResult(bool isGranted);
  void RunRecordTimer(float duration);
  engine::Routine SendAndReport(std::weak_ptr<char> life, std::shared_ptr<Merovint::Utils::ProgressState> state, engine::Routine send,
                                std::string id, bool isMaxDuration, uint64_t receiverId);

  RX::ReactiveProperty<VoiceRecordServiceState> _recordState{VoiceRecordServiceState::None};
  RX::ReactiveProperty<float> _recordTime{0.0f};
  MessagesController* _messagesController = nullptr;
  InGameNotificationController* _inGameNotificationController = nullptr;
  MicrophonePermissionProvider* _microphonePermission = nullptr;
  VoiceFileStorageService* _voiceFileStorageService = nullptr;
  std::shared_ptr<Config::VoiceRecordConfig> _config;
  std::string _micDevice;
  float _maxRecordTime = DEFAULT_REC_LENGTH;
  std::shared_ptr<engine::AudioClip> _recordedClip;
  engine::Tween _timerTween;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
