/*
 * Downloads named groups of files listed in a remote manifest and keeps them in a cache folder,
 * one subfolder per group. Initialize loads the manifest, GetDownloadSize adds up what is absent
 * or differs, DownloadDependencies fetches those files one after another, and the asset loaders
 * read the disk without consulting the manifest. Network operations are returned at once and
 * completed by Qt callbacks, so they need a running event loop. The remote path must be set before
 * Initialize; while it is empty, operations finish without work.
 */
#include "platform/ContentGroupService.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <map>
#include <vector>

#include "engine/device/Folders.h"

namespace Vorl::Platform {

namespace {
constexpr int kTransferTimeoutMs = 30000;

struct FileEntry {
  QString name;
  int64_t size = 0;
  QByteArray sha256;  // hex, lower case
};

// A file name from the manifest is used as a path inside the group's folder: only plain names.
bool IsPlainName(const QString& name) {
  // Refusing a leading dot covers "..", and refusing separators and colons covers "a/b" and "C:x",
  // so a joined path stays inside its folder.
  if (name.isEmpty() || name.startsWith('.') || name.contains('/') || name.contains('\\') || name.contains(':'))
    return false;
  return true;
}

QString GroupFolder(const QString& group) { return QString::fromStdString(ContentGroupService::CacheFolder()) + "/" + group; }

bool IsPresent(const QString& group, const FileEntry& file) {
  QFile f(GroupFolder(group) + "/" + file.name);
  // The cheap size test spares hashing a file that cannot match. A file altered on disk counts as
  // absent and is fetched again.
  if (!f.exists() || f.size() != file.size || !f.open(QIODevice::ReadOnly)) return false;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&f);
  return hash.result().toHex() == file.sha256;
}
}  // namespace

// Held by a shared pointer so that network callbacks can keep a weak one and notice when the
// service is gone.
struct ContentGroupService::Impl {
  QNetworkAccessManager network;
  std::string catalogueUrl;
  std::map<QString, std::vector<FileEntry>> groups;
  bool loaded = false;
  OperationPtr catalogueLoad;
};

ContentGroupService::ContentGroupService() : _impl(std::make_shared<Impl>()) {}

ContentGroupService& ContentGroupService::instance() {
  static ContentGroupService service;
  return service;
}

std::string ContentGroupService::CacheFolder() { return engine::Folders::persistentDataPath() + "/ContentGroups"; }

void ContentGroupService::SetRemoteLoadPath(std::string url) {
  // The slash is added before the comparison, so the same path with or without it does not discard
  // a loaded catalogue.
  if (!url.empty() && url.back() != '/') url += '/';
  if (url == _remoteLoadPath) return;
  _remoteLoadPath = std::move(url);
  Reset();
}

// Forgets the catalogue only; files already downloaded stay on disk and can still be loaded.
void ContentGroupService::Reset() {
  _impl->groups.clear();
  _impl->loaded = false;
  _impl->catalogueLoad.reset();
}

ContentGroupService::OperationPtr ContentGroupService::Initialize() {
  auto op = std::make_shared<Operation>();
  if (_remoteLoadPath.empty() || _impl->loaded) {
    op->done = true;
    op->percent = 1;
    return op;
  }
  // Callers that arrive during a load share its operation, so the manifest is requested once. A
  // failed load is done but not loaded, so the next call tries again.
  if (_impl->catalogueLoad && !_impl->catalogueLoad->done) return _impl->catalogueLoad;
  _impl->catalogueLoad = op;
  QNetworkRequest request(QUrl(QString::fromStdString(_remoteLoadPath + "manifest.json")));
  request.setTransferTimeout(kTransferTimeoutMs);
  QNetworkReply* reply = _impl->network.get(request);
  std::weak_ptr<Impl> weak = _impl;
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, op, weak] {
    reply->deleteLater();
    // Set ahead of the checks so that every early return leaves a finished operation.
    op->done = true;
    auto impl = weak.lock();
    if (!impl) return;
    if (reply->error() != QNetworkReply::NoError) {
      op->error = reply->errorString().toStdString();
      return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    const QJsonObject groups = doc.object().value("groups").toObject();
    // Tested before the old groups are cleared, so an unreadable manifest does not wipe them.
    if (!doc.isObject()) {
      op->error = "The content catalogue does not read";
      return;
    }
    impl->groups.clear();
    for (auto it = groups.begin(); it != groups.end(); ++it) {
      std::vector<FileEntry> files;
      for (const auto& value : it.value().toArray()) {
        const QJsonObject o = value.toObject();
        FileEntry f{o.value("name").toString(), static_cast<int64_t>(o.value("size").toDouble()),
                    o.value("sha256").toString().toLower().toLatin1()};
        // An unusable entry is skipped without failing the manifest, and a missing size reads as
        // 0. A group with an unusable name is dropped below and later reported as unknown.
        if (IsPlainName(f.name) && f.size >= 0) files.push_back(f);
      }
      if (IsPlainName(it.key())) impl->groups[it.key()] = std::move(files);
    }
    impl->loaded = true;
    op->percent = 1;
  });
  return op;
}

// Answers before returning, and hashes each cached file of matching size on the calling thread, so
// large groups take time here.
ContentGroupService::OperationPtr ContentGroupService::GetDownloadSize(const std::string& group) {
  auto op = std::make_shared<Operation>();
  op->done = true;
  if (_remoteLoadPath.empty()) return op;
  if (!_impl->loaded) {
    op->error = "The content catalogue is not loaded";
    return op;
  }
  const auto it = _impl->groups.find(QString::fromStdString(group));
  if (it == _impl->groups.end()) {
    op->error = "Unknown content group: " + group;
    return op;
  }
  // With files of 100 and 50 bytes and only the first intact on disk, the result is 50.
  for (const auto& file : it->second)
    if (!IsPresent(it->first, file)) op->bytes += file.size;
  return op;
}

ContentGroupService::OperationPtr ContentGroupService::DownloadDependencies(const std::string& group) {
  auto op = std::make_shared<Operation>();
  // Groups come from the manifest, so before Initialize has finished every group is unknown here.
  const auto it = _impl->groups.find(QString::fromStdString(group));
  if (_remoteLoadPath.empty() || it == _impl->groups.end()) {
    op->done = true;
    if (it == _impl->groups.end() && !_remoteLoadPath.empty()) op->error = "Unknown content group: " + group;
    return op;
  }
  // State shared by the callbacks of one download: next indexes missing, and finished counts the
  // bytes of files already stored.
  struct Run {
    QString group;
    std::vector<FileEntry> missing;
    size_t next = 0;
    int64_t total = 0;
    int64_t finished = 0;
    // The next-file step; cleared when the run ends, which ends the run's own references.
    std::function<void()> step;
  };
  auto run = std::make_shared<Run>();
  run->group = it->first;
  // Only absent or differing files are queued, so a repeated call after a failure continues with
  // the remaining files. If none are missing, the first step completes the operation at once.
  for (const auto& file : it->second)
    if (!IsPresent(it->first, file)) {
      run->missing.push_back(file);
      run->total += file.size;
    }
  QDir().mkpath(GroupFolder(run->group));
  std::weak_ptr<Impl> weak = _impl;
  // Copied, so that a later change of the remote path does not redirect a run in progress.
  const std::string base = _remoteLoadPath;
  // The step holds the run and the run holds the step, which keeps both alive between replies.
  // Each way of ending must clear run->step, or neither is ever freed.
  run->step = [run, op, weak, base] {
    auto impl = weak.lock();
    if (!impl || run->next >= run->missing.size()) {
      op->done = true;
      op->percent = 1;
      run->step = nullptr;
      return;
    }
    const FileEntry file = run->missing[run->next];
    QNetworkRequest request(QUrl(QString::fromStdString(base) + run->group + "/" + file.name));
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = impl->network.get(request);
    // The body is taken as it arrives and never past the manifest's size: a server that sends more
    // is cut off at once, not read to its end first.
    auto body = std::make_shared<QByteArray>();
    auto oversized = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, oversized, file] {
      if (*oversized) return;
      body->append(reply->readAll());
      // The flag has to be set before abort, because aborting emits finished, whose handler reads
      // it.
      if (body->size() > file.size) {
        *oversized = true;
        body->clear();
        reply->abort();
      }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [run, op](qint64 received, qint64) {
      // With 400 bytes in total, 100 finished and 100 received of the current file, this gives
      // 0.5. The test avoids dividing by zero when only empty files are missing.
      if (run->total > 0) op->percent = static_cast<float>(run->finished + received) / static_cast<float>(run->total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, run, op, file, body, oversized] {
      // Deletion waits for the event loop, since the reply is still emitting this signal.
      reply->deleteLater();
      auto fail = [&](std::string error) {
        op->error = std::move(error);
        op->done = true;
        run->step = nullptr;
      };
      // Comes before the general error test, which would otherwise report the abort as a plain
      // cancellation.
      if (*oversized) {
        fail("Content file " + file.name.toStdString() + " is larger than its manifest says");
        return;
      }
      if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString().toStdString());
        return;
      }
      // Picks up bytes not yet taken by readyRead; the size and checksum are then tested on the
      // whole body.
      body->append(reply->readAll());
      if (body->size() != file.size ||
          QCryptographicHash::hash(*body, QCryptographicHash::Sha256).toHex() != file.sha256) {
        fail("Content file " + file.name.toStdString() + " does not match its checksum");
        return;
      }
      // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
      // leaves no half-written file under the real name.
      QSaveFile out(GroupFolder(run->group) + "/" + file.name);
      if (!out.open(QIODevice::WriteOnly) || out.write(*body) != body->size() || !out.commit()) {
        fail("Cannot write content file " + file.name.toStdString());
        return;
      }
      run->finished += file.size;
      ++run->next;
      // Called through a copy because the step may clear run->step, which would destroy the
      // function while it is running.
      auto next = run->step;
      if (next) next();
    });
  };
  auto first = run->step;
  first();
  return op;
}

namespace {
std::optional<std::string> ReadFile(const QString& path) {
  QFile f(path);
  // Failure to open gives no value, whereas an empty file gives an empty string.
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll().toStdString();
}
}  // namespace

namespace {

// The group folder that holds the file of a key, and that file's path; empty when none does.
std::pair<QString, QString> Locate(const QString& k) {
  // A key is either "group/file" or a bare address without a slash.
  const qsizetype slash = k.indexOf('/');
  if (slash < 0) {
    // An address: the downloaded file of that name without its extension, in whichever group
    // holds it (groups in name order, so the answer does not depend on the disk).
    if (!IsPlainName(k)) return {};
    const QDir root(QString::fromStdString(ContentGroupService::CacheFolder()));
    for (const QString& group : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QDir folder(root.filePath(group));
      // Only the last extension is removed, so "menu.en.json" answers to "menu.en" and not to
      // "menu".
      for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name))
        if (file.completeBaseName() == k) return {folder.path(), file.filePath()};
    }
    return {};
  }
  // A second slash makes the file part fail, so "a/b/c" finds nothing. The path is built without
  // looking at the disk; an absent file shows up when it is read.
  if (slash == 0 || !IsPlainName(k.left(slash)) || !IsPlainName(k.mid(slash + 1))) return {};
  return {GroupFolder(k.left(slash)), GroupFolder(k.left(slash)) + "/" + k.mid(slash + 1)};
}

}  // namespace

std::optional<std::string> ContentGroupService::LoadAsset(const std::string& key) const {
  const auto [folder, file] = Locate(QString::fromStdString(key));
  if (file.isEmpty()) return std::nullopt;
  return ReadFile(file);
}

std::optional<std::string> ContentGroupService::LoadAssetBeside(const std::string& key, const std::string& fileName) const {
  const QString name = QString::fromStdString(fileName);
  // This name is joined straight to the folder, so it needs the same test as the key's parts.
  if (!IsPlainName(name)) return std::nullopt;
  const auto [folder, file] = Locate(QString::fromStdString(key));
  // Only the folder matters here: with a "group/file" key the named file need not exist, while an
  // address must match one to reveal its group.
  if (folder.isEmpty()) return std::nullopt;
  return ReadFile(folder + "/" + name);
}

}  // namespace Vorl::Platform
