#include "platform/DeepLinks.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>
#include <QUrlQuery>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/device/Log.h"

namespace platform {
namespace {
struct LinkState {
  std::map<uint64_t, DeepLinks::Handler> handlers;
  uint64_t nextId = 1;
  std::optional<std::string> kept;
  QLocalServer* server = nullptr;
};
// A forwarded link is one line of text; anything longer is not a link of ours.
constexpr qint64 kMaxLinkBytes = 8192;
LinkState& Links() {
  static LinkState state;
  return state;
}

void LogWarning(const std::string& text) { engine::Log::Write(engine::LogLevel::Warning, "[DeepLinks] " + text); }

// A folder no other user can enter: the user's runtime folder, or else one of the user's own in
// the temporary folder (made here when missing). None when neither is the user's alone, for a
// folder another user made or can write could hand the channel to that user.
std::optional<std::string> PrivateFolder() {
  const auto isPrivate = [](const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
  };
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && isPrivate(runtime)) return runtime;
  const std::string own = QDir::tempPath().toStdString() + "/vorlroom-" + std::to_string(::geteuid());
  ::mkdir(own.c_str(), 0700);
  if (isPrivate(own)) return own;
  return std::nullopt;
}

// A connection whose other end runs as another user is never trusted with a link.
bool PeerIsThisUser(const QLocalSocket& socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::geteuid();
}
}  // namespace

std::optional<std::string> DeepLinks::ChannelPath(const std::string& channel) {
  const auto folder = PrivateFolder();
  if (!folder) return std::nullopt;
  return *folder + "/" + channel;
}

DeepLinks::Activation DeepLinks::Parse(const std::string& url) {
  Activation activation;
  activation.url = url;
  const QUrl parsed(QString::fromStdString(url));
  const QUrlQuery query(parsed.query(QUrl::FullyEncoded));
  for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
    activation.queryString[key.toStdString()] = value.toStdString();
  return activation;
}

uint64_t DeepLinks::Subscribe(Handler handler) {
  const uint64_t id = Links().nextId++;
  Links().handlers[id] = std::move(handler);
  if (auto kept = std::move(Links().kept)) {
    Links().kept.reset();
    Activate(*kept);
  }
  return id;
}

void DeepLinks::Unsubscribe(uint64_t id) { Links().handlers.erase(id); }

void DeepLinks::Activate(const std::string& url) {
  if (Links().handlers.empty()) {
    Links().kept = url;
    return;
  }
  const Activation activation = Parse(url);
  // A listener may unsubscribe while it handles the link.
  std::vector<Handler> handlers;
  for (const auto& [id, handler] : Links().handlers) handlers.push_back(handler);
  for (const auto& handler : handlers)
    if (handler) handler(activation);
}

void DeepLinks::SetLaunchLink(const std::string& url) { Activate(url); }

bool DeepLinks::ListenForForwardedLinks(const std::string& channel) {
  StopListening();
  const auto path = ChannelPath(channel);
  if (!path) {
    LogWarning("no folder of this user's own for the link channel; a link opened while the app runs starts another app");
    return false;
  }
  const QString name = QString::fromStdString(*path);
  auto* server = new QLocalServer();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(name)) {
    // A socket file left by an app that crashed: take it over when nobody answers on it.
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool answered = probe.waitForConnected(200);
    if (answered || !QLocalServer::removeServer(name) || !server->listen(name)) {
      LogWarning(answered ? "another app already takes the links opened while it runs"
                          : "cannot listen for links opened while the app runs: " + server->errorString().toStdString());
      delete server;
      return false;
    }
  }
  QObject::connect(server, &QLocalServer::newConnection, server, [server] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      if (!PeerIsThisUser(*socket)) {
        LogWarning("a link from another user's process is refused");
        socket->abort();
        socket->deleteLater();
        continue;
      }
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kMaxLinkBytes) socket->abort();
          return;
        }
        const std::string line = socket->readLine(kMaxLinkBytes).trimmed().toStdString();
        socket->disconnectFromServer();
        if (!line.empty()) Activate(line);
      });
    }
  });
  Links().server = server;
  return true;
}

bool DeepLinks::ForwardToRunningInstance(const std::string& channel, const std::string& url) {
  const auto path = ChannelPath(channel);
  if (!path) return false;
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(*path));
  if (!socket.waitForConnected(500)) return false;
  // The link goes only to an app of this user's.
  if (!PeerIsThisUser(socket)) return false;
  socket.write(QByteArray::fromStdString(url + "\n"));
  const bool written = socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  return written;
}

void DeepLinks::StopListening() {
  delete Links().server;
  Links().server = nullptr;
}

void DeepLinks::ResetForTests() {
  StopListening();
  Links() = LinkState{};
}

}  // namespace platform
