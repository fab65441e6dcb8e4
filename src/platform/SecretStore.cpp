#include "platform/SecretStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <QtCore/QTimer>
#include <qt6keychain/keychain.h>

#include <map>
#include <memory>
#include <mutex>

#include "engine/device/Folders.h"
#include "engine/device/Log.h"

namespace platform {
namespace {

constexpr const char* kSecretService = "vorlroom";
constexpr const char* kProbeKey = "vorlroom.probe";
constexpr int kServiceTimeoutMs = 3000;

struct SecretState {
  std::optional<SecretStore::Backend> backend;
  bool fileLoaded = false;
  std::map<std::string, std::string> fileValues;
};

SecretState& Secrets() {
  static SecretState state;
  return state;
}

// Runs a keychain job to its end; a service that does not answer in time counts as an error.
bool RunJob(QKeychain::Job& job, QKeychain::Error& error) {
  QEventLoop loop;
  bool finished = false;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  QTimer::singleShot(kServiceTimeoutMs, &loop, &QEventLoop::quit);
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  job.start();
  if (!finished) loop.exec();
  error = finished ? job.error() : QKeychain::OtherError;
  return finished;
}

SecretStore::Backend Probe() {
  QKeychain::ReadPasswordJob job(QString::fromLatin1(kSecretService));
  job.setKey(QString::fromLatin1(kProbeKey));
  QKeychain::Error error = QKeychain::NoError;
  bool answered = RunJob(job, error);
  // A missing entry is the answer of a working service.
  if (answered && (error == QKeychain::NoError || error == QKeychain::EntryNotFound))
    return SecretStore::Backend::SecretService;
  return SecretStore::Backend::UserFile;
}

SecretStore::Backend Choose() {
  SecretState& s = Secrets();
  if (s.backend) return *s.backend;
  const QByteArray forced = qgetenv("VORL_SECRET_STORE");
  if (forced == "file") s.backend = SecretStore::Backend::UserFile;
  else if (forced == "service") s.backend = SecretStore::Backend::SecretService;
  else s.backend = Probe();
  engine::Log::Write(engine::LogLevel::Information,
                     *s.backend == SecretStore::Backend::SecretService
                         ? "[SecretStore] credentials are kept in the desktop's secret service"
                         : "[SecretStore] no secret service answers: credentials are kept in a file only this user can read");
  return *s.backend;
}

void LoadFile() {
  SecretState& s = Secrets();
  if (s.fileLoaded) return;
  s.fileLoaded = true;
  s.fileValues.clear();
  std::string bytes;
  if (!engine::Folders::ReadFile(SecretStore::fallbackFilePath(), bytes)) return;
  QJsonParseError parseError{};
  QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &parseError);
  if (!doc.isObject()) {
    // The values are unreadable either way; starting empty means signing in again, never a crash.
    engine::Log::Write(engine::LogLevel::Error, "[SecretStore] the credentials file cannot be read; it is ignored");
    return;
  }
  const QJsonObject object = doc.object();
  for (auto it = object.begin(); it != object.end(); ++it)
    s.fileValues[it.key().toStdString()] = QByteArray::fromBase64(it.value().toString().toLatin1()).toStdString();
}

bool SaveFile(const std::map<std::string, std::string>& values) {
  QJsonObject object;
  for (const auto& [key, value] : values)
    object.insert(QString::fromStdString(key), QString::fromLatin1(QByteArray::fromStdString(value).toBase64()));
  const QString path = QString::fromStdString(SecretStore::fallbackFilePath());
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Before anything is written: the temporary file must never be readable by others.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

std::string SecretStore::fallbackFilePath() {
  return engine::Folders::persistentDataPath() + "/Credentials/secrets.json";
}

SecretStore::Backend SecretStore::backend() { return Choose(); }

bool SecretStore::Has(const std::string& key) { return Get(key).has_value(); }

std::optional<std::string> SecretStore::Get(const std::string& key) {
  if (Choose() == Backend::UserFile) {
    LoadFile();
    auto it = Secrets().fileValues.find(key);
    if (it == Secrets().fileValues.end()) return std::nullopt;
    return it->second;
  }
  QKeychain::ReadPasswordJob job(QString::fromLatin1(kSecretService));
  job.setKey(QString::fromStdString(key));
  QKeychain::Error error = QKeychain::NoError;
  RunJob(job, error);
  if (error == QKeychain::NoError) return job.binaryData().toStdString();
  if (error != QKeychain::EntryNotFound)
    engine::Log::Write(engine::LogLevel::Error, "[SecretStore] reading a credential failed: " + job.errorString().toStdString());
  return std::nullopt;
}

bool SecretStore::Set(const std::string& key, const std::string& value) {
  if (Choose() == Backend::UserFile) {
    LoadFile();
    auto values = Secrets().fileValues;
    values[key] = value;
    if (!SaveFile(values)) {
      engine::Log::Write(engine::LogLevel::Error, "[SecretStore] storing a credential failed; the old value is kept");
      return false;
    }
    Secrets().fileValues = std::move(values);
    return true;
  }
  QKeychain::WritePasswordJob job(QString::fromLatin1(kSecretService));
  job.setKey(QString::fromStdString(key));
  job.setBinaryData(QByteArray::fromStdString(value));
  QKeychain::Error error = QKeychain::NoError;
  RunJob(job, error);
  if (error != QKeychain::NoError) {
    engine::Log::Write(engine::LogLevel::Error, "[SecretStore] storing a credential failed: " + job.errorString().toStdString());
    return false;
  }
  return true;
}

bool SecretStore::Delete(const std::string& key) {
  if (Choose() == Backend::UserFile) {
    LoadFile();
    if (!Secrets().fileValues.count(key)) return true;
    auto values = Secrets().fileValues;
    values.erase(key);
    if (!SaveFile(values)) return false;
    Secrets().fileValues = std::move(values);
    return true;
  }
  QKeychain::DeletePasswordJob job(QString::fromLatin1(kSecretService));
  job.setKey(QString::fromStdString(key));
  QKeychain::Error error = QKeychain::NoError;
  RunJob(job, error);
  return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

void SecretStore::ResetForTests(std::optional<Backend> forced) {
  SecretState& s = Secrets();
  s.backend = forced;
  s.fileLoaded = false;
  s.fileValues.clear();
}

}  // namespace platform
