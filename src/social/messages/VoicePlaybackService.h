#pragma once
// Plays voice messages one at a time: from memory or the file, else downloaded from the message's
// address first, and publishes which voice id is playing, paused or resumed.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ReactiveProperty.h"
#include "net/records/WheelWinStreakRecords.h"
#include "social/messages/VoiceStates.h"

namespace engine {
class AudioSource;
struct AudioClip;
class WebRequest;
}  // namespace engine
namespace Vorl {

class VoiceFileStorageService;
class VoiceRecordService;

class VoicePlaybackService {
 public:
  using PlaybackPair = std::pair<std::string, PlaybackServiceState>;

  VoicePlaybackService();
  ~VoicePlaybackService();
  VoicePlaybackService(const VoicePlaybackService&) = delete;
  VoicePlaybackService& operator=(const VoicePlaybackService&) = delete;

  // Runs at every options load; the subscriptions of the previous load go first, so a download
  // plays once however often the options came.
  void Initialize(VoiceFileStorageService* voiceFileStorageService, VoiceRecordService* voiceRecordService);
  void Dispose();
  void Clear() { Dispose(); }
  // Ends the account's listening: the playback stops and downloads in flight end unheard.
  void ClearForLogout();
  size_t initializeCount = 0;
  // The source voice messages play on; Initialize takes the game's sound player's when none is set.
  void SetAudioSource(engine::AudioSource* source) { _micAudioSource = source; }
  engine::AudioSource* audioSource() const { return _micAudioSource; }

  const RX::ReadOnlyReactiveProperty<PlaybackPair>& currentPlayBackState() const { return _currentPlayBackState; }
  Utils::Event<std::string, DownloadState> onDownloadStateChanged;

  void RequestPlayVoiceData(const std::string& recordId, const std::string& url, float duration, const std::string& from);
  void ResumePlayByGuid(const std::string& recordId, const std::string& url, float duration);
  void TryPauseByGuid(const std::string& recordId);
  void TryResetCurrentPlayback();
  bool IsPaused(const std::string& recordId) const;
  bool IsRecordPlaying(const std::string& recordId) const;
  bool IsPlaybackCanBeReset() const;
  void PlayVoiceData(const std::string& recordId, std::shared_ptr<engine::AudioClip> audioClip);
  void TryDownloadFileAsync(const std::string& url, const std::string& recordId, float duration, const std::string& from);
  void UpdatePlaybackState(const std::string& recordId, PlaybackServiceState state);

  // Whether a download of `url` may carry the server entry's credentials: only to the backend's
  // own host or a content host over https, or to this machine.
  static bool MayCarryCredentials(const std::string& url);

  // Ends with the service: subscribers check it before they unsubscribe.
  std::weak_ptr<char> lifetime() const { return _life; }

 private:
  void OnRecordStateChanged(VoiceRecordServiceState state);
  void OnDownloadedFileSaved(const Network::VoiceFile& voiceFile, uint64_t createTs, VoiceFileState fileState);
  void OnDownloadSaveError(const std::string& recordId, VoiceFileState fileState);
  // The id a download of `id` was asked under (its own form), taken off the list of saves.
  std::string TakeSavingId(const std::string& id);
  bool IsWanted(const std::string& id) const;

  RX::ReactiveProperty<PlaybackPair> _currentPlayBackState{PlaybackPair{std::string(), PlaybackServiceState::Ready}};
  VoiceFileStorageService* _voiceFileStorageService = nullptr;
  VoiceRecordService* _voiceRecordService = nullptr;
  engine::AudioSource* _micAudioSource = nullptr;
  std::vector<std::function<void()>> _compositeDisposable;
  // Downloads in flight by voice id: a second tap while one runs starts no other.
  std::vector<std::pair<std::string, std::unique_ptr<engine::WebRequest>>> _downloads;
  // The voice id the player asked to hear last; a download that ends plays only while it still is.
  std::string _wantedRecordId;
  // Downloads being saved: their voice id in file form -> as the message gave it.
  std::map<std::string, std::string> _savingIds;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
