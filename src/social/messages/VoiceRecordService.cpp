/*
 * Captures voice from the microphone, hands the finished clip to the file storage and sends voice
 * files as messages. _recordState governs the capture: starting is refused while it is Recording,
 * and stopping or cancelling works only then. One tween publishes the elapsed time and ends the
 * recording at its limit, through the same TryStopRecord that serves the user's stop. Sending is a
 * separate path that takes a ready file and reports through onVoiceSendStateChanged.
 * SetupDependencies and Initialize supply the collaborators, which are held as plain pointers and
 * not owned.
 */
#include "social/messages/VoiceRecordService.h"

#include <cmath>

#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/device/Guid.h"
#include "engine/media/Microphone.h"
#include "net/records/DatingMessengerRecords.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationBuilder.h"
#include "notifications/NotificationCreator.h"
#include "social/messages/MessagesController.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/messages/VoiceFileStorageService.h"

namespace Vorl {

namespace {
// The return after the switch covers a value outside the enumerators.
const char* StateName(VoiceRecordServiceState state) {
  switch (state) {
    case VoiceRecordServiceState::None: return "None";
    case VoiceRecordServiceState::Recording: return "Recording";
    case VoiceRecordServiceState::Cancelled: return "Cancelled";
    case VoiceRecordServiceState::FinishedByTimer: return "FinishedByTimer";
    case VoiceRecordServiceState::FinishedByUser: return "FinishedByUser";
  }
  return "None";
}
}  // namespace

VoiceRecordService::VoiceRecordService() = default;

// The timer goes first so it cannot tick during teardown. The microphone is ended only in the
// Recording state, since stop and cancel have already ended it in theirs.
VoiceRecordService::~VoiceRecordService() {
  _timerTween.Kill();
  if (_recordedClip && _recordState.value() == VoiceRecordServiceState::Recording) engine::Microphone::End(_micDevice);
}

// Any of these may be null, as each is checked before use. Without a permission provider
// HasUserPermission stays false and no recording starts.
void VoiceRecordService::SetupDependencies(MessagesController* messagesController,
                                           InGameNotificationController* inGameNotificationController,
                                           MicrophonePermissionProvider* microphonePermissionProvider) {
  _messagesController = messagesController;
  _inGameNotificationController = inGameNotificationController;
  _microphonePermission = microphonePermissionProvider;
}

void VoiceRecordService::Initialize(std::shared_ptr<Config::VoiceRecordConfig> config, VoiceFileStorageService* storage) {
  ++initializeCount;
  _config = std::move(config);
  _voiceFileStorageService = storage;
  // Without a config the limit is DEFAULT_REC_LENGTH, 5, while IsAvailable reports false.
  _maxRecordTime = _config ? static_cast<float>(_config->maxDuration) : DEFAULT_REC_LENGTH;
  // A recording still running belongs to the previous options; it ends without a file.
  if (_recordState.value() == VoiceRecordServiceState::Recording) engine::Microphone::End(_micDevice);
  _timerTween.Kill();
  UpdateRecordingState(VoiceRecordServiceState::None);
}

// Goes further than Initialize by dropping the clip and the elapsed time. Config, storage and
// chosen device are kept.
void VoiceRecordService::Clear() {
  _timerTween.Kill();
  if (_recordState.value() == VoiceRecordServiceState::Recording) engine::Microphone::End(_micDevice);
  _recordedClip.reset();
  UpdateRecordingState(VoiceRecordServiceState::None);
  UpdateRecordTime(0);
}

bool VoiceRecordService::IsAvailable() const { return _config && _config->isEnabled; }

bool VoiceRecordService::HasUserPermission() const {
  return _microphonePermission && _microphonePermission->HasUserPermission();
}

// Asks the provider only when permission is missing. Otherwise the callback is answered at once:
// true if permission is held, false if there is no provider. An empty callback is accepted.
void VoiceRecordService::RequestPermission(std::function<void(bool)> onRequestFinished) {
  if (!HasUserPermission() && _microphonePermission) {
    std::weak_ptr<char> life = _life;
    _microphonePermission->RequestPermission([this, life, onRequestFinished](bool result) {
      if (life.expired()) return;
      // Runs before the caller's callback, so a recording started from there already uses the
      // chosen device.
      OnMicrophonePermissionResult(result);
      if (onRequestFinished) onRequestFinished(result);
    });
    return;
  }
  if (onRequestFinished) onRequestFinished(HasUserPermission());
}

void VoiceRecordService::OnMicrophonePermissionResult(bool isGranted) {
  if (!isGranted) {
    Logg::LogError("[VoiceRecordService] Can't start record: microphone permission is not granted!");
    return;
  }
  const auto devices = engine::Microphone::devices();
  // Takes the first device listed; an empty list leaves the earlier choice in place.
  if (!devices.empty()) _micDevice = devices.front();
}

// Recording is published before the microphone is opened, so a failed start has to return the
// state to None. Refusing a second start keeps the running clip from being replaced.
void VoiceRecordService::TryStartRecord(float duration) {
  if (!HasUserPermission()) {
    Logg::LogError("[VoiceRecordService] Can't start record: microphone permission is not granted!");
    return;
  }
  if (_recordState.value() == VoiceRecordServiceState::Recording) {
    Logg::LogError("[VoiceRecordService] Unable to start recording. Microphone is already recording.");
    return;
  }
  UpdateRecordingState(VoiceRecordServiceState::Recording);
  const float length = duration > 0 ? duration : _maxRecordTime;
  // The cast drops the fraction and the added 1 leaves room for TIME_THRESHOLD. For a length of 5
  // the buffer is 6, while the timer stops at 5.1.
  _recordedClip = engine::Microphone::Start(_micDevice, false, static_cast<int>(length) + 1, DEFAULT_SAMPLE_RATE);
  if (!_recordedClip) {
    Logg::LogError("[VoiceRecordService] Record is failed to start!");
    UpdateRecordingState(VoiceRecordServiceState::None);
    return;
  }
  RunRecordTimer(duration);
}

void VoiceRecordService::RunRecordTimer(float duration) {
  // A tween left from an earlier recording would otherwise keep writing the time and stop this one
  // early.
  _timerTween.Kill();
  const float d = (duration > 0 ? duration : _maxRecordTime) + TIME_THRESHOLD;
  UpdateRecordTime(0);
  std::weak_ptr<char> life = _life;
  // Value range and running time are both d and the ease is linear, so the tweened value is the
  // elapsed time itself.
  _timerTween = engine::Tweens::Value(0.0f, d, d, [this, life](float v) {
                  if (!life.expired()) UpdateRecordTime(v);
                })
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this, life] {
    if (!life.expired()) TryStopRecord(false);
  });
}

// The user's stop and the timer may both arrive. The first one leaves the Recording state, so the
// second only writes a log line.
void VoiceRecordService::TryStopRecord(bool isByUser) {
  if (_recordState.value() != VoiceRecordServiceState::Recording || !_recordedClip) {
    Logg::Log(std::string("[VoiceRecordService] Unable to stop recording in state: ") + StateName(_recordState.value()) +
              ", isByUser: " + (isByUser ? "True" : "False"));
    return;
  }
  engine::Microphone::End(_micDevice);
  UpdateRecordingState(isByUser ? VoiceRecordServiceState::FinishedByUser : VoiceRecordServiceState::FinishedByTimer);
  // When the timer itself led here its tween has already completed, so only a stop by the user has
  // one to end.
  if (isByUser) _timerTween.Kill();
  if (_voiceFileStorageService)
    _voiceFileStorageService->SaveAudioClipAsync(engine::NewGuid(), _recordedClip, _recordTime.value());
}

// Nothing is saved. Leaving the Recording state also means that a timer completing afterwards gets
// no further than the check in TryStopRecord.
void VoiceRecordService::TryCancelRecord() {
  if (_recordState.value() != VoiceRecordServiceState::Recording) return;
  engine::Microphone::End(_micDevice);
  UpdateRecordingState(VoiceRecordServiceState::Cancelled);
}

// Sending is announced first, even when a missing controller or receiver turns it into Error at
// once, so listeners see the same order in both cases.
void VoiceRecordService::SendVoiceData(std::shared_ptr<ShortProfile> receiver, const Network::VoiceFile& voiceFile) {
  const std::string id = voiceFile.guid;
  onVoiceSendStateChanged(id, SendState::Sending, false);
  if (!_messagesController || !receiver) {
    onVoiceSendStateChanged(id, SendState::Error, false);
    return;
  }
  // Shared between the controller's send routine, which gets it to report into, and SendAndReport,
  // which reads the outcome.
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<DialogSendMessageResponse>>>();
  // Compared with the current limit: with a limit of 5, a file of 5.1 counts as full length and
  // one of 3.2 does not.
  const bool isMaxDuration = voiceFile.duration >= _maxRecordTime;
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      SendAndReport(_life, state, _messagesController->SendVoiceMessage(state, receiver, voiceFile), id, isMaxDuration,
                    receiver->userId));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Routine VoiceRecordService::SendAndReport(std::weak_ptr<char> life, std::shared_ptr<Merovint::Utils::ProgressState> state,
                                                  engine::Routine send, std::string id, bool isMaxDuration,
                                                  uint64_t receiverId) {
  co_await std::move(send);
  // The service may have been destroyed during the wait, so no member is touched before this
  // check.
  if (life.expired()) co_return;
  if (state->isSuccess()) {
    onVoiceSendStateChanged(id, SendState::Success, isMaxDuration);
    co_return;
  }
  const std::string error = state->error();
  onVoiceSendStateChanged(id, SendState::Error, false);
  if (_inGameNotificationController && _inGameNotificationController->notificationCreator()) {
    const std::string text =
        Shell::LocalizationData::instance().GetString("text_popup_chat_error", "Message could not be sent");
    _inGameNotificationController->notificationCreator()->CreateNotification(
        NotificationBuilder::CreateNotificationSetting().AddMessage(text).Build());
  }
  Statistic::Send(LogKeys::messageErrSend, "RecordFile", error, std::to_string(receiverId));
  Logg::LogError("[VoiceRecordService] Error sending voice message: " + error);
}

// Sends the cached bytes again under the same id and with their stored duration, so listeners can
// match the events to the earlier attempt. No storage counts the same as no cached data: Error is
// reported without a preceding Sending.
void VoiceRecordService::ResendVoiceByGuid(std::shared_ptr<ShortProfile> receiver, const std::string& recordId) {
  const auto cached = _voiceFileStorageService ? _voiceFileStorageService->TryGetCachedOggDataByGuid(recordId)
                                               : std::pair<std::optional<std::string>, float>{std::nullopt, 0.0f};
  if (!cached.first) {
    Logg::Log("[VoiceRecordService] Unable to resend record: " + recordId + ". No voice data found!");
    onVoiceSendStateChanged(recordId, SendState::Error, false);
    return;
  }
  std::vector<uint8_t> bytes(cached.first->begin(), cached.first->end());
  SendVoiceData(std::move(receiver), Network::VoiceFile(recordId, std::move(bytes), cached.second));
}

}  // namespace Vorl
