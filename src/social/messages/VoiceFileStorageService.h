#pragma once
// The audio of voice messages on the device: a finished recording is encoded to Ogg Vorbis,
// recorded and downloaded files share one cache folder, decoded clips and encoded bytes stay in
// memory by voice id, and files older than the configured lifetime are removed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/WheelWinStreakRecords.h"
#include "social/messages/VoiceStates.h"

namespace engine {
struct AudioClip;
}
namespace Vorl {
namespace Config {
struct VoiceRecordConfig;
}

using Network::VoiceFile;

class VoiceFileStorageService {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr const char* FILE_EXTENSION = ".ogg";
  static constexpr uint64_t DEFAULT_STORE_TIME = 86400;

  VoiceFileStorageService();
  ~VoiceFileStorageService();
  VoiceFileStorageService(const VoiceFileStorageService&) = delete;
  VoiceFileStorageService& operator=(const VoiceFileStorageService&) = delete;

  // (file, save time in Unix seconds, RecordSaved or DownloadSaved)
  Utils::Event<VoiceFile, uint64_t, VoiceFileState> onFileSaved;
  // (voice id, RecordSaveError or DownloadSaveError)
  Utils::Event<std::string, VoiceFileState> onFileSaveError;

  // Runs at every options load: keeps the lifetime, makes the folder and removes old files on
  // workers (the call does not wait for them).
  void Initialize(std::shared_ptr<Config::VoiceRecordConfig> config);
  // Ends the account's run: both memory caches are emptied and work still on the workers reports
  // to nobody. The files stay (they are named by voice id and expire by age).
  void Clear();
  uint64_t maxFileLifeTime() const { return _maxFileLifeTime; }
  // The longest voice message the module allows, with a margin, in seconds: what a download may
  // hold and a decode may yield.
  double maxVoiceSeconds() const;
  // The most bytes a downloaded voice message may take (no Vorbis stream comes near 64 KiB a second).
  uint64_t maxDownloadBytes() const;
  // Decoded clips are kept up to this many bytes of samples, encoded voices up to this many
  // entries; the oldest go first.
  static constexpr size_t kMaxCachedClipBytes = size_t{24} << 20;
  static constexpr size_t kMaxCachedRecordings = 16;
  size_t cachedClipCount() const { return _cachedAudioClips.size(); }
  size_t cachedRecordingCount() const { return _cachedByteData.size(); }
  // Whether bytes start as an Ogg stream does.
  static bool HasOggSignature(std::string_view bytes);

  std::string GetRecordsDirPath() const;
  // The file of a voice id; empty for a text that is not a GUID, so server text never names a
  // path of its own.
  std::string GetRecordPath(const std::string& recordId) const;
  bool IsRecordExists(const std::string& recordId) const;
  // Exists, Deleted (older than the lifetime by the message's time; its file is removed) or
  // AvailableForDownload.
  VoiceFileState GetVoiceFileState(const std::string& recordId, uint64_t messageTs);
  void DeleteRecordByGuid(const std::string& recordId);

  // A finished recording: encoded on a worker, written, then reported by the two events.
  void SaveAudioClipAsync(const std::string& recordId, Clip audioClip, float duration);
  // Downloaded bytes: written, then reported by the two events.
  void TrySaveByteDataAsync(const std::string& recordId, std::string data, float duration);
  // The clip from memory, else decoded from its file on a worker; null when neither has it.
  // `done` runs on the main thread, never after this service is gone.
  void TryLoadRecordByGuid(const std::string& recordId, float duration, std::function<void(Clip)> done);
  // (bytes, duration); (nullopt, 0) when the id was never encoded or downloaded in this run.
  std::pair<std::optional<std::string>, float> TryGetCachedOggDataByGuid(const std::string& recordId) const;

  Clip TryGetFromCache(const std::string& recordId) const;
  // The clip decoded from the id's file on a worker; null without a file or when it cannot be read.
  void TryGetFromFile(const std::string& recordId, std::function<void(Clip)> done);
  // Reads and decodes an Ogg Vorbis file on a worker; `done` runs on the main thread with the clip
  // (null on failure), never after this service is gone.
  void LoadAudioClipAsync(const std::string& filePath, std::function<void(Clip)> done);
  void TryAddToCache(const std::string& recordId, Clip clip, float duration);
  // Deletes files of the folder older than `maxFileLifeTime` seconds by creation time, each on a
  // worker; `done` (may be empty) runs on the main thread once all have finished.
  void ClearOldFilesAsync(const std::string& recordsDirPath, uint64_t maxFileLifeTime, std::function<void()> done = {});

  // Ends with the service: subscribers check it before they unsubscribe.
  std::weak_ptr<char> lifetime() const { return _life; }

 private:
  void WriteAndReport(const std::string& recordId, std::string bytes, float duration, VoiceFileState saved,
                      VoiceFileState failed);

  std::shared_ptr<Config::VoiceRecordConfig> _config;
  uint64_t _maxFileLifeTime = DEFAULT_STORE_TIME;
  std::map<std::string, std::pair<Clip, float>> _cachedAudioClips;
  std::map<std::string, std::pair<std::string, float>> _cachedByteData;
  // Ids of both caches, oldest first, for their bounds.
  std::vector<std::string> _clipOrder;
  std::vector<std::string> _recordingOrder;
  // Counts the account runs Clear ends: work started in an earlier one is not cached or reported.
  uint64_t _run = 0;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

// A voice id in its one file-name form (lower-case 36-character GUID); nullopt for anything else.
std::optional<std::string> CanonicalVoiceId(const std::string& text);

}  // namespace Vorl
