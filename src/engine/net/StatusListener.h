#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A plain-HTTP listener that answers GET requests with a status and a short text, one request a
// connection, for probes from outside the process (an orchestrator's health checks). Served by
// the main thread's event loop, so an answer also says the loop turns.
class StatusListener {
 public:
  struct Answer {
    int status = 404;
    std::string text;
  };
  // The answer to a path ("/healthz"); called on the main thread.
  using Handler = std::function<Answer(const std::string& path)>;

  StatusListener(Handler handler);
  ~StatusListener();
  StatusListener(const StatusListener&) = delete;
  StatusListener& operator=(const StatusListener&) = delete;

  // Listens on a numeric IPv4 address and a TCP port (0: any free one); false when it cannot.
  bool Listen(const std::string& host, int port);
  // The port it listens on, -1 when not listening.
  int port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
