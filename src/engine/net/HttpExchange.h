#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::httpwire {

// Where a plain-HTTP request goes: a numeric address (names, proxies and secure addresses are
// Qt's) and a port.
struct HttpTarget {
  std::string address;  // 127.0.0.1, ::1 (no brackets)
  bool ipv6 = false;
  uint16_t port = 80;
  bool operator==(const HttpTarget&) const = default;
};

enum class HttpFailure {
  None,
  Refused,    // nobody listens there
  Closed,     // the server closed or reset the connection before the answer was whole
  Malformed,  // not an HTTP/1.x answer
  Network,    // any other socket failure
  Aborted,
};

// One HTTP/1.1 request and its answer on a kept-alive connection, driven by the main thread's
// event loop. The answer is read in blocks by an HttpAnswerReader, a body of announced length
// straight from the socket into the string it ends up in, with `padding` bytes of room behind it.
// A connection that served a whole answer goes back to a pool for the next request to the same
// target.
class HttpExchange {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnActivity() = 0;  // bytes moved either way
    // The last call, once, when the exchange has ended either way; it may destroy the exchange.
    virtual void OnEnd() = 0;
  };

  HttpExchange(Listener& listener, std::string& body, size_t padding);
  ~HttpExchange();  // closes a connection still in use (its answer is unread)
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  // `head`: the request line and the headers with the blank line after them. A failure to connect
  // is reported from the event loop, never from inside Start.
  void Start(const HttpTarget& target, std::string head, const std::string& body, bool decompress);
  // Ends the exchange with Aborted, OnEnd called before it returns. Nothing when it has ended.
  void Abort();

  HttpFailure failure() const { return _failure; }
  int status() const;  // 0 until a status line arrived
  const std::string& reason() const;
  // As HttpAnswerReader gives them.
  const std::vector<std::pair<std::string, std::string>>& headers() const;
  uint64_t bodySent() const { return _bodySent; }
  uint64_t received() const;   // body bytes as they came over the wire
  uint64_t announced() const;  // the Content-Length; 0 when none

  // Connections kept open for later requests (tests).
  static int IdleConnectionCount();

 private:
  struct Impl;
  friend struct Impl;
  std::unique_ptr<Impl> _impl;
  bool _ended = false;
  HttpFailure _failure = HttpFailure::None;
  uint64_t _bodySent = 0;
};

}  // namespace engine::httpwire
