/*
 * Stores voice messages as Ogg files in the temporary cache folder and keeps recent ones in
 * memory, both as decoded clips and as encoded bytes. Ids are reduced to one canonical form, which
 * serves as file name and cache key. Encoding, writing, reading and decoding run on pool threads,
 * and their results return through the main-thread queue, where the caches are updated and the
 * callbacks fire. Returning work first checks that the service still lives and, for saves, that
 * Clear has not started a new run. Initialize should come first, as it sets the file lifetime,
 * makes the folder and removes expired files.
 */
#include "social/messages/VoiceFileStorageService.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/utils/log/Logg.h"
#include "core/utils/common/MainThread.h"
#include "core/utils/text/DateUtils.h"
#include "net/records/VoiceRoomRecords.h"
#include "engine/device/FileTimes.h"
#include "engine/device/Folders.h"
#include "engine/loop/ThreadPool.h"
#include "engine/media/AudioClip.h"

namespace Vorl {

namespace fs = std::filesystem;

namespace {
// Results of workers come back through the main-thread queue; it drains only once started.
void EnsureMainThreadQueue() {
  if (auto* mainThread = MainThread::instance()) mainThread->Init();
}
}  // namespace

// Accepts 32 hex digits, or 36 characters with dashes in the 8-4-4-4-12 places, either form
// optionally in braces, and returns the lowercase dashed form. So
// "{0123456789ABCDEF0123456789ABCDEF}" becomes "01234567-89ab-cdef-0123-456789abcdef". Anything
// else gives nullopt. The result holds only hex digits and dashes, so a path built from it cannot
// gain a separator or "..".
std::optional<std::string> CanonicalVoiceId(const std::string& text) {
  std::string digits;
  size_t at = 0;
  size_t end = text.size();
  // The braces are skipped by narrowing the range, so positions below count from the first
  // character inside them. "{}" leaves an empty range and fails the digit count.
  if (end >= 2 && text.front() == '{' && text.back() == '}') {
    at = 1;
    --end;
  }
  for (size_t i = at; i < end; ++i) {
    const char c = text[i];
    const size_t pos = i - at;
    // Dashes are expected only in the 36-character form, and exactly at these four places. In any
    // other length a dash fails the hex test below.
    if (end - at == 36 && (pos == 8 || pos == 13 || pos == 18 || pos == 23)) {
      if (c != '-') return std::nullopt;
      continue;
    }
    // The cast matters: passing a negative char to isxdigit or tolower is undefined behaviour.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (digits.size() != 32) return std::nullopt;
  return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" + digits.substr(16, 4) +
         "-" + digits.substr(20);
}

VoiceFileStorageService::VoiceFileStorageService() = default;
VoiceFileStorageService::~VoiceFileStorageService() = default;

void VoiceFileStorageService::Initialize(std::shared_ptr<Config::VoiceRecordConfig> config) {
  _config = std::move(config);
  // A missing config or a zero lifetime falls back to the default, so files do not expire at once.
  _maxFileLifeTime = _config && _config->recordLifeTime != 0 ? _config->recordLifeTime : DEFAULT_STORE_TIME;
  const std::string folder = GetRecordsDirPath();
  engine::Folders::EnsureDirectory(folder);
  ClearOldFilesAsync(folder, _maxFileLifeTime);
}

// Starts a new run: save results still on their way carry the old number and are dropped on
// arrival. Files on disk stay, and a write already queued may still finish, only unreported. Each
// order list mirrors its map, so they are cleared together.
void VoiceFileStorageService::Clear() {
  ++_run;
  _cachedAudioClips.clear();
  _cachedByteData.clear();
  _clipOrder.clear();
  _recordingOrder.clear();
}

// The limit passed to the decoder. With no configured duration it is 60 + 5 = 65 seconds.
double VoiceFileStorageService::maxVoiceSeconds() const {
  constexpr double kWithoutModule = 60, kMargin = 5;
  return (_config && _config->maxDuration > 0 ? _config->maxDuration : kWithoutModule) + kMargin;
}

// Scales with the longest voice allowed: at 65 seconds it is 65 * 65536 + 65536 = 4325376 bytes.
uint64_t VoiceFileStorageService::maxDownloadBytes() const {
  constexpr uint64_t kBytesPerSecond = 64 * 1024, kHeaders = 64 * 1024;
  return static_cast<uint64_t>(maxVoiceSeconds() * kBytesPerSecond) + kHeaders;
}

// Every Ogg page starts with these four bytes. Shorter or empty input yields a shorter view and
// compares as false.
bool VoiceFileStorageService::HasOggSignature(std::string_view bytes) { return bytes.substr(0, 4) == "OggS"; }

std::string VoiceFileStorageService::GetRecordsDirPath() const {
  return engine::Folders::temporaryCachePath() + "/Recordings/";
}

// An id that cannot be parsed gives an empty path, which callers must test before touching the
// disk.
std::string VoiceFileStorageService::GetRecordPath(const std::string& recordId) const {
  const auto id = CanonicalVoiceId(recordId);
  return id ? GetRecordsDirPath() + *id + FILE_EXTENSION : std::string();
}

bool VoiceFileStorageService::IsRecordExists(const std::string& recordId) const {
  const std::string path = GetRecordPath(recordId);
  std::error_code ec;
  // The error_code overload keeps this from throwing; a file system error counts as no record.
  return !path.empty() && fs::is_regular_file(path, ec);
}

// Asking for the state can also delete: an expired message loses its local file here. Adding the
// lifetime to the timestamp avoids an unsigned underflow that subtracting could cause. With a
// lifetime of 100 and a message at 1000, time 1100 still counts as alive and 1101 as expired.
VoiceFileState VoiceFileStorageService::GetVoiceFileState(const std::string& recordId, uint64_t messageTs) {
  if (messageTs + _maxFileLifeTime >= Utils::DateUtils::TimeNowUnixTimestamp())
    return IsRecordExists(recordId) ? VoiceFileState::Exists : VoiceFileState::AvailableForDownload;
  DeleteRecordByGuid(recordId);
  return VoiceFileState::Deleted;
}

void VoiceFileStorageService::DeleteRecordByGuid(const std::string& recordId) {
  const std::string path = GetRecordPath(recordId);
  std::error_code ec;
  // Removing a file that does not exist is not an error here, so deleting twice does no harm.
  if (!path.empty()) fs::remove(path, ec);
  const auto id = CanonicalVoiceId(recordId).value_or(recordId);
  // The order list and the clip map must lose the id together, or the eviction in TryAddToCache
  // would count a clip that is gone.
  std::erase(_clipOrder, id);
  if (_cachedAudioClips.erase(id) > 0) Logg::Log("[VoiceRecordService] Record file deleted: " + id);
}

void VoiceFileStorageService::SaveAudioClipAsync(const std::string& recordId, Clip audioClip, float duration) {
  const auto id = CanonicalVoiceId(recordId);
  if (!id || !audioClip) {
    Logg::LogError("[VoicePlaybackService] Error saving audio file: " +
                   std::string(id ? "no recording" : "not a voice id: " + recordId));
    // Reported at once, before the call returns, and with the caller's own text, since there may
    // be no canonical id. Later failures carry the canonical id.
    onFileSaveError(recordId, VoiceFileState::RecordSaveError);
    return;
  }
  // The clip is cached before encoding, so it can be played while the file is still being made,
  // and even if saving fails.
  TryAddToCache(*id, audioClip, duration);
  EnsureMainThreadQueue();
  // The worker may outlive the service, so it uses captured values only. The members behind `this`
  // are touched on the main thread, after the weak pointer has shown the service is still there.
  std::weak_ptr<char> life = _life;
  const uint64_t run = _run;
  // The encoder reads the clip on a worker; the microphone has ended, so nothing writes it now.
  engine::ThreadPool::Queue([this, life, run, id = *id, audioClip, duration] {
    std::string bytes;
    std::string error;
    const bool ok = engine::EncodeOggVorbis(*audioClip, true, bytes, error);
    MainThread::Execute([this, life, run, id, ok, bytes = std::move(bytes), error, duration]() mutable {
      if (life.expired() || run != _run) return;
      if (!ok) {
        Logg::LogError("[VoicePlaybackService] Error saving audio file: " + error);
        onFileSaveError(id, VoiceFileState::RecordSaveError);
        return;
      }
      // Encoding is done, and the write makes a second trip to the pool, so the final report comes
      // from WriteAndReport.
      WriteAndReport(id, std::move(bytes), duration, VoiceFileState::RecordSaved, VoiceFileState::RecordSaveError);
    });
  });
}

void VoiceFileStorageService::TrySaveByteDataAsync(const std::string& recordId, std::string data, float duration) {
  const auto id = CanonicalVoiceId(recordId);
  // Bytes from the network are kept only when they are what the file's name says they are.
  if (!id || !HasOggSignature(data)) {
    Logg::LogError("[VoicePlaybackService] Error saving audio file: " +
                   std::string(!id ? "not a voice id: " + recordId : data.empty() ? "no bytes" : "not an Ogg stream"));
    onFileSaveError(recordId, VoiceFileState::DownloadSaveError);
    return;
  }
  WriteAndReport(*id, std::move(data), duration, VoiceFileState::DownloadSaved, VoiceFileState::DownloadSaveError);
}

void VoiceFileStorageService::WriteAndReport(const std::string& recordId, std::string bytes, float duration,
                                             VoiceFileState saved, VoiceFileState failed) {
  // Kept for a re-send; the oldest go past the bound.
  if (_cachedByteData.try_emplace(recordId, bytes, duration).second) {
    _recordingOrder.push_back(recordId);
    while (_recordingOrder.size() > kMaxCachedRecordings) {
      _cachedByteData.erase(_recordingOrder.front());
      _recordingOrder.erase(_recordingOrder.begin());
    }
  }
  const std::string folder = GetRecordsDirPath();
  const std::string path = GetRecordPath(recordId);
  EnsureMainThreadQueue();
  std::weak_ptr<char> life = _life;
  const uint64_t run = _run;
  // The bytes travel to the worker and back, so the saved VoiceFile is built from memory without
  // reading the file again.
  engine::ThreadPool::Queue([this, life, run, recordId, folder, path, bytes = std::move(bytes), duration, saved,
                                         failed]() mutable {
    std::string error;
    // The folder is ensured again because it lies in a temporary cache and may have been removed
    // since Initialize.
    const bool ok = engine::Folders::EnsureDirectory(folder) && engine::Folders::WriteFileAtomically(path, bytes, &error);
    MainThread::Execute([this, life, run, recordId, path, bytes = std::move(bytes), duration, saved, failed, ok, error] {
      if (life.expired() || run != _run) return;
      if (!ok) {
        // If making the folder failed, the error text is still empty, so the path is logged
        // instead.
        Logg::LogError("[VoicePlaybackService] Error saving audio file: " + (error.empty() ? path : error));
        onFileSaveError(recordId, failed);
        return;
      }
      std::vector<uint8_t> data(bytes.begin(), bytes.end());
      Logg::Log("[VoiceRecordService] Record saved to " + path + ", duration: " + std::to_string(duration));
      onFileSaved(VoiceFile(recordId, std::move(data), duration), Utils::DateUtils::TimeNowUnixTimestamp(), saved);
    });
  });
}

// Looks in the clip cache, then on disk. A bad id, a cached clip or a missing file calls done
// before this returns; a file load calls it later on the main thread, so callers must cope with
// both. Null means no clip, and done is not called at all if the service is destroyed meanwhile.
void VoiceFileStorageService::TryLoadRecordByGuid(const std::string& recordId, float duration,
                                                  std::function<void(Clip)> done) {
  if (!done) return;
  const auto id = CanonicalVoiceId(recordId);
  if (!id) {
    done(nullptr);
    return;
  }
  if (Clip cached = TryGetFromCache(*id)) {
    done(cached);
    return;
  }
  std::weak_ptr<char> life = _life;
  const uint64_t run = _run;
  TryGetFromFile(*id, [this, life, run, id = *id, duration, done = std::move(done)](Clip clip) {
    if (life.expired()) return;
    if (!clip) {
      done(nullptr);
      return;
    }
    // A clip decoded for the last account is handed on, but not kept for the next one.
    if (run == _run) TryAddToCache(id, clip, duration);
    done(clip);
  });
}

void VoiceFileStorageService::TryGetFromFile(const std::string& recordId, std::function<void(Clip)> done) {
  if (!done) return;
  // The path is made from the parsed id only.
  const auto id = CanonicalVoiceId(recordId);
  if (!id || !IsRecordExists(*id)) {
    done(nullptr);
    return;
  }
  LoadAudioClipAsync(GetRecordPath(*id), std::move(done));
}

void VoiceFileStorageService::LoadAudioClipAsync(const std::string& filePath, std::function<void(Clip)> done) {
  if (!done) return;
  EnsureMainThreadQueue();
  std::weak_ptr<char> life = _life;
  // Computed before queuing, so the worker needs neither the service nor its config.
  const double maxSeconds = maxVoiceSeconds();
  engine::ThreadPool::Queue([life, filePath, maxSeconds, done = std::move(done)] {
    std::string bytes;
    std::string error;
    Clip clip;
    // Whatever goes wrong here, the caller hears of it: a throw must not leave it waiting.
    try {
      if (engine::Folders::ReadFile(filePath, bytes))
        clip = engine::DecodeOggVorbis(bytes, error, maxSeconds);
      else
        error = "cannot read " + filePath;
    } catch (const std::exception& e) {
      clip = nullptr;
      error = e.what();
    } catch (...) {
      clip = nullptr;
      error = "decoding failed";
    }
    MainThread::Execute([life, clip, error, done] {
      if (life.expired()) return;
      if (!clip) Logg::LogError("[VoiceRecordService] Error loading audio: " + error);
      done(clip);
    });
  });
}

// Returns a copy of the encoded bytes with their duration, or nullopt and 0 when the id was never
// kept, was evicted or went with Clear.
std::pair<std::optional<std::string>, float> VoiceFileStorageService::TryGetCachedOggDataByGuid(
    const std::string& recordId) const {
  const auto it = _cachedByteData.find(CanonicalVoiceId(recordId).value_or(recordId));
  if (it == _cachedByteData.end()) return {std::nullopt, 0.0f};
  return {it->second.first, it->second.second};
}

VoiceFileStorageService::Clip VoiceFileStorageService::TryGetFromCache(const std::string& recordId) const {
  const auto it = _cachedAudioClips.find(CanonicalVoiceId(recordId).value_or(recordId));
  return it == _cachedAudioClips.end() ? nullptr : it->second.first;
}

// An id already cached is neither replaced nor moved, so eviction follows the order of adding, not
// of last use.
void VoiceFileStorageService::TryAddToCache(const std::string& recordId, Clip clip, float duration) {
  if (!clip) return;
  const std::string id = CanonicalVoiceId(recordId).value_or(recordId);
  if (!_cachedAudioClips.try_emplace(id, std::move(clip), duration).second) return;
  _clipOrder.push_back(id);
  auto bytesOf = [](const Clip& c) { return c ? c->samples.size() * sizeof(float) : 0; };
  // The total is summed afresh from the samples held. With a bound of 100 bytes and clips of 60
  // then 50, the sum is 110, so the 60 goes and 50 remains.
  size_t total = 0;
  for (const auto& [key, entry] : _cachedAudioClips) total += bytesOf(entry.first);
  // The clip just added stays even alone past the bound: it is about to play.
  while (total > kMaxCachedClipBytes && _clipOrder.size() > 1) {
    auto it = _cachedAudioClips.find(_clipOrder.front());
    if (it != _cachedAudioClips.end()) {
      total -= bytesOf(it->second.first);
      _cachedAudioClips.erase(it);
    }
    // The order entry goes even if the map had no such clip, so the loop always gets shorter and
    // ends.
    _clipOrder.erase(_clipOrder.begin());
  }
}

// The folder is scanned on the calling thread and only the deletions go to the pool. With nothing
// to delete, done runs before this returns; otherwise it runs once on the main thread after the
// last file. The workers capture nothing of the service, so they may outlive it.
void VoiceFileStorageService::ClearOldFilesAsync(const std::string& recordsDirPath, uint64_t maxFileLifeTime,
                                                 std::function<void()> done) {
  std::vector<std::string> old;
  // The directory iterator throws on a missing or unreadable folder. Files gathered before a throw
  // are still deleted below.
  try {
    const auto now = std::chrono::system_clock::now();
    for (const auto& entry : fs::directory_iterator(recordsDirPath)) {
      if (!entry.is_regular_file() || entry.path().extension() != FILE_EXTENSION) continue;
      const auto created = engine::FileTimes::CreationTime(entry.path().string());
      // A file whose creation time cannot be read is kept, since its age is unknown.
      if (!created) continue;
      const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - *created).count();
      // The comparison is signed on purpose: a creation time in the future gives a negative age,
      // which an unsigned comparison would take for a huge one and delete the file.
      if (age > static_cast<int64_t>(maxFileLifeTime)) old.push_back(entry.path().string());
    }
  } catch (const std::exception& e) {
    Logg::Log(std::string("[VoiceFileStorageService] Error clearing old files: ") + e.what());
  }
  if (old.empty()) {
    if (done) done();
    return;
  }
  EnsureMainThreadQueue();
  // Shared by the workers, so exactly one of them sees it reach zero: three files count 2, 1, 0. A
  // failed deletion counts too, so done does not depend on success.
  auto left = std::make_shared<std::atomic<size_t>>(old.size());
  for (const std::string& path : old) {
    engine::ThreadPool::Queue([path, left, done] {
      std::error_code ec;
      fs::remove(path, ec);
      if (ec) Logg::Log("[VoiceFileStorageService] Error deleting file " + path + ": " + ec.message());
      if (--*left == 0 && done) MainThread::Execute(done);
    });
  }
}

}  // namespace Vorl
