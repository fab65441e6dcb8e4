#include "engine/net/WebSocket.h"

#include "engine/net/WebRequest.h"
#include "engine/net/LoopbackOnly.h"

#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <QWebSocket>
#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_live{0};

// Qt reports a refused handshake only as text; take the status out of it when present.
int HandshakeStatus(const QString& error) {
  static const QRegularExpression re(QStringLiteral("(?:status|code)[^0-9]{0,12}([1-5][0-9][0-9])"),
                                     QRegularExpression::CaseInsensitiveOption);
  auto m = re.match(error);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}
}  // namespace

struct WebSocket::Impl {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::unique_ptr<QWebSocket> socket;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

WebSocket::WebSocket(std::string url, std::vector<std::pair<std::string, std::string>> headers)
    : _impl(std::make_unique<Impl>()) {
  _impl->url = std::move(url);
  _impl->headers = std::move(headers);
  ++g_live;
}

WebSocket::~WebSocket() {
  *_impl->alive = false;
  if (_impl->socket) {
    _impl->socket->disconnect();
    _impl->socket->abort();
    // Deleting later keeps Qt from freeing the socket inside one of its own signals.
    _impl->socket.release()->deleteLater();
  }
  --g_live;
}

int WebSocket::LiveCount() { return g_live.load(); }

const std::string& WebSocket::url() const { return _impl->url; }

void WebSocket::Connect() {
  if (_impl->socket) {
    _impl->socket->disconnect();
    _impl->socket->abort();
    _impl->socket.release()->deleteLater();
  }
  _impl->socket = std::make_unique<QWebSocket>();
  QWebSocket* s = _impl->socket.get();
  std::weak_ptr<bool> alive = _impl->alive;
  // Each event checks that the owner still lives, and runs a copy of its handler: a handler may
  // destroy the socket, replace its own handler or reconnect, and its captures must live until it
  // returns. Nothing of the socket is touched after the handler has run.
  QObject::connect(s, &QWebSocket::connected, s, [this, alive] {
    if (auto a = alive.lock(); !a || !*a || !onOpen) return;
    auto handler = onOpen;
    handler();
  });
  QObject::connect(s, &QWebSocket::textMessageReceived, s, [this, alive](const QString& text) {
    if (auto a = alive.lock(); !a || !*a || !onMessage) return;
    auto handler = onMessage;
    handler(text.toStdString());
  });
  QObject::connect(s, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), s, [this, alive, s](QAbstractSocket::SocketError) {
    if (auto a = alive.lock(); !a || !*a || !onError) return;
    WebSocketError e;
    e.message = s->errorString().toStdString();
    e.httpStatus = HandshakeStatus(s->errorString());
    auto handler = onError;
    handler(e);
  });
  QObject::connect(s, &QWebSocket::disconnected, s, [this, alive, s] {
    if (auto a = alive.lock(); !a || !*a || !onClose) return;
    const int code = static_cast<int>(s->closeCode());
    const std::string reason = s->closeReason().toStdString();
    auto handler = onClose;
    handler(code, reason);
  });
  // A refused host opens nothing: the socket reports the error as a failed connection would.
  QNetworkRequest request{LoopbackOnly::Allows(_impl->url) ? QUrl(QString::fromStdString(_impl->url)) : QUrl()};
  for (auto& [k, v] : _impl->headers) request.setRawHeader(QByteArray::fromStdString(k), QByteArray::fromStdString(v));
  // The handshake carries the app's cookies as every HTTP request does: a socket reopened after
  // the HTTP session started arrives with its session cookie. Read at each open, so a reopen
  // sees the cookies set since.
  if (!request.hasRawHeader("Cookie"))
    if (const std::string cookies = WebRequest::CookieHeaderFor(_impl->url); !cookies.empty())
      request.setRawHeader("Cookie", QByteArray::fromStdString(cookies));
  s->open(request);
}

void WebSocket::Close() {
  if (_impl->socket) _impl->socket->close();
}

bool WebSocket::SendText(const std::string& text) {
  if (!isOpen()) return false;
  _impl->socket->sendTextMessage(QString::fromStdString(text));
  return true;
}

bool WebSocket::isOpen() const { return _impl->socket && _impl->socket->state() == QAbstractSocket::ConnectedState; }

}  // namespace engine
