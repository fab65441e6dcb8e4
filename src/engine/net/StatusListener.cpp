/*
 * Answers small HTTP requests over Qt sockets on the event loop. OnConnection wires each new
 * socket to OnReadable, which gathers bytes until the header block ends, checks the request line,
 * asks the handler for an answer and lets Reply write it and close. A socket's progress is kept in
 * its own dynamic properties, so connections share nothing but the server and the handler.
 */
#include "engine/net/StatusListener.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace engine {

namespace {

// A probe's request is a line and a few headers; anything longer is not one.
constexpr qint64 kMaxRequestBytes = 4096;
// A connection that has not sent its request by then is closed.
constexpr int kRequestWaitMs = 5000;

const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

}  // namespace

struct StatusListener::Impl {
  Handler handler;
  // Declared after the handler so that it is destroyed first, taking its child sockets with it
  // while the handler still exists.
  QTcpServer server;

  void Reply(QTcpSocket* socket, const Answer& answer) {
    // Content-Length counts the added newline: the text "ok" gives 3.
    const std::string body = answer.text + "\n";
    const std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) +
                             "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n";
    socket->write(head.data(), static_cast<qint64>(head.size()));
    socket->write(body.data(), static_cast<qint64>(body.size()));
    // Sends what is still buffered before closing, where abort() would drop it.
    socket->disconnectFromHost();
  }

  void OnReadable(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) return;
    // Earlier bytes are joined with the new ones, so a request or its closing blank line may be
    // split between reads.
    QByteArray buffered = socket->property("request").toByteArray() + socket->readAll();
    const qsizetype end = buffered.indexOf("\r\n\r\n");
    if (end < 0) {
      if (buffered.size() > kMaxRequestBytes) {
        socket->setProperty("answered", true);
        Reply(socket, {400, "bad request"});
        return;
      }
      socket->setProperty("request", buffered);
      return;
    }
    socket->setProperty("answered", true);
    // "GET /healthz?x=1 HTTP/1.1" splits into three words; the handler then gets "/healthz".
    const QList<QByteArray> words = buffered.left(buffered.indexOf("\r\n")).split(' ');
    if (words.size() != 3 || !words[2].startsWith("HTTP/1.")) {
      Reply(socket, {400, "bad request"});
      return;
    }
    if (words[0] != "GET" && words[0] != "HEAD") {
      Reply(socket, {405, "only GET"});
      return;
    }
    std::string path = words[1].toStdString();
    if (const auto query = path.find('?'); query != std::string::npos) path.resize(query);
    Reply(socket, handler ? handler(path) : Answer{});
  }

  void OnConnection() {
    // One newConnection signal can stand for several waiting sockets, so all are taken.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { OnReadable(socket); });
      QPointer<QTcpSocket> guard(socket);
      // With the socket as its context, the timer is dropped when the socket is deleted.
      QTimer::singleShot(kRequestWaitMs, socket, [guard] {
        if (guard) guard->abort();
      });
    }
  }
};

StatusListener::StatusListener(Handler handler) : _impl(std::make_unique<Impl>()) {
  _impl->handler = std::move(handler);
  _impl->server.setMaxPendingConnections(16);
  QObject::connect(&_impl->server, &QTcpServer::newConnection, &_impl->server, [this] { _impl->OnConnection(); });
}

StatusListener::~StatusListener() { _impl->server.close(); }

bool StatusListener::Listen(const std::string& host, int port) {
  QHostAddress address;
  if (port < 0 || port > 65535 || !address.setAddress(QString::fromStdString(host)) ||
      address.protocol() != QAbstractSocket::IPv4Protocol)
    return false;
  return _impl->server.listen(address, static_cast<quint16>(port));
}

int StatusListener::port() const { return _impl->server.isListening() ? _impl->server.serverPort() : -1; }

}  // namespace engine
