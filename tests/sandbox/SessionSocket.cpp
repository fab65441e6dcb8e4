/*
 * Plays the server end of a websocket session for tests. Connections from its own listener and
 * from the sandbox's HTTP server meet in Accept, which records them and wires their text messages
 * to OnMessage. There a message is logged, offered to the registered handlers and then given a
 * built-in answer, while pushes start from the test instead. Answers and pushes alike leave
 * through SendText, so an installed frame filter sees both. Everything runs on Qt signals, so an
 * event loop has to turn before a connection, message or close shows up in the recorded state.
 */
#include "sandbox/SessionSocket.h"

#include <QDeadlineTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "sandbox/SandboxServer.h"

namespace sandbox {

struct SessionSocket::Impl {
  QWebSocketServer server{QStringLiteral("vorl-sandbox"), QWebSocketServer::NonSecureMode};
  // Open connections only: the disconnect handler erases from here, so positions shift, unlike in
  // the list below.
  std::vector<QWebSocket*> sockets;
  // Every accepted connection in order; null once it has closed.
  std::vector<QWebSocket*> connections;
  std::vector<std::string> messages;
  unsigned long long userId = 1001;
  std::string sid = "sandbox-sid";
  bool answering = true;
  // JSON text of a pending failure; empty means the next session start succeeds.
  std::string failSessionStart;
  std::string channelKind = "fruitRoulette";
  std::string channelContext = "{}";
  int accepted = 0;
  // Until it runs out, a new connection is closed as soon as it is accepted.
  QDeadlineTimer refusing{0};
  int pingMaintenance = 0;
  SessionSocket::PingSales pingSales;
  std::vector<std::string> cookies;
  std::map<std::string, MessageHandler> handlers;

  FrameFilter frameFilter;

  void Send(QWebSocket* s, const nlohmann::json& frame) { SendText(s, frame.dump()); }
  void SendText(QWebSocket* s, const std::string& text) {
    if (!frameFilter) {
      s->sendTextMessage(QString::fromStdString(text));
      return;
    }
    for (const Frame& f : frameFilter(text)) {
      // Built with an explicit length, so zero bytes inside a filtered frame survive.
      const QByteArray bytes(f.data.data(), static_cast<qsizetype>(f.data.size()));
      if (f.binary) s->sendBinaryMessage(bytes);
      // fromUtf8 keeps what it cannot decode as replacement characters: invalid bytes stay visible.
      else s->sendTextMessage(QString::fromUtf8(bytes));
    }
  }

  void OnMessage(QWebSocket* s, const QString& text) {
    // Logged before any check, so unanswered and malformed messages still appear in received().
    messages.push_back(text.toStdString());
    if (!answering) return;
    // Parsing without exceptions yields a discarded value on bad JSON, which is not an object and
    // so ends the call below.
    auto msg = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (!msg.is_object()) return;
    const std::string method = msg.value("method", "");
    // A message without an id is answered under its method name, the same id that pushes carry.
    const nlohmann::json id = msg.contains("id") ? msg["id"] : nlohmann::json(method);
    nlohmann::json frame{{"version", 1}, {"id", id}, {"method", method}};
    const std::string dataJson = msg.contains("data") ? msg["data"].dump() : "null";
    std::optional<std::string> replaced;
    // Iterates over a copy, so a handler may add or remove handlers while it runs. Every handler
    // hears the message even after one has answered; with several answers the last in key order
    // wins, so "b" overrides "a".
    for (auto& [key, handler] : std::map<std::string, MessageHandler>(handlers))
      if (auto r = handler(method, dataJson)) replaced = r;
    // A handler's answer comes before the built-in ones. It can therefore answer methods unknown
    // below, and a session start answered this way leaves a pending failure unused.
    if (replaced) {
      frame["data"] = nlohmann::json::parse(*replaced, nullptr, false);
    } else if (method == "session.start") {
      if (!failSessionStart.empty()) {
        // The exchange empties the stored text, so exactly one session start fails.
        frame["error"] = nlohmann::json::parse(std::exchange(failSessionStart, {}), nullptr, false);
      } else {
        frame["data"] = {{"response", {{"sid", sid}, {"userId", userId}}},
                         {"status", {{"roomId", 0}, {"money", 100}, {"state", 1}}}};
      }
    } else if (method == "ping.send") {
      // No sale to start: the echo's sales are empty unless the offers world answers the status.
      nlohmann::json result = nlohmann::json::object();
      if (pingSales) result = pingSales(msg.contains("data") ? msg["data"] : nlohmann::json());
      frame["data"] = {{"response", {{"result", result}}}};
      // Sits beside "response" in the data, not inside it.
      if (pingMaintenance > 0) frame["data"]["maintenance"] = {{"seconds", pingMaintenance}};
    } else if (method == "channel.subscribe") {
      frame["data"] = {{"response", {{"type", channelKind}, {"contextData", channelContext}}}};
    } else if (method == "room.change") {
      frame["data"] = {{"response", {{"success", true}, {"error", ""}}}};
    } else if (method == "room.exit") {
      frame["data"] = {{"response", {{"result", true}}}};
    } else {
      return;  // the client sends no other message
    }
    Send(s, frame);
  }
};

void SessionSocket::Accept(QWebSocket* s) {
  // A refused connection returns before any bookkeeping: it is not counted, its cookie is not kept
  // and it takes no PushTo index.
  if (!_impl->refusing.hasExpired()) {
    QObject::connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
    s->close(QWebSocketProtocol::CloseCodeGoingAway);
    return;
  }
  ++_impl->accepted;
  _impl->cookies.push_back(s->request().rawHeader("Cookie").toStdString());
  _impl->sockets.push_back(s);
  // Entries are nulled rather than erased on close, so indexes stay stable: after connection 0
  // closes, the second one accepted is still 1.
  _impl->connections.push_back(s);
  QObject::connect(s, &QWebSocket::textMessageReceived, s, [this, s](const QString& t) { _impl->OnMessage(s, t); });
  QObject::connect(s, &QWebSocket::disconnected, s, [this, s] {
    std::erase(_impl->sockets, s);
    std::replace(_impl->connections.begin(), _impl->connections.end(), s, static_cast<QWebSocket*>(nullptr));
    s->deleteLater();
  });
}

SessionSocket::SessionSocket() : _impl(std::make_unique<Impl>()) {
  QObject::connect(&_impl->server, &QWebSocketServer::newConnection, [this] {
    while (QWebSocket* s = _impl->server.nextPendingConnection()) Accept(s);
  });
}

void SessionSocket::ServeOn(Sandbox& sandbox) {
  _servedUrl = sandbox.baseUrl();
  _servedUrl.replace(0, 4, "ws");
  _servedUrl += "v1";
  HttpServer* http = SandboxHttpServer(sandbox);
  // The lambda uses this object but is tied to the HTTP server's lifetime, so this object must
  // outlive the server's handling of connections.
  QObject::connect(http, &QAbstractHttpServer::newWebSocketConnection, http, [this, http] {
    while (http->hasPendingWebSocketConnections()) {
      std::unique_ptr<QWebSocket> socket = http->nextPendingWebSocketConnection();
      // Ownership passes to Accept, whose disconnect handlers delete the socket.
      if (socket) Accept(socket.release());
    }
  });
}

SessionSocket::~SessionSocket() {
  for (auto* s : _impl->sockets) {
    // Signals are cut first; otherwise abort could run the disconnect handler, which erases from
    // the list this loop walks. That also removes its deleteLater, hence the explicit one.
    s->disconnect();
    s->abort();
    s->deleteLater();
  }
  _impl->server.close();
}

// Port 0 lets the system pick a free port, which port() then reports.
bool SessionSocket::Start(int port) { return _impl->server.listen(QHostAddress::LocalHost, static_cast<quint16>(port)); }
int SessionSocket::port() const { return _impl->server.serverPort(); }
std::string SessionSocket::url() const {
  if (!_servedUrl.empty()) return _servedUrl;
  return "ws://127.0.0.1:" + std::to_string(port()) + "/socket";
}

void SessionSocket::SetSession(unsigned long long userId, const std::string& sid) {
  _impl->userId = userId;
  _impl->sid = sid;
}
void SessionSocket::SetAnswering(bool answering) { _impl->answering = answering; }
void SessionSocket::SetPingMaintenance(int seconds) { _impl->pingMaintenance = seconds; }
void SessionSocket::SetPingSales(PingSales sales) { _impl->pingSales = std::move(sales); }
std::vector<std::string> SessionSocket::handshakeCookies() const { return _impl->cookies; }
void SessionSocket::FailNextSessionStart(const std::string& errorJson) { _impl->failSessionStart = errorJson; }
void SessionSocket::SetChannelSnapshot(const std::string& kind, const std::string& contextJson) {
  _impl->channelKind = kind;
  _impl->channelContext = contextJson;
}

void SessionSocket::Push(const std::string& method, const std::string& dataJson) {
  nlohmann::json frame{{"version", 1}, {"id", method}, {"method", method}};
  frame["data"] = nlohmann::json::parse(dataJson, nullptr, false);
  // Walks a copy, since a disconnect handled during a send would erase from the original.
  for (auto* s : std::vector<QWebSocket*>(_impl->sockets)) _impl->Send(s, frame);
}

bool SessionSocket::PushTo(int connection, const std::string& method, const std::string& dataJson) {
  if (connection < 0 || connection >= static_cast<int>(_impl->connections.size())) return false;
  QWebSocket* s = _impl->connections[static_cast<size_t>(connection)];
  // A socket that is still closing is not yet null in the list, so its state is checked too.
  if (!s || s->state() != QAbstractSocket::ConnectedState) return false;
  nlohmann::json frame{{"version", 1}, {"id", method}, {"method", method}};
  frame["data"] = nlohmann::json::parse(dataJson, nullptr, false);
  _impl->Send(s, frame);
  return true;
}

void SessionSocket::PushRaw(const std::string& text) {
  for (auto* s : _impl->sockets) _impl->SendText(s, text);
}

void SessionSocket::SetFrameFilter(FrameFilter filter) { _impl->frameFilter = std::move(filter); }

void SessionSocket::SetMessageHandler(const std::string& key, MessageHandler handler) {
  if (handler) _impl->handlers[key] = std::move(handler);
  else _impl->handlers.erase(key);
}

void SessionSocket::CloseAll() {
  // Closing may trigger the disconnect handler, which changes the original list, hence the copy.
  for (auto* s : std::vector<QWebSocket*>(_impl->sockets)) s->close();
}

void SessionSocket::DropFor(int seconds) {
  // Set before closing, so a client that reconnects at once already meets the refusal.
  _impl->refusing.setRemainingTime(std::chrono::seconds(seconds));
  CloseAll();
}

int SessionSocket::openSockets() const { return static_cast<int>(_impl->sockets.size()); }
int SessionSocket::connectionsAccepted() const { return _impl->accepted; }
std::vector<std::string> SessionSocket::received() const { return _impl->messages; }

std::vector<std::string> SessionSocket::receivedMethods() const {
  std::vector<std::string> out;
  for (auto& m : _impl->messages) {
    auto j = nlohmann::json::parse(m, nullptr, false);
    // Messages that are not objects add an empty string, which keeps positions in step with
    // received().
    out.push_back(j.is_object() ? j.value("method", "") : "");
  }
  return out;
}

}  // namespace sandbox
