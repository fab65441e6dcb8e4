#include "platform/DeepLinks.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>
#include <QUrlQuery>
#include <vector>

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
}  // namespace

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
  auto* server = new QLocalServer();
  // Only this user's processes may hand links over.
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(QString::fromStdString(channel))) {
    // A socket file left by an app that crashed: take it over when nobody answers on it.
    QLocalSocket probe;
    probe.connectToServer(QString::fromStdString(channel));
    if (probe.waitForConnected(200) || !QLocalServer::removeServer(QString::fromStdString(channel)) ||
        !server->listen(QString::fromStdString(channel))) {
      delete server;
      return false;
    }
  }
  QObject::connect(server, &QLocalServer::newConnection, server, [server] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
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
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(channel));
  if (!socket.waitForConnected(500)) return false;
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
