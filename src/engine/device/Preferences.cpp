#include "engine/device/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/device/Folders.h"
#include "engine/device/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

struct Store {
  bool loaded = false;
  bool dirty = false;
  Values values;
};


std::string FilePath() { return Folders::persistentDataPath() + "/preferences.json"; }

std::string Serialize(const Values& values) {
  QJsonObject root;
  for (auto& [key, value] : values) {
    QJsonObject entry;
    std::visit(
        [&](auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            entry["t"] = "i";
            entry["v"] = v;
          } else if constexpr (std::is_same_v<T, float>) {
            entry["t"] = "f";
            entry["v"] = static_cast<double>(v);
          } else {
            entry["t"] = "s";
            entry["v"] = QString::fromStdString(v);
          }
        },
        value);
    root[QString::fromStdString(key)] = entry;
  }
  return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

struct Failure {
  uint64_t sequence = 0;
  std::string error;
};

// Writes the preference file on a thread of its own, from copies of the values handed to it. A
// copy handed over while an older one still waits replaces it: only the newest state matters,
// and finishing it finishes the ones it replaced. What is still waiting at exit is written
// before the thread ends.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  // Returns the copy's number for WaitFor.
  uint64_t Post(std::string path, Values values) {
    std::unique_lock lock(_mutex);
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    // A copy for another file (the data folder moved) must not replace this one's.
    _done.wait(lock, [&] { return !_pending || _pending->path == path; });
    _pending = Job{++_posted, std::move(path), std::move(values)};
    _wake.notify_one();
    return _posted;
  }

  // Returns once every copy up to `sequence` is written, or failed.
  void WaitFor(uint64_t sequence) {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return _finished >= sequence; });
  }

  uint64_t posted() {
    std::lock_guard lock(_mutex);
    return _posted;
  }

  std::vector<Failure> TakeFailures() {
    std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
  }

 private:
  struct Job {
    uint64_t sequence = 0;
    std::string path;
    Values values;
  };

  void Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [&] { return _stop || _pending; });
      if (!_pending) return;
      Job job = std::move(*_pending);
      _pending.reset();
      lock.unlock();
      std::string error;
      const bool written = Folders::WriteFileAtomically(job.path, Serialize(job.values), &error);
      lock.lock();
      if (!written) _failures.push_back({job.sequence, error});
      _finished = job.sequence;
      _done.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _done;
  std::optional<Job> _pending;
  uint64_t _posted = 0;
  uint64_t _finished = 0;
  bool _stop = false;
  std::vector<Failure> _failures;
  std::thread _thread;
};

Writer& PrefsWriter() {
  static Writer w;
  return w;
}

Store& Prefs() {
  // The writer is made first so that it outlives the values and whoever used them.
  static Writer& writer = PrefsWriter();
  (void)writer;
  static Store s;
  return s;
}

// Logs the writer's failures on the caller's thread. Values whose newest copy failed stay
// pending, so the next flush tries again.
void ReportFailures(bool keepPending = true) {
  auto failures = PrefsWriter().TakeFailures();
  if (failures.empty()) return;
  const uint64_t newest = PrefsWriter().posted();
  for (const auto& failure : failures) {
    Log::Write(LogLevel::Error, "Preferences could not be saved: " + failure.error);
    if (keepPending && failure.sequence == newest) Prefs().dirty = true;
  }
}

Store& Loaded() {
  auto& s = Prefs();
  if (s.loaded) return s;
  s.loaded = true;
  std::string bytes;
  if (!Folders::ReadFile(FilePath(), bytes)) return s;
  QJsonParseError err{};
  auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &err);
  if (!doc.isObject()) {
    Log::Write(LogLevel::Error, "Preferences file is unreadable and was ignored: " + err.errorString().toStdString());
    return s;
  }
  const QJsonObject root = doc.object();
  for (auto it = root.begin(); it != root.end(); ++it) {
    const QJsonObject entry = it.value().toObject();
    const QString type = entry.value("t").toString();
    const std::string key = it.key().toStdString();
    if (type == "i") s.values[key] = entry.value("v").toInt();
    else if (type == "f") s.values[key] = static_cast<float>(entry.value("v").toDouble());
    else if (type == "s") s.values[key] = entry.value("v").toString().toStdString();
  }
  return s;
}

template <class T>
T Get(const std::string& key, T def) {
  auto& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return def;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return def;
}

void Set(const std::string& key, Value v) {
  auto& s = Loaded();
  auto [it, added] = s.values.try_emplace(key, std::move(v));
  if (!added) {
    // The same value again changes nothing on disk: no copy for the writer, no file rewritten.
    if (it->second == v) return;
    it->second = std::move(v);
  }
  s.dirty = true;
}

uint64_t HandOver(Store& s) {
  s.dirty = false;
  return PrefsWriter().Post(FilePath(), s.values);
}

}  // namespace

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
int Preferences::GetInt(const std::string& key, int def) { return Get<int>(key, def); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
float Preferences::GetFloat(const std::string& key, float def) { return Get<float>(key, def); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& def) { return Get<std::string>(key, def); }
bool Preferences::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void Preferences::DeleteKey(const std::string& key) {
  auto& s = Loaded();
  if (s.values.erase(key)) s.dirty = true;
}

void Preferences::DeleteAll() {
  auto& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

void Preferences::Save() {
  PrefsWriter().WaitFor(HandOver(Loaded()));
  ReportFailures();
}

void Preferences::FlushIfDirty() {
  ReportFailures();
  if (Prefs().loaded && Prefs().dirty) HandOver(Prefs());
}

void Preferences::Flush() {
  if (Prefs().loaded && Prefs().dirty) HandOver(Prefs());
  PrefsWriter().WaitFor(PrefsWriter().posted());
  ReportFailures();
}

void Preferences::Reload() {
  PrefsWriter().WaitFor(PrefsWriter().posted());
  ReportFailures(false);
  auto& s = Prefs();
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

}  // namespace engine
