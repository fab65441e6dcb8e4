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
#include <utility>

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
  void Clear() {}
  uint64_t maxFileLifeTime() const { return _maxFileLifeTime; }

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
  std::shared_ptr<char> _life = std::make_shared<char>();
};

// A voice id in its one file-name form (lower-case 36-character GUID); nullopt for anything else.
std::optional<std::string> CanonicalVoiceId(const std::string& text);

}  // namespace Vorl
