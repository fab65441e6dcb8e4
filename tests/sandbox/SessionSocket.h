#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class QWebSocket;

namespace sandbox {

class Sandbox;

// The sandbox's websocket endpoint: speaks the session protocol for real. It answers
// "session.start", echoes "ping.send", answers "channel.subscribe", "room.change" and "room.exit",
// and pushes events when a test asks. A test can also close every socket or make it stop answering.
class SessionSocket {
 public:
  SessionSocket();
  ~SessionSocket();
  SessionSocket(const SessionSocket&) = delete;
  SessionSocket& operator=(const SessionSocket&) = delete;

  bool Start(int port = 0);
  // Serves the socket on the sandbox's own port too, at "v1" (the address a client derives from
  // the server's): url() then names that address. Call after the sandbox listens.
  void ServeOn(Sandbox& sandbox);
  int port() const;
  std::string url() const;  // "ws://127.0.0.1:<port>/socket", or the sandbox's "ws://.../v1"

  // The user id and session id the "session.start" answer carries.
  void SetSession(unsigned long long userId, const std::string& sid);
  // While false, messages are recorded but not answered.
  void SetAnswering(bool answering);
  // Answers the next "session.start" with an error frame carrying this JSON value instead.
  void FailNextSessionStart(const std::string& errorJson);
  // The ping echo also carries a maintenance countdown of this many seconds; 0: none.
  void SetPingMaintenance(int seconds);
  // Builds the ping echo's sales ("result") from the ping's status data; without one they are empty.
  using PingSales = std::function<nlohmann::json(const nlohmann::json& status)>;
  void SetPingSales(PingSales sales);
  // The snapshot a "channel.subscribe" answer carries: kind and context JSON text.
  void SetChannelSnapshot(const std::string& kind, const std::string& contextJson);
  // Sends {"version":1,"id":method,"method":method,"data":data} to every open socket.
  void Push(const std::string& method, const std::string& dataJson);
  // The same frame on one connection only (0: the first accepted); false when that connection
  // has closed, so nothing went.
  bool PushTo(int connection, const std::string& method, const std::string& dataJson);
  // Sends a text frame as it is (malformed frames in tests).
  void PushRaw(const std::string& text);
  void CloseAll();
  // Closes every socket and refuses new connections for that many seconds (the server out of
  // reach a while).
  void DropFor(int seconds);

  // Hears every client message before it is answered (method and data as JSON text). A returned
  // text replaces the built-in answer's data; none keeps it. One handler per feature key.
  using MessageHandler = std::function<std::optional<std::string>(const std::string& method, const std::string& dataJson)>;
  void SetMessageHandler(const std::string& key, MessageHandler handler);

  // Sees every frame before it goes and says what goes instead (the damaging mode): none of them,
  // or any number of text and binary frames. Without one, each frame goes as it is.
  struct Frame {
    std::string data;
    bool binary = false;
  };
  using FrameFilter = std::function<std::vector<Frame>(const std::string& text)>;
  void SetFrameFilter(FrameFilter filter);

  int openSockets() const;
  int connectionsAccepted() const;
  // Every text message received, in order.
  std::vector<std::string> received() const;
  // The "method" of every message received, in order.
  std::vector<std::string> receivedMethods() const;
  // The "Cookie" header of each accepted connection's handshake ("" when none), in order.
  std::vector<std::string> handshakeCookies() const;

 private:
  void Accept(QWebSocket* socket);
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::string _servedUrl;
};

}  // namespace sandbox
