/*
 * Finds the audio for a requested voice id and plays it, publishing the result through the
 * playback state and the download event. A request first asks the file storage for a clip; when
 * there is none, the file is downloaded, saved, loaded back and only then played. Several
 * downloads may run at once, while _wantedRecordId holds the single id that may still start
 * sounding. Initialize has to connect the storage and the recorder first, because their events
 * finish a download and stop playback when recording begins. Callbacks hold a weak reference to
 * _life and do nothing once the service is gone.
 */
#include "social/messages/VoicePlaybackService.h"

#include <algorithm>
#include <cctype>

#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/shell/GameAudio.h"
#include "core/utils/common/MainThread.h"
#include "engine/media/AudioSource.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendConnectionSettings.h"
#include "social/messages/VoiceFileStorageService.h"
#include "social/messages/VoiceRecordService.h"

namespace Vorl {

namespace {

// Filled only by AuthorityOf. The other fields may be partly set after a failed parse, so read
// them only when valid is true.
struct UrlAuthority {
  std::string scheme;
  std::string host;
  std::string port;
  bool valid = false;
};

UrlAuthority AuthorityOf(const std::string& url) {
  UrlAuthority out;
  const size_t colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return out;
  out.scheme = url.substr(0, colon);
  std::transform(out.scheme.begin(), out.scheme.end(), out.scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t start = colon + 3;
  const size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Credentials inside an address are a way to point one host's name at another.
  if (authority.empty() || authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return out;
  // A bracketed IPv6 host has colons of its own, so it is cut at the closing bracket before any
  // port is sought. "[::1]:80" gives host "[::1]" and port "80"; the last-colon rule below would
  // split a bare "[::1]" inside the address.
  if (authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string::npos) return out;
    out.host = authority.substr(0, close + 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return out;
      out.port = authority.substr(close + 2);
    }
  } else {
    // Without a colon rfind returns npos, and substr(0, npos) then takes the whole authority as
    // the host.
    const size_t portAt = authority.rfind(':');
    out.host = authority.substr(0, portAt);
    if (portAt != std::string::npos) out.port = authority.substr(portAt + 1);
  }
  // all_of is true for an empty range, so a missing port passes and stays an empty string.
  if (out.host.empty() || !std::all_of(out.port.begin(), out.port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return out;
  std::transform(out.host.begin(), out.host.end(), out.host.begin(), [](unsigned char c) { return std::tolower(c); });
  out.valid = true;
  return out;
}

// Only a whole dotted-quad address counts: "127.evil.example" is a name anyone may register.
bool IsLoopbackIPv4(const std::string& host) {
  int parts = 0;
  size_t at = 0;
  int first = -1;
  // The bound includes host.size() so that a trailing dot produces one more, empty part, which is
  // refused.
  while (at <= host.size()) {
    const size_t dot = std::min(host.find('.', at), host.size());
    const std::string part = host.substr(at, dot - at);
    // Checked before stoi, which throws on text without digits; three digits at most also keep the
    // value far from overflow.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    const int value = std::stoi(part);
    if (value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    at = dot + 1;
    if (dot == host.size()) break;
  }
  return parts == 4 && first == 127;
}

// Expects the host as AuthorityOf returns it: lowercase, with the brackets of an IPv6 address
// kept.
bool VoicePlaybackServiceIsLoopbackHost(const std::string& host) { return host == "localhost" || host == "[::1]" || IsLoopbackIPv4(host); }

}  // namespace

// The checks run from general to particular, and each unclear case ends in false. A true result
// also means that BackendConnectionSettings has an instance, which TryDownloadFileAsync relies on
// when it reads the credentials.
bool VoicePlaybackService::MayCarryCredentials(const std::string& url) {
  const UrlAuthority target = AuthorityOf(url);
  if (!target.valid || (target.scheme != "https" && target.scheme != "http")) return false;
  if (!Network::BackendConnectionSettings::hasInstance()) return false;
  const auto* settings = Network::BackendConnectionSettings::instance();
  const UrlAuthority backend = AuthorityOf(settings->serverUrl());
  // The local test backend serves its files on this machine only.
  if (backend.valid && VoicePlaybackServiceIsLoopbackHost(backend.host) && VoicePlaybackServiceIsLoopbackHost(target.host)) return true;
  if (target.scheme != "https") return false;
  if (backend.valid && backend.scheme == "https" && backend.host == target.host && backend.port == target.port) return true;
  return std::any_of(settings->contentHosts.begin(), settings->contentHosts.end(), [&](const std::string& entry) {
    // Entries are written without a scheme, so one is put in front to run them through the same
    // parser. An entry "cdn.example" accepts a target with no port or with 443; "cdn.example:8443"
    // accepts only 8443.
    const UrlAuthority content = AuthorityOf("https://" + entry);
    return content.valid && content.host == target.host && (content.port == target.port || (content.port.empty() && target.port == "443"));
  });
}

VoicePlaybackService::VoicePlaybackService() = default;
VoicePlaybackService::~VoicePlaybackService() { Dispose(); }

// Dispose runs before the pointers are replaced, so the old registrations are removed from the old
// storage and recorder. Either argument may be null: its events are then not subscribed, and
// without a storage RequestPlayVoiceData returns early.
void VoicePlaybackService::Initialize(VoiceFileStorageService* voiceFileStorageService,
                                      VoiceRecordService* voiceRecordService) {
  ++initializeCount;
  Dispose();
  _voiceFileStorageService = voiceFileStorageService;
  _voiceRecordService = voiceRecordService;
  std::weak_ptr<char> life = _life;
  if (_voiceFileStorageService) {
    const uint64_t saved = _voiceFileStorageService->onFileSaved.Add(
        [this, life](const Network::VoiceFile& file, const uint64_t& createTs, const VoiceFileState& state) {
          if (!life.expired()) OnDownloadedFileSaved(file, createTs, state);
        });
    const uint64_t failed = _voiceFileStorageService->onFileSaveError.Add([this, life](const std::string& id, const VoiceFileState& state) {
      if (!life.expired()) OnDownloadSaveError(id, state);
    });
    // The storage may be destroyed before this service. Its own lifetime token is checked first,
    // so the raw pointer is not touched after that.
    _compositeDisposable.push_back([storage = _voiceFileStorageService, saved, failed, alive = _voiceFileStorageService->lifetime()] {
      if (alive.expired()) return;
      storage->onFileSaved.RemoveRegistration(saved);
      storage->onFileSaveError.RemoveRegistration(failed);
    });
  }
  if (_voiceRecordService) {
    auto subscription = _voiceRecordService->recordState().Subscribe(
        RX::ReadOnlyReactiveProperty<VoiceRecordServiceState>::ChangeHandler([this, life](const VoiceRecordServiceState& s) {
          if (!life.expired()) OnRecordStateChanged(s);
        }));
    _compositeDisposable.push_back([subscription] { subscription->Dispose(); });
  }
  if (!_micAudioSource && Audio::GameAudio::hasInstance()) _micAudioSource = Audio::GameAudio::instance()->GetMicAudioSource();
}

// Removes the subscriptions only; playback and running downloads go on. The list is emptied before
// the disposers run, so a repeated call finds nothing to undo.
void VoicePlaybackService::Dispose() {
  auto disposables = std::move(_compositeDisposable);
  _compositeDisposable.clear();
  for (auto& d : disposables) d();
}

// Recording takes precedence over listening. The other record states are ignored, so playback does
// not come back by itself when the recording ends.
void VoicePlaybackService::OnRecordStateChanged(VoiceRecordServiceState state) {
  if (state == VoiceRecordServiceState::Recording) TryResetCurrentPlayback();
}

void VoicePlaybackService::RequestPlayVoiceData(const std::string& recordId, const std::string& url, float duration,
                                                const std::string& from) {
  if (recordId.empty()) {
    Logg::LogError("[VoicePlaybackService] Can't play voice data: recordId is empty!");
    return;
  }
  if (!_voiceFileStorageService) return;
  // Set before the load, because its callback compares against it. After taps on A and then B, a
  // late clip for A no longer matches and is not played.
  _wantedRecordId = recordId;
  std::weak_ptr<char> life = _life;
  _voiceFileStorageService->TryLoadRecordByGuid(recordId, duration, [this, life, recordId, url, duration, from](auto clip) {
    if (life.expired()) return;
    if (!clip)
      TryDownloadFileAsync(url, recordId, duration, from);
    else if (IsWanted(recordId))
      PlayVoiceData(recordId, clip);
  });
}

void VoicePlaybackService::PlayVoiceData(const std::string& recordId, std::shared_ptr<engine::AudioClip> audioClip) {
  // Has to come before the next assignment, since the reset clears _wantedRecordId. It also
  // publishes Ready for the previous voice before Playing is published for this one.
  TryResetCurrentPlayback();
  _wantedRecordId = recordId;
  if (_micAudioSource) {
    _micAudioSource->SetClip(std::move(audioClip));
    _micAudioSource->Play();
  }
  UpdatePlaybackState(recordId, PlaybackServiceState::Playing);
}

void VoicePlaybackService::TryResetCurrentPlayback() {
  // Whatever was asked for last is no longer wanted: a download that ends later stays silent.
  _wantedRecordId.clear();
  if (!IsPlaybackCanBeReset()) return;
  if (_micAudioSource) _micAudioSource->Stop();
  // The id stays in the pair beside Ready, so observers can tell which voice stopped. A second
  // reset then ends at the check above without publishing again.
  UpdatePlaybackState(_currentPlayBackState.value().first, PlaybackServiceState::Ready);
}

// IsRecordPlaying is true only with an audio source set, so the pointer needs no check of its own
// here.
void VoicePlaybackService::TryPauseByGuid(const std::string& recordId) {
  if (!IsRecordPlaying(recordId)) return;
  _micAudioSource->Pause();
  UpdatePlaybackState(recordId, PlaybackServiceState::Paused);
}

// Only a voice paused under this very id continues from where it was. Any other id is handled as a
// new request, with an empty origin for the statistics.
void VoicePlaybackService::ResumePlayByGuid(const std::string& recordId, const std::string& url, float duration) {
  if (!_micAudioSource) return;
  if (IsPaused(recordId)) {
    _micAudioSource->UnPause();
    UpdatePlaybackState(recordId, PlaybackServiceState::Resumed);
    return;
  }
  RequestPlayVoiceData(recordId, url, duration, "");
}

bool VoicePlaybackService::IsPaused(const std::string& recordId) const {
  const auto& [id, state] = _currentPlayBackState.value();
  return id == recordId && state == PlaybackServiceState::Paused;
}

// The published state is not moved on here when a clip runs out, so the source is asked as well.
// Resumed counts like Playing, which lets a resumed voice be paused again.
bool VoicePlaybackService::IsRecordPlaying(const std::string& recordId) const {
  const auto& [id, state] = _currentPlayBackState.value();
  return _micAudioSource && _micAudioSource->isPlaying() && id == recordId &&
         (state == PlaybackServiceState::Playing || state == PlaybackServiceState::Resumed);
}

// Paused counts as resettable too. The empty id is the initial value, before anything was played.
bool VoicePlaybackService::IsPlaybackCanBeReset() const {
  const auto& [id, state] = _currentPlayBackState.value();
  return !id.empty() && state != PlaybackServiceState::Ready;
}

void VoicePlaybackService::UpdatePlaybackState(const std::string& recordId, PlaybackServiceState state) {
  _currentPlayBackState.SetValue({recordId, state});
}

// A second call for an id already in _downloads returns without an event. Otherwise Started goes
// out before the address is checked, so listeners see a refused address as Started followed by
// Error.
void VoicePlaybackService::TryDownloadFileAsync(const std::string& url, const std::string& recordId, float duration,
                                                const std::string& from) {
  for (const auto& running : _downloads)
    if (running.first == recordId) return;
  onDownloadStateChanged(recordId, DownloadState::Started);
  // The address comes with the message: only the web is asked, never a file or another scheme.
  const UrlAuthority target = AuthorityOf(url);
  if (!target.valid || (target.scheme != "https" && target.scheme != "http")) {
    Logg::LogError("[VoicePlaybackService] Error downloading audio: not a web address");
    onDownloadStateChanged(recordId, DownloadState::Error);
    Statistic::Send(LogKeys::recordDownloadError, recordId, from);
    return;
  }
  Logg::Log("[VoicePlaybackService] Downloading audio from: " + url);
  auto request = engine::WebRequest::Get(url);
  if (_voiceFileStorageService) request->SetMaxBodyBytes(_voiceFileStorageService->maxDownloadBytes());
  request->SetRequestHeader("User-Agent", Network::BackendConnectionSettings::USER_AGENT);
  if (MayCarryCredentials(url))
    request->SetRequestHeader("Authorization", Network::BackendConnectionSettings::instance()->authBase64());
  std::weak_ptr<char> life = _life;
  // The callback recognises its request by this plain pointer. Capturing the owner instead would
  // make the request keep itself alive.
  engine::WebRequest* raw = request.get();
  raw->SetOnDone([this, life, raw, recordId, duration, from] {
    if (life.expired()) return;
    // No entry means the request was already taken off the list, as ClearForLogout does, and its
    // result is dropped.
    auto it = std::find_if(_downloads.begin(), _downloads.end(), [raw](const auto& d) { return d.second.get() == raw; });
    if (it == _downloads.end()) return;
    // The request is released after this call returns: it may not be destroyed inside its own callback.
    std::shared_ptr<engine::WebRequest> done(std::move(it->second));
    _downloads.erase(it);
    MainThread::Execute([done] {});
    // The download is finished once its file is saved and decodes (OnDownloadedFileSaved).
    if (done->result() == engine::WebRequest::Result::Success && _voiceFileStorageService) {
      // Stored before the save starts, so the save handlers can find it. The key is the canonical
      // id, or the raw one if it has no canonical form; the value is the id that listeners got
      // with Started.
      _savingIds[CanonicalVoiceId(recordId).value_or(recordId)] = recordId;
      _voiceFileStorageService->TrySaveByteDataAsync(recordId, done->TakeText(), duration);
      return;
    }
    // Also reached when the request succeeded but there is no storage to save into.
    Logg::LogError("[VoicePlaybackService] Error downloading audio: " + done->error());
    onDownloadStateChanged(recordId, DownloadState::Error);
    Statistic::Send(LogKeys::recordDownloadError, recordId, from);
  });
  // The entry must be in the list before sending, because the callback looks it up there. The move
  // empties request, hence the call through raw below.
  _downloads.emplace_back(recordId, std::move(request));
  raw->SendWebRequest();
}

// Handles only saves that come from a download. The clip is loaded back from storage, so Finished
// is reported only for audio that decoded; whether it also plays depends on it still being wanted.
void VoicePlaybackService::OnDownloadedFileSaved(const Network::VoiceFile& voiceFile, uint64_t createTs,
                                                 VoiceFileState fileState) {
  (void)createTs;
  if (fileState != VoiceFileState::DownloadSaved || !_voiceFileStorageService) return;
  std::weak_ptr<char> life = _life;
  // Taking the id erases its entry, so this is done once and the result is passed on to the
  // callback.
  const std::string id = TakeSavingId(voiceFile.guid);
  _voiceFileStorageService->TryLoadRecordByGuid(id, voiceFile.duration, [this, life, id](auto clip) {
    if (life.expired()) return;
    if (!clip) {
      // Saved but unplayable: shown as failed, and its file goes so the next tap downloads again.
      if (_voiceFileStorageService) _voiceFileStorageService->DeleteRecordByGuid(id);
      Logg::LogError("[VoicePlaybackService] Downloaded audio cannot be played: " + id);
      onDownloadStateChanged(id, DownloadState::Error);
      return;
    }
    onDownloadStateChanged(id, DownloadState::Finished);
    if (IsWanted(id)) PlayVoiceData(id, clip);
  });
}

// Maps the id back first, so Error carries the same id as the earlier Started.
void VoicePlaybackService::OnDownloadSaveError(const std::string& recordId, VoiceFileState fileState) {
  if (fileState != VoiceFileState::DownloadSaveError) return;
  onDownloadStateChanged(TakeSavingId(recordId), DownloadState::Error);
}

// An id without an entry is returned unchanged.
std::string VoicePlaybackService::TakeSavingId(const std::string& id) {
  auto it = _savingIds.find(CanonicalVoiceId(id).value_or(id));
  if (it == _savingIds.end()) return id;
  std::string raw = std::move(it->second);
  _savingIds.erase(it);
  return raw;
}

// Both sides are brought to canonical form, so two spellings of one id match. An empty wanted id
// matches nothing, not even another empty id.
bool VoicePlaybackService::IsWanted(const std::string& id) const {
  if (_wantedRecordId.empty()) return false;
  return CanonicalVoiceId(_wantedRecordId).value_or(_wantedRecordId) == CanonicalVoiceId(id).value_or(id);
}

// The reset comes first and clears the wanted id. The list is then moved out, so nothing aborted
// below remains in _downloads to block a later request for the same id.
void VoicePlaybackService::ClearForLogout() {
  TryResetCurrentPlayback();
  // The last account's downloads end unheard; their requests are released after this call.
  auto downloads = std::move(_downloads);
  _downloads.clear();
  for (auto& [id, request] : downloads) {
    std::shared_ptr<engine::WebRequest> ended(std::move(request));
    // Removed before Abort, so that ending the request cannot report an error to listeners.
    ended->SetOnDone(nullptr);
    ended->Abort();
    MainThread::Execute([ended] {});
  }
}

}  // namespace Vorl
