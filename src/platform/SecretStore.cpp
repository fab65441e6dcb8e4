#include "platform/SecretStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QEventLoop>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <fcntl.h>
#include <qt6keychain/keychain.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/device/Folders.h"
#include "engine/device/Log.h"

namespace platform {
namespace {

constexpr const char* kSecretService = "vorlroom";
constexpr const char* kProbeKey = "vorlroom.probe";
constexpr int kServiceTimeoutMs = 3000;
constexpr const char* kServiceChoice = "service";
constexpr const char* kFileChoice = "file";

struct SecretState {
  std::optional<SecretStore::Backend> backend;
  bool fileLoaded = false;
  std::map<std::string, std::string> fileValues;
  int timeoutMs = kServiceTimeoutMs;
  int jobsInFlight = 0;
};

SecretState& Secrets() {
  static SecretState state;
  return state;
}

void LogError(const std::string& text) { engine::Log::Write(engine::LogLevel::Error, "[SecretStore] " + text); }

std::string CredentialsFolder() { return engine::Folders::persistentDataPath() + "/Credentials"; }

// The folder is the user's alone from its creation on; one an older release made with the default
// permissions is narrowed.
bool EnsurePrivateFolder() {
  if (!engine::Folders::EnsureDirectory(engine::Folders::persistentDataPath())) return false;
  const std::string folder = CredentialsFolder();
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  if (errno != EEXIST) return false;
  return ::chmod(folder.c_str(), 0700) == 0;
}

// Written atomically, and readable by the user alone from the first byte: the temporary file is
// created with those permissions, never widened and narrowed later.
bool WritePrivateFile(const std::string& path, const std::string& bytes) {
  if (!EnsurePrivateFolder()) return false;
  const std::string temp = path + ".tmp";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// What a keychain job answered. It is shared between the call that waits and the job itself, so a
// job that answers after the wait gave up writes here, never into the waiting call's freed frame.
struct JobOutcome {
  bool answered = false;
  QKeychain::Error error = QKeychain::NoError;
  std::string errorText;
  QByteArray data;
  QEventLoop* waiting = nullptr;
};

// Runs a keychain job until it answers or the time-out passes. The job lives on the heap and
// deletes itself once it has ended, however late that is.
std::shared_ptr<JobOutcome> RunJob(QKeychain::Job* job) {
  auto outcome = std::make_shared<JobOutcome>();
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  ++Secrets().jobsInFlight;
  QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job* done) {
    --Secrets().jobsInFlight;
    outcome->answered = true;
    outcome->error = done->error();
    outcome->errorText = done->errorString().toStdString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) outcome->data = read->binaryData();
    if (outcome->waiting) outcome->waiting->quit();
  });
  QEventLoop loop;
  outcome->waiting = &loop;
  QTimer::singleShot(Secrets().timeoutMs, &loop, &QEventLoop::quit);
  job->start();
  if (!outcome->answered) loop.exec();
  outcome->waiting = nullptr;
  return outcome;
}

template <class JobType>
JobType* MakeJob(const std::string& key) {
  auto* job = new JobType(QString::fromLatin1(kSecretService));
  job->setKey(QString::fromStdString(key));
  return job;
}

SecretStore::Backend Probe() {
  const auto outcome = RunJob(MakeJob<QKeychain::ReadPasswordJob>(kProbeKey));
  // A missing entry is the answer of a working service.
  if (outcome->answered && (outcome->error == QKeychain::NoError || outcome->error == QKeychain::EntryNotFound))
    return SecretStore::Backend::SecretService;
  return SecretStore::Backend::UserFile;
}

std::optional<SecretStore::Backend> KeptChoice() {
  std::string text;
  if (!engine::Folders::ReadFile(SecretStore::choiceFilePath(), text)) return std::nullopt;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text == kServiceChoice) return SecretStore::Backend::SecretService;
  if (text == kFileChoice) return SecretStore::Backend::UserFile;
  return std::nullopt;
}

SecretStore::Backend Choose() {
  SecretState& s = Secrets();
  if (s.backend) return *s.backend;
  const QByteArray forced = qgetenv("VORL_SECRET_STORE");
  if (forced == kFileChoice) {
    s.backend = SecretStore::Backend::UserFile;
  } else if (forced == kServiceChoice) {
    s.backend = SecretStore::Backend::SecretService;
  } else if (auto kept = KeptChoice()) {
    s.backend = *kept;
  } else {
    // Credentials an earlier run kept in the file stay where they are.
    std::error_code ec;
    s.backend = std::filesystem::exists(SecretStore::fallbackFilePath(), ec) ? SecretStore::Backend::UserFile : Probe();
    const char* choice = *s.backend == SecretStore::Backend::SecretService ? kServiceChoice : kFileChoice;
    if (!WritePrivateFile(SecretStore::choiceFilePath(), std::string(choice) + "\n"))
      LogError("the choice of credential store cannot be kept; the next run chooses again");
  }
  engine::Log::Write(engine::LogLevel::Information,
                     *s.backend == SecretStore::Backend::SecretService
                         ? "[SecretStore] credentials are kept in the desktop's secret service"
                         : "[SecretStore] credentials are kept in a file only this user can read");
  return *s.backend;
}

// False when the file exists but cannot be read now: nothing may then be taken as absent, nor
// written over it.
bool LoadFile() {
  SecretState& s = Secrets();
  if (s.fileLoaded) return true;
  std::error_code ec;
  const bool exists = std::filesystem::exists(SecretStore::fallbackFilePath(), ec);
  if (ec) return false;
  std::string bytes;
  if (exists && !engine::Folders::ReadFile(SecretStore::fallbackFilePath(), bytes)) {
    LogError("the credentials file cannot be opened");
    return false;
  }
  s.fileLoaded = true;
  s.fileValues.clear();
  if (!exists) return true;
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
  if (!doc.isObject()) {
    // The values are unreadable either way; starting empty means signing in again, never a crash.
    LogError("the credentials file cannot be read; it is ignored");
    return true;
  }
  const QJsonObject object = doc.object();
  for (auto it = object.begin(); it != object.end(); ++it)
    s.fileValues[it.key().toStdString()] = QByteArray::fromBase64(it.value().toString().toLatin1()).toStdString();
  return true;
}

bool SaveFile(const std::map<std::string, std::string>& values) {
  QJsonObject object;
  for (const auto& [key, value] : values)
    object.insert(QString::fromStdString(key), QString::fromLatin1(QByteArray::fromStdString(value).toBase64()));
  return WritePrivateFile(SecretStore::fallbackFilePath(),
                          QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
}

// Replaces the file's values by `change` applied to a copy; the cache changes only once the file did.
template <class Change>
bool ChangeFile(Change change) {
  if (!LoadFile()) return false;
  auto values = Secrets().fileValues;
  if (!change(values)) return true;
  if (!SaveFile(values)) return false;
  Secrets().fileValues = std::move(values);
  return true;
}

}  // namespace

std::string SecretStore::fallbackFilePath() { return CredentialsFolder() + "/secrets.json"; }

std::string SecretStore::choiceFilePath() { return CredentialsFolder() + "/store"; }

SecretStore::Backend SecretStore::backend() { return Choose(); }

bool SecretStore::Has(const std::string& key) { return Get(key).hasValue(); }

SecretRead SecretStore::Get(const std::string& key) {
  if (Choose() == Backend::UserFile) {
    if (!LoadFile()) return {SecretRead::Status::Unavailable, ""};
    auto it = Secrets().fileValues.find(key);
    if (it == Secrets().fileValues.end()) return {SecretRead::Status::Absent, ""};
    return {SecretRead::Status::Value, it->second};
  }
  const auto outcome = RunJob(MakeJob<QKeychain::ReadPasswordJob>(key));
  if (!outcome->answered) {
    LogError("the secret service did not answer a read in time");
    return {SecretRead::Status::Unavailable, ""};
  }
  if (outcome->error == QKeychain::NoError) return {SecretRead::Status::Value, outcome->data.toStdString()};
  if (outcome->error == QKeychain::EntryNotFound) return {SecretRead::Status::Absent, ""};
  LogError("reading a credential failed: " + outcome->errorText);
  return {SecretRead::Status::Unavailable, ""};
}

bool SecretStore::Set(const std::string& key, const std::string& value) {
  if (Choose() == Backend::UserFile) {
    const bool stored = ChangeFile([&](auto& values) {
      values[key] = value;
      return true;
    });
    if (!stored) LogError("storing a credential failed; the old value is kept");
    return stored;
  }
  auto* job = MakeJob<QKeychain::WritePasswordJob>(key);
  job->setBinaryData(QByteArray::fromStdString(value));
  const auto outcome = RunJob(job);
  if (!outcome->answered || outcome->error != QKeychain::NoError) {
    LogError("storing a credential failed: " + (outcome->answered ? outcome->errorText : std::string("no answer in time")));
    return false;
  }
  return true;
}

bool SecretStore::Delete(const std::string& key) {
  if (Choose() == Backend::UserFile) return ChangeFile([&](auto& values) { return values.erase(key) > 0; });
  const auto outcome = RunJob(MakeJob<QKeychain::DeletePasswordJob>(key));
  return outcome->answered && (outcome->error == QKeychain::NoError || outcome->error == QKeychain::EntryNotFound);
}

int SecretStore::jobsInFlight() { return Secrets().jobsInFlight; }

void SecretStore::ResetForTests(std::optional<Backend> forced) {
  SecretState& s = Secrets();
  s.backend = forced;
  s.fileLoaded = false;
  s.fileValues.clear();
}

void SecretStore::SetServiceTimeoutForTests(int milliseconds) {
  Secrets().timeoutMs = milliseconds > 0 ? milliseconds : kServiceTimeoutMs;
}

}  // namespace platform
