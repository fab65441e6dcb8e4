#pragma once
// What a conversation does with voice messages, written once for the conversation screen and the
// in-room messenger: it drives the record panel from the recorder, turns a saved recording into a
// sending bubble, maps the services' events onto the bubbles of its list, and answers a bubble's
// tap by its state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "social/messages/VoiceStates.h"

namespace Vorl {

class MicRecordPanel;
class MicrophonePermissionProvider;
class PersonalDialogMessageList;
class ShortProfile;
class VoiceFileStorageService;
class VoiceMessageHint;
class VoicePlaybackService;
class VoiceRecordService;
struct AttachmentVoice;
namespace Network {
struct VoiceFile;
}

// The place names a conversation's voice statistics carry.
struct VoicePlaces {
  // Of the playback request ("fromPersonalDialog").
  std::string playback;
  // Of a bubble's tap ("PersonalDialogScreen") and of the record button ("PersonalDialogScreenView").
  std::string model;
  std::string view;
};

struct VoiceServices {
  VoiceRecordService* recorder = nullptr;
  VoicePlaybackService* playback = nullptr;
  VoiceFileStorageService* storage = nullptr;
  MicrophonePermissionProvider* permission = nullptr;
};

class VoiceMessagesDriver {
 public:
  // The texts of the voice hint.
  static constexpr const char* KEY_VOICE_CANCELLED = "ostrel_voice_msg_cancel_text";
  static constexpr const char* KEY_VOICE_SENT = "ostrel_voice_msg_sent_text";
  static constexpr const char* KEY_PLAY_ERROR = "ostrel_voice_msg_playback_err_text";

  // `hint` may be null (no hints); `ownUserId` names the author of the player's own messages.
  VoiceMessagesDriver(VoiceServices services, MicRecordPanel* panel, VoiceMessageHint* hint, PersonalDialogMessageList* list,
                      VoicePlaces places, std::function<uint64_t()> ownUserId);
  ~VoiceMessagesDriver();
  VoiceMessagesDriver(const VoiceMessagesDriver&) = delete;
  VoiceMessagesDriver& operator=(const VoiceMessagesDriver&) = delete;

  // The conversation shows `partner`: the panel is set up for it and the services are followed.
  void Start(std::shared_ptr<ShortProfile> partner);
  // The conversation closes: nothing plays or records on, and no event reaches the list.
  void Stop();
  // The record panel for the shown partner: hidden when not `visible` or where nothing records,
  // disabled where the partner takes no voice messages; what plays or records goes on.
  void InitVoiceMessageButton(bool visible);

  // A bubble's tap, by its state.
  void ExecuteVoiceMessageCommand(bool isMyMessage, const std::shared_ptr<AttachmentVoice>& attachmentVoice,
                                  VoiceMessageViewState buttonState);
  void OnVoiceMessageButtonPressed(bool isMyMessage, const std::shared_ptr<AttachmentVoice>& attachmentVoice,
                                   VoiceMessageViewState buttonState);
  // What the services report, onto the bubbles' records (a recycled row shows its record's state).
  void UpdateVoiceMessagePlaybackState(const std::pair<std::string, PlaybackServiceState>& playback);
  void OnVoiceLoadingStateChanged(const std::string& guid, DownloadState downloadState);
  void OnVoiceSendingStateChanged(const std::string& guid, SendState sendState, bool isMaxDuration);
  // A recording saved on this device becomes an own bubble that is being sent.
  void OnVoiceMessageRecorded(const Network::VoiceFile& voiceFile, uint64_t recordTs, VoiceFileState fileState);
  // The file state of a message's voice, for the list's new bubbles.
  VoiceFileState FileState(const std::string& voiceGuid, uint64_t messageTs) const;
  float PartnerMaxDuration() const;
  // The user's stop of the record panel: a cancel ends a running recording without a message and
  // reports the cancel; else the recording ends and is sent.
  void OnStopRecordRequest(bool isCancelled);

 private:
  // The record panel, set up only where voice messages may be recorded at all.
  void InitVoiceMessaging();
  void OnStartRecordRequest();
  void OnRecordState(VoiceRecordServiceState state);
  void ShowHint(const std::string& text);

  VoiceServices _services;
  // The panel and hint are the screen's parts: they may go before the driver does.
  MicRecordPanel* Panel() const;
  VoiceMessageHint* Hint() const;
  MicRecordPanel* _panelRaw;
  std::weak_ptr<void> _panelAlive;
  VoiceMessageHint* _hintRaw;
  std::weak_ptr<void> _hintAlive;
  PersonalDialogMessageList* _list;
  VoicePlaces _places;
  std::function<uint64_t()> _ownUserId;
  std::shared_ptr<ShortProfile> _partner;
  std::vector<std::function<void()>> _subscriptions;
  std::weak_ptr<char> _recorderAlive;
  std::weak_ptr<char> _playbackAlive;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
