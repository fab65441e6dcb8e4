/*
 * Mirrors the engine's console messages into a masked log file and leaves mark files from which
 * the next run can tell how this one ended. Start moves the old log aside, checks the old marks,
 * writes a new start mark and only then opens the file and subscribes to the engine log. From then
 * on OnMessage masks and writes each message, and passes critical ones on as error statistics. The
 * writer's mutex covers the file and its path, and is let go before such a report goes out.
 */
#include "analytics/LogHandler.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>

#include "analytics/ErrorsKeys.h"
#include "analytics/Statistic.h"
#include "core/utils/common/MainThread.h"
#include "core/utils/common/TempFolder.h"
#include "core/utils/log/LogSecrets.h"
#include "core/utils/text/DateTime.h"
#include "engine/device/Folders.h"
#include "engine/device/Log.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Time.h"
#include "net/backend/LogMask.h"
#include "net/backend/ServerTime.h"

namespace fs = std::filesystem;

namespace Vorl {
namespace {

struct Shared {
  std::mutex mutex;
  bool initialized = false;
};

Shared& G() {
  static Shared g;
  return g;
}

// Local time for the marks and the log's first line, such as 05.03.2024 07:08:09.
std::string LocalNow() {
  const auto now = Utils::DateTime::Now();
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", now.day(), now.month(), now.year(), now.hour(),
                now.minute(), now.second());
  return buffer;
}

// Levels other than the three named here, such as trace, debug and information, all show as "Log".
const char* TypeName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Critical: return "Exception";
    case engine::LogLevel::Error: return "Error";
    case engine::LogLevel::Warning: return "Warning";
    default: return "Log";
  }
}

// Ids that identify a player or a device: masked wherever they appear as a JSON member or a
// header, whatever their value.
constexpr const char* kIdentifyingKeys[] = {"user_id_", "device_uid_", "userId", "user_id", "appsflyerId",
                                            "deviceId", "advertisingId", "gpsAdid", "gps_adid", "Device-Uid"};

// Edits the text in place, in two passes for each key: first the quoted JSON member, then the
// header form. After a replacement the search goes on from the mask, so repeated members are all
// reached.
void MaskMembers(std::string& text) {
  for (const char* key : kIdentifyingKeys) {
    const std::string quoted = std::string("\"") + key + "\"";
    size_t at = 0;
    while ((at = text.find(quoted, at)) != std::string::npos) {
      size_t p = at + quoted.size();
      while (p < text.size() && (text[p] == ' ' || text[p] == ':')) ++p;
      if (p >= text.size()) break;
      size_t end = p;
      if (text[p] == '"') {
        end = p + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        // An escaped quote is skipped as a pair, so a text cut off after a backslash can leave end
        // past its last character; the clamp brings it back.
        end = std::min(end + 1, text.size());
      } else {
        while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' && text[end] != '\n') ++end;
      }
      // A key that is itself a value, as in ["userId"], has nothing between p and the bracket and
      // is left alone. A bare number is masked too: in {"userId": 42} the 42 becomes a quoted
      // mask.
      if (end > p) text.replace(p, end - p, std::string("\"") + Network::LogMask::kMask + "\"");
      at = p;
    }
    // Header form: "Device-Uid: value".
    const std::string header = std::string(key) + ": ";
    at = 0;
    while ((at = text.find(header, at)) != std::string::npos) {
      const size_t p = at + header.size();
      // A header value runs to the line end, a comma or a semicolon, or to the end of the text
      // when none follows.
      size_t end = text.find_first_of("\r\n,;", p);
      if (end == std::string::npos) end = text.size();
      text.replace(p, end - p, Network::LogMask::kMask);
      at = p;
    }
  }
}

}  // namespace

// The mutex guards file and path, which OnMessage may use from any thread. A null file means the
// log is closed, and listener 0 means no subscription.
struct LogHandler::Writer {
  std::mutex mutex;
  FILE* file = nullptr;
  std::string path;
  int listener = 0;
  std::thread::id mainThread;
  bool inReport = false;  // an exception report is going out: its own lines are not reported again
};

LogHandler::LogHandler() : _writer(std::make_unique<Writer>()) {}
LogHandler::~LogHandler() { CloseWriter(); }

std::string LogHandler::logDirectoryPath() { return engine::Folders::persistentDataPath() + "/" + LOG_DIRECTORY_NAME; }

std::string LogHandler::tempDirectoryPath() { return Utils::TempFolder::Path(); }

// Start, both mark writers and StartLogWriting call this, so it may run many times; the flag keeps
// later calls from emptying "Temp" again in mid-run.
void LogHandler::Init() {
  std::lock_guard lock(G().mutex);
  if (G().initialized) return;
  engine::Folders::EnsureDirectory(logDirectoryPath());
  const std::string temp = engine::Folders::persistentDataPath() + "/" + TEMP_DIRECTORY_NAME;
  std::error_code ec;
  // With an error code a failed deletion does not throw, so leftovers in "Temp" do not stop the
  // start.
  fs::remove_all(temp, ec);
  engine::Folders::EnsureDirectory(temp);
  G().initialized = true;
}

void LogHandler::AddSecretValue(const std::string& value) { LogSecrets::Add(value); }

// Three passes: the general log mask, then the identifying members and headers, then the
// registered secret values wherever they occur, even with no key beside them.
std::string LogHandler::Mask(const std::string& text) {
  std::string out = Network::LogMask::Text(text);
  MaskMembers(out);
  const std::set<std::string> secrets = LogSecrets::All();
  for (const auto& secret : secrets) {
    size_t at = 0;
    while ((at = out.find(secret, at)) != std::string::npos) {
      out.replace(at, secret.size(), Network::LogMask::kMask);
      // Steps over the mask just written, so a secret that also occurs inside the mask text cannot
      // match it again and loop for ever.
      at += std::char_traits<char>::length(Network::LogMask::kMask);
    }
  }
  return out;
}

void LogHandler::ResetForTests() {
  std::lock_guard lock(G().mutex);
  G().initialized = false;
  LogSecrets::Clear();
}

void LogHandler::OnCreated() {
  SingletonComponent::OnCreated();
  // OnMessage compares against this id to decide where an exception is reported, so OnCreated has
  // to run on the main thread.
  _writer->mainThread = std::this_thread::get_id();
  _pauseToken = engine::ApplicationState::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void LogHandler::Start() {
  Init();
  const fs::path dir = logDirectoryPath();
  std::error_code ec;
  fs::remove(dir / _lastLogFilePath, ec);
  // The old log must be renamed before StartLogWriting(false), which opens the same name and
  // truncates it.
  if (fs::exists(dir / _logFilePath, ec)) fs::rename(dir / _logFilePath, dir / _lastLogFilePath, ec);
  // Has to come before WriteStartMark, which replaces the marks that the previous run left.
  CheckUnexpectedFinish();
  // The app is in the foreground when it starts.
  WriteStartMark();
  StartLogWriting(false);
}

void LogHandler::OnDestroying() {
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
  _pauseToken = 0;
  WriteFinishMark();
  CloseWriter();
}

// A start mark without a finish mark means the last run ended in the foreground. A run that ended
// while paused left both marks, and a first run finds neither, so those two report nothing.
void LogHandler::CheckUnexpectedFinish() {
  const fs::path dir = logDirectoryPath();
  std::error_code ec;
  if (fs::exists(dir / _startupMarkFilePath, ec) && !fs::exists(dir / _finishMarkFilePath, ec))
    Statistic::SendError(ErrorsKeys::unexpectedExit, "", std::nullopt);
}

void LogHandler::WriteFinishMark() {
  Init();
  const fs::path dir = logDirectoryPath();
  std::error_code ec;
  fs::remove(dir / _finishMarkFilePath, ec);
  engine::Folders::WriteFileAtomically((dir / _finishMarkFilePath).string(), LocalNow());
}

void LogHandler::WriteStartMark() {
  Init();
  const fs::path dir = logDirectoryPath();
  std::error_code ec;
  fs::remove(dir / _finishMarkFilePath, ec);
  fs::remove(dir / _startupMarkFilePath, ec);
  engine::Folders::WriteFileAtomically((dir / _startupMarkFilePath).string(), LocalNow());
}

// Going to the background counts as a finish, since the system may end a paused app without
// notice; coming back removes the finish mark again.
void LogHandler::OnApplicationPause(bool paused) {
  if (paused) {
    WriteFinishMark();
  } else {
    WriteStartMark();
  }
}

// Closes the current log first, so it can be called again while writing. With isAppend false the
// file starts empty.
void LogHandler::StartLogWriting(bool isAppend) {
  Init();
  CloseWriter();
  // The folder may have gone since start-up (a player clearing the app's files, a failed
  // packing): without it the log would stay closed for the rest of the run.
  engine::Folders::EnsureDirectory(logDirectoryPath());
  const std::string path = logDirectoryPath() + "/" + _logFilePath;
  {
    std::lock_guard lock(_writer->mutex);
    _writer->file = std::fopen(path.c_str(), isAppend ? "ab" : "wb");
    _writer->path = path;
  }
  if (!_writer->file) {
    engine::Log::Write(engine::LogLevel::Error, "[LogHandler] Cant open the log file " + path);
    return;
  }
  // Written before the listener is added, so this line reaches the console but not the file.
  engine::Log::Write(engine::LogLevel::Information, "Writing log: " + path);
  {
    std::lock_guard lock(_writer->mutex);
    const std::string first = "Started log client time:" + LocalNow() +
                              ", server time:" + std::to_string(Network::ServerTime::realtimeSinceStartup()) + "\n";
    std::fwrite(first.data(), 1, first.size(), _writer->file);
    // Each write is flushed, so the lines so far are with the system if the process crashes.
    std::fflush(_writer->file);
  }
  _writer->listener = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
    OnMessage(static_cast<int>(level), text);
  });
}

// May be called repeatedly: the destructor, OnDestroying and StartLogWriting all use it. The path
// is kept, so currentLogFile still names the last log after closing.
void LogHandler::CloseWriter() {
  if (!_writer) return;
  // Unsubscribed before the lock is taken, because the listener itself takes this mutex in
  // OnMessage.
  if (_writer->listener) engine::Log::RemoveListener(_writer->listener);
  _writer->listener = 0;
  std::lock_guard lock(_writer->mutex);
  if (_writer->file) std::fclose(_writer->file);
  _writer->file = nullptr;
}

bool LogHandler::isWriting() const {
  std::lock_guard lock(_writer->mutex);
  return _writer->file != nullptr;
}

std::string LogHandler::currentLogFile() const {
  std::lock_guard lock(_writer->mutex);
  return _writer->path;
}

// Masking and formatting happen outside the lock, so threads wait for each other only during the
// write itself.
void LogHandler::OnMessage(int levelValue, const std::string& text) {
  const auto level = static_cast<engine::LogLevel>(levelValue);
  const std::string masked = Mask(text);
  const std::string time = std::to_string(engine::Time::realtimeSinceStartup());
  const std::string server = std::to_string(Network::ServerTime::realtimeSinceStartup());
  const std::string line = "Time:" + time + ", server time:" + server + " [" + TypeName(level) + "] " + masked +
                           " \n  \n";
  {
    std::lock_guard lock(_writer->mutex);
    // A message already on its way when the log was closed ends here, and is not reported either.
    if (!_writer->file) return;
    std::fwrite(line.data(), 1, line.size(), _writer->file);
    std::fflush(_writer->file);
  }
  // The lock is released by now, and must be: a report that logs comes back into OnMessage on the
  // same thread, and std::mutex cannot be locked twice by one thread.
  if (level != engine::LogLevel::Critical || !enableExceptionsTrace) return;
  // The report reaches the event log and the crash reporter: it carries the file line's masked
  // text, never the raw one. Statistics belong to the main thread; an exception logged on a worker
  // is reported from there.
  auto report = [masked](LogHandler* me) {
    // The flag is read and set on the main thread only, so it needs no lock.
    if (me->_writer->inReport) return;
    me->_writer->inReport = true;
    Statistic::SendError(ErrorsKeys::exception, masked + "\n", std::nullopt);
    me->_writer->inReport = false;
  };
  if (std::this_thread::get_id() == _writer->mainThread) {
    report(this);
  } else {
    // Holds a weak reference, so a handler destroyed before the call runs is skipped rather than
    // used.
    MainThread::Execute([self = weak<LogHandler>(), report] {
      if (auto* me = self.get()) report(me);
    });
  }
}

}  // namespace Vorl
