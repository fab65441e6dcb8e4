/*
 * Connects one conversation's record panel, hint and message list to the recorder, playback and
 * storage services. Start drops the previous conversation's subscriptions, then subscribes again,
 * and each subscription leaves a cleanup function that Stop runs. A saved recording is added to
 * the list as a sending bubble and only then handed to the recorder; later events find that bubble
 * by its voice guid. The driver owns neither the screen parts nor the services, so it guards the
 * panel, the hint and its cleanup with lifetime tokens, and its own callbacks check a token of the
 * driver.
 */
#include "social/messages/VoiceMessagesDriver.h"

#include "analytics/Statistic.h"

#include <cmath>

#include "core/reactive/ReactiveProperty.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/ShortProfile.h"
#include "net/records/ChatLineRecords.h"
#include "social/messages/MessagesViewHelpers.h"
#include "social/messages/MicRecordPanel.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "social/messages/PersonalDialogMessageList.h"
#include "social/messages/VoiceFileStorageService.h"
#include "social/messages/VoicePlaybackService.h"
#include "social/messages/VoiceRecordService.h"

namespace Vorl {

using MessagesViews::Shown;
using MessagesViews::Text;

VoiceMessagesDriver::VoiceMessagesDriver(VoiceServices services, MicRecordPanel* panel, VoiceMessageHint* hint,
                                         PersonalDialogMessageList* list, VoicePlaces places, std::function<uint64_t()> ownUserId)
    : _services(services), _panelRaw(panel), _hintRaw(hint), _list(list), _places(std::move(places)), _ownUserId(std::move(ownUserId)) {
  // The tokens are taken here, while the objects are known to be alive. For a null pointer the
  // token stays empty, and an empty weak pointer counts as expired, so Panel() and Hint() give
  // null both for a part that was never passed and for one already destroyed.
  if (panel) _panelAlive = panel->lifeToken();
  if (hint) _hintAlive = hint->lifeToken();
  if (_services.recorder) _recorderAlive = _services.recorder->lifetime();
  if (_services.playback) _playbackAlive = _services.playback->lifetime();
}

VoiceMessagesDriver::~VoiceMessagesDriver() { Stop(); }

MicRecordPanel* VoiceMessagesDriver::Panel() const { return _panelAlive.expired() ? nullptr : _panelRaw; }
VoiceMessageHint* VoiceMessagesDriver::Hint() const { return _hintAlive.expired() ? nullptr : _hintRaw; }

// The partner's own limit wins when it is above zero; without a partner, without settings or with
// a limit of 0 the recorder's configured limit is used, and without a recorder the built-in
// default. So a partner limit of 30 gives 30, while 0 falls through to the recorder.
float VoiceMessagesDriver::PartnerMaxDuration() const {
  const auto& settings = _partner ? _partner->voiceMessageSettings : nullptr;
  if (settings && settings->maxDuration > 0) return settings->maxDuration;
  return _services.recorder ? _services.recorder->GetMaxRecordTimeFromConfig() : VoiceRecordService::DEFAULT_REC_LENGTH;
}

VoiceFileState VoiceMessagesDriver::FileState(const std::string& voiceGuid, uint64_t messageTs) const {
  return _services.storage ? _services.storage->GetVoiceFileState(voiceGuid, messageTs) : VoiceFileState::AvailableForDownload;
}

// Safe to call again for another partner: Stop runs first, so no event is delivered twice and a
// recording or playback of the former conversation ends before the partner changes. The hint is
// hidden as well, since its text belonged to the former conversation.
void VoiceMessagesDriver::Start(std::shared_ptr<ShortProfile> partner) {
  Stop();
  _partner = std::move(partner);
  if (Hint()) Shown(Hint()->sceneObject(), false);
  // Callbacks hold only a weak token beside the raw `this`. The token expires with the driver, not
  // with Stop, so a callback that outlives the driver does nothing instead of touching freed
  // memory.
  std::weak_ptr<char> life = _life;
  // Bubbles follow playback, downloads and saved recordings whether or not this player may record.
  if (auto* playback = _services.playback) {
    using PairProperty = RX::ReadOnlyReactiveProperty<VoicePlaybackService::PlaybackPair>;
    auto pairs = playback->currentPlayBackState().Subscribe(
        PairProperty::ChangeHandler([this, life](const VoicePlaybackService::PlaybackPair& p) {
          if (!life.expired()) UpdateVoiceMessagePlaybackState(p);
        }));
    const uint64_t downloads = playback->onDownloadStateChanged.Add([this, life](const std::string& id, const DownloadState& s) {
      if (!life.expired()) OnVoiceLoadingStateChanged(id, s);
    });
    // The cleanup captures the service's lifetime token, because the service may be gone before
    // the driver stops; its raw pointer is used only while that token lives. The storage and
    // recorder cleanups follow the same rule.
    _subscriptions.push_back([pairs, playback, downloads, alive = playback->lifetime()] {
      if (alive.expired()) return;
      pairs->Dispose();
      playback->onDownloadStateChanged.RemoveRegistration(downloads);
    });
  }
  if (auto* storage = _services.storage) {
    const uint64_t saved = storage->onFileSaved.Add(
        [this, life](const Network::VoiceFile& file, const uint64_t& at, const VoiceFileState& s) {
          if (!life.expired()) OnVoiceMessageRecorded(file, at, s);
        });
    _subscriptions.push_back([storage, saved, alive = storage->lifetime()] {
      if (!alive.expired()) storage->onFileSaved.RemoveRegistration(saved);
    });
  }
  InitVoiceMessaging();
}

// Can be called alone to refresh the panel, since it adds no subscriptions. Setup comes before the
// partner check, so a panel that ends up disabled has been set up too, but it gets its limit and
// its start and stop callbacks only when the partner takes voice messages.
void VoiceMessagesDriver::InitVoiceMessageButton(bool visible) {
  auto* recorder = _services.recorder;
  if (!Panel()) return;
  if (!visible || !recorder || !recorder->IsAvailable()) {
    Shown(Panel()->sceneObject(), false);
    return;
  }
  Panel()->Setup();
  if (!_partner || !_partner->IsVoiceMessagingAvailable()) {
    Panel()->SetDisabledState(true);
    return;
  }
  std::weak_ptr<char> life = _life;
  Panel()->Init(
      PartnerMaxDuration(), [this, life] { if (!life.expired()) OnStartRecordRequest(); },
      [this, life](bool cancelled) { if (!life.expired()) OnStopRecordRequest(cancelled); });
  Panel()->SetDisabledState(false);
}

void VoiceMessagesDriver::InitVoiceMessaging() {
  auto* recorder = _services.recorder;
  InitVoiceMessageButton(true);
  // Repeats the conditions under which the button was left hidden or disabled: where this player
  // cannot record to the partner, the recorder's state, time and send results are not followed.
  // Playback, downloads and saved files were already subscribed in Start.
  if (!Panel() || !recorder || !recorder->IsAvailable() || !_partner || !_partner->IsVoiceMessagingAvailable()) return;
  std::weak_ptr<char> life = _life;

  using StateProperty = RX::ReadOnlyReactiveProperty<VoiceRecordServiceState>;
  auto state = recorder->recordState().Subscribe(StateProperty::ChangeHandler([this, life](const VoiceRecordServiceState& s) {
    if (!life.expired()) OnRecordState(s);
  }));
  auto time = recorder->recordTime().Subscribe(RX::ReadOnlyReactiveProperty<float>::ChangeHandler([this, life](const float& t) {
    if (!life.expired() && Panel()) Panel()->UpdateRecordTime(t);
  }));
  const uint64_t sends = recorder->onVoiceSendStateChanged.Add(
      [this, life](const std::string& id, const SendState& s, const bool& isMaxDuration) {
        if (!life.expired()) OnVoiceSendingStateChanged(id, s, isMaxDuration);
      });
  _subscriptions.push_back([state, time, recorder, sends, alive = recorder->lifetime()] {
    if (alive.expired()) return;
    state->Dispose();
    time->Dispose();
    recorder->onVoiceSendStateChanged.RemoveRegistration(sends);
  });
}

void VoiceMessagesDriver::UpdateVoiceMessagePlaybackState(const VoicePlaybackService::PlaybackPair& playback) {
  // An empty guid names no voice, so there is no bubble to update.
  if (!_list || playback.first.empty()) return;
  const PlaybackServiceState state = playback.second;
  _list->UpdateVoiceState(playback.first, [state](PersonalDialogVoiceMessageData& v) { v.ApplyPlaybackState(state); });
}

void VoiceMessagesDriver::OnVoiceLoadingStateChanged(const std::string& guid, DownloadState downloadState) {
  if (!_list) return;
  if (downloadState == DownloadState::Error) ShowHint(Text(KEY_PLAY_ERROR, "Playback error. Try later!"));
  _list->UpdateVoiceState(guid, [downloadState](PersonalDialogVoiceMessageData& v) { v.SetDownloadingState(downloadState); });
}

void VoiceMessagesDriver::OnVoiceMessageRecorded(const Network::VoiceFile& voiceFile, uint64_t recordTs, VoiceFileState fileState) {
  // Only a recording of this device turns into a bubble; its guid is new, so no row holds it yet.
  if (fileState != VoiceFileState::RecordSaved || !_list || !_services.recorder) return;
  auto bubble = std::make_shared<PersonalDialogVoiceMessageData>();
  bubble->isMyMessage = true;
  bubble->time = recordTs;
  bubble->attachment = std::make_shared<AttachmentVoice>();
  bubble->attachment->voiceGuid = voiceFile.guid;
  bubble->attachment->duration = voiceFile.duration;
  bubble->voiceFileState = VoiceFileState::Exists;
  bubble->ApplySendingState(SendState::Sending);
  std::weak_ptr<char> life = _life;
  bubble->onVoicePressed = [this, life](bool isMyMessage, const std::shared_ptr<AttachmentVoice>& attachmentVoice,
                                        VoiceMessageViewState buttonState) {
    if (!life.expired()) OnVoiceMessageButtonPressed(isMyMessage, attachmentVoice, buttonState);
  };
  // The bubble must be in the list before the send begins, because send results are matched to it
  // by guid; a result that came earlier would find no row and be lost.
  _list->AddElementAtBottom(bubble);
  _services.recorder->SendVoiceData(_partner, voiceFile);
}

void VoiceMessagesDriver::OnVoiceSendingStateChanged(const std::string& guid, SendState sendState, bool isMaxDuration) {
  if (!_list) return;
  _list->UpdateVoiceState(guid, [sendState](PersonalDialogVoiceMessageData& v) { v.ApplySendingState(sendState); });
  if (sendState == SendState::Success && isMaxDuration) {
    std::string text = Text(KEY_VOICE_SENT, "Voice message sent. Max duration: {amount} sec.");
    // The placeholder is 8 characters long and is replaced by whole seconds with the fraction cut
    // off: a limit of 60.5 reads "60 sec." A translation without the placeholder is shown
    // unchanged.
    const auto at = text.find("{amount}");
    if (at != std::string::npos) text.replace(at, 8, std::to_string(static_cast<int>(PartnerMaxDuration())));
    ShowHint(text);
  }
}

void VoiceMessagesDriver::OnVoiceMessageButtonPressed(bool isMyMessage, const std::shared_ptr<AttachmentVoice>& attachmentVoice,
                                                      VoiceMessageViewState buttonState) {
  ExecuteVoiceMessageCommand(isMyMessage, attachmentVoice, buttonState);
}

void VoiceMessagesDriver::Stop() {
  // The cleanups are moved out first, so the member is already empty while they run. The local
  // list then also tells whether anything was followed: a second Stop, such as the destructor's
  // after an explicit one, finds it empty and leaves playback and recorder alone.
  auto subscriptions = std::move(_subscriptions);
  _subscriptions.clear();
  for (auto& s : subscriptions) s();
  if (!subscriptions.empty()) {
    if (_services.playback && !_playbackAlive.expired()) _services.playback->TryResetCurrentPlayback();
    // A recording held while the conversation goes ends without a message.
    if (_services.recorder && !_recorderAlive.expired() &&
        _services.recorder->recordState().value() == VoiceRecordServiceState::Recording)
      _services.recorder->TryCancelRecord();
    // The recorder's state is no longer followed at this point, so the cancel above reaches
    // neither OnRecordState nor the hint, and the panel has to be reset directly.
    if (Panel()) Panel()->OnRecordFinished();
  }
}

void VoiceMessagesDriver::OnStartRecordRequest() {
  auto* recorder = _services.recorder;
  if (!recorder || !_partner || !_partner->voiceMessageSettings) return;
  // A press without permission never starts a recording. It asks for the permission if that was
  // not requested before, shows the microphone icon and ends, so the user has to press again once
  // access is granted.
  if (!recorder->HasUserPermission()) {
    if (_services.permission && !_services.permission->isPermissionRequested()) recorder->RequestPermission(nullptr);
    if (Panel()) Panel()->SetMicIconVisibility(true);
    return;
  }
  recorder->TryStartRecord(_partner->voiceMessageSettings->maxDuration);
  Statistic::Send("click_button", "RecordStart", _places.view, std::to_string(_partner->userId));
}

void VoiceMessagesDriver::OnStopRecordRequest(bool isCancelled) {
  if (!_services.recorder) return;
  if (isCancelled) {
    _services.recorder->TryCancelRecord();
    Statistic::Send("click_button", "RecordCancel", _places.view, _partner ? std::to_string(_partner->userId) : "");
  } else
    _services.recorder->TryStopRecord(true);
}

// Both ways of finishing only reset the panel: the bubble comes separately, from the storage's
// saved-file event. A cancel also shows a hint.
void VoiceMessagesDriver::OnRecordState(VoiceRecordServiceState state) {
  if (!Panel()) return;
  switch (state) {
    case VoiceRecordServiceState::Recording: Panel()->OnRecordStarted(); break;
    case VoiceRecordServiceState::Cancelled:
      ShowHint(Text(KEY_VOICE_CANCELLED, "Recording cancelled"));
      Panel()->OnRecordFinished();
      break;
    case VoiceRecordServiceState::FinishedByTimer:
    case VoiceRecordServiceState::FinishedByUser: Panel()->OnRecordFinished(); break;
    case VoiceRecordServiceState::None: break;
  }
}

void VoiceMessagesDriver::ShowHint(const std::string& text) {
  if (!Hint()) return;
  Hint()->Show(text, nullptr);
  Shown(Hint()->sceneObject(), true);
}

void VoiceMessagesDriver::ExecuteVoiceMessageCommand(bool isMyMessage, const std::shared_ptr<AttachmentVoice>& attachmentVoice,
                                                     VoiceMessageViewState buttonState) {
  if (!attachmentVoice) return;
  const auto& attachment = attachmentVoice;
  const bool isMine = isMyMessage;
  const VoiceMessageViewState state = buttonState;
  auto* playback = _services.playback;
  const uint64_t partnerId = _partner ? _partner->userId : 0;
  switch (state) {
    case VoiceMessageViewState::Ready:
    case VoiceMessageViewState::DownloadError:
      if (state == VoiceMessageViewState::Ready) {
        // The author first, then the other side, then the record.
        const uint64_t own = _ownUserId ? _ownUserId() : 0;
        // The order depends on whose message it is. With own id 7 and partner id 12, playing one's
        // own message reports "7_12_" plus the guid, and playing the partner's reports "12_7_"
        // plus the guid. A retry after a download error makes the same play request but skips this
        // report.
        const uint64_t author = isMine ? own : partnerId;
        const uint64_t other = isMine ? partnerId : own;
        Statistic::Send("click_button", "RecordPlay", _places.model,
                        std::to_string(author) + "_" + std::to_string(other) + "_" + attachment->voiceGuid);
      }
      if (playback) playback->RequestPlayVoiceData(attachment->voiceGuid, attachment->urlFull, attachment->duration, _places.playback);
      break;
    case VoiceMessageViewState::Playing:
    case VoiceMessageViewState::Resumed:
      if (playback) playback->TryPauseByGuid(attachment->voiceGuid);
      break;
    case VoiceMessageViewState::Paused:
      // Resuming passes the address and duration along with the guid, while pausing needs the guid
      // alone.
      if (playback) playback->ResumePlayByGuid(attachment->voiceGuid, attachment->urlFull, attachment->duration);
      break;
    case VoiceMessageViewState::SendError:
      Statistic::Send("click_button", "ResendRecord", _places.model, std::to_string(partnerId));
      if (_services.recorder) _services.recorder->ResendVoiceByGuid(_partner, attachment->voiceGuid);
      break;
    // States without a case, such as Unavailable, ignore the tap.
    default: break;
  }
}

}  // namespace Vorl
