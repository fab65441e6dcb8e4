#pragma once
// The states the voice services publish and the voice bubble shows.

namespace Vorl {

// A voice message's file on the device, and the outcome of its last save.
enum class VoiceFileState {
  Exists = 0,
  Deleted = 1,
  AvailableForDownload = 2,
  RecordSaved = 3,
  DownloadSaved = 4,
  RecordSaveError = 5,
  DownloadSaveError = 6,
};

enum class VoiceRecordServiceState { None = 0, Recording = 1, Cancelled = 2, FinishedByTimer = 3, FinishedByUser = 4 };

// Where the upload of a voice message stands.
enum class SendState { None = 0, Sending = 1, Success = 2, Error = 3 };

enum class PlaybackServiceState { Ready = 0, Playing = 1, Resumed = 2, Paused = 3 };

enum class DownloadState { Started = 0, Finished = 1, Error = 2 };

enum class VoiceMessageViewState {
  Ready = 0,
  Playing = 1,
  Paused = 2,
  Resumed = 3,
  Unavailable = 4,
  SendError = 5,
  DownloadError = 6,
  Downloading = 7,
  Sending = 8,
};

// A bubble's first look from its file: a message past the files' lifetime cannot be played.
inline VoiceMessageViewState GetViewStateByFileState(VoiceFileState state) {
  return state == VoiceFileState::Exists || state == VoiceFileState::AvailableForDownload ? VoiceMessageViewState::Ready
                                                                                          : VoiceMessageViewState::Unavailable;
}

// Taps do nothing while the bubble waits or its file is gone.
inline bool IsInteractableState(VoiceMessageViewState state) {
  return state != VoiceMessageViewState::Downloading && state != VoiceMessageViewState::Sending &&
         state != VoiceMessageViewState::Unavailable;
}

inline bool IsErrorState(VoiceMessageViewState state) {
  return state == VoiceMessageViewState::SendError || state == VoiceMessageViewState::DownloadError;
}

// The bubble waits: a loading animation stands where the button's picture is.
inline bool IsAnimatedState(VoiceMessageViewState state) {
  return state == VoiceMessageViewState::Downloading || state == VoiceMessageViewState::Sending;
}

inline bool IsButtonImageActive(VoiceMessageViewState state) { return !IsAnimatedState(state); }

// The bubble's look for what the services report.
inline VoiceMessageViewState ViewStateOfPlayback(PlaybackServiceState state) {
  switch (state) {
    case PlaybackServiceState::Playing: return VoiceMessageViewState::Playing;
    case PlaybackServiceState::Resumed: return VoiceMessageViewState::Resumed;
    case PlaybackServiceState::Paused: return VoiceMessageViewState::Paused;
    case PlaybackServiceState::Ready: break;
  }
  return VoiceMessageViewState::Ready;
}

inline VoiceMessageViewState ViewStateOfDownload(DownloadState state) {
  return state == DownloadState::Started    ? VoiceMessageViewState::Downloading
         : state == DownloadState::Finished ? VoiceMessageViewState::Ready
                                            : VoiceMessageViewState::DownloadError;
}

}  // namespace Vorl
