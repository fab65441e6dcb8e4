#pragma once
#include <memory>
#include <string>

namespace sandbox {

// The local backend: a real server on 127.0.0.1 that speaks the client's wire protocol.
// Tests start it in-process; `vorl_sandbox_server` runs it beside the client.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  // Listens on a free loopback port; returns false when it cannot.
  bool Start(int port = 0);
  int port() const;
  // "http://127.0.0.1:<port>/"
  std::string baseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace sandbox
