#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebSocketError {
  std::string message;   // the transport's error text
  int httpStatus = 0;    // the handshake answer's status when the server answered one
  std::string body;      // the handshake answer's body when known
};

// A websocket client. Events are delivered on the main thread while the frame loop (or
// Engine::ProcessEvents) runs; none arrives after the object is destroyed.
class WebSocket {
 public:
  explicit WebSocket(std::string url, std::vector<std::pair<std::string, std::string>> headers = {});
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  void Connect();
  // Closes with a normal close code; onClose follows.
  void Close();
  // False when the socket is not open (nothing is sent).
  bool SendText(const std::string& text);
  bool isOpen() const;
  const std::string& url() const;

  std::function<void()> onOpen;
  std::function<void(const WebSocketError&)> onError;
  std::function<void(const std::string&)> onMessage;
  std::function<void(int code, const std::string& reason)> onClose;

  // Tests: the number of sockets alive in the process.
  static int LiveCount();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
