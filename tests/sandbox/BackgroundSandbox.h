#pragma once
#include <functional>
#include <memory>
#include <string>

#include "sandbox/Sandbox.h"

namespace sandbox {

// A sandbox serving from a thread of its own, so that its work never counts against the client's
// main thread (benchmarks). It is set up once, before it starts.
class BackgroundSandbox {
 public:
  BackgroundSandbox();
  ~BackgroundSandbox();
  BackgroundSandbox(const BackgroundSandbox&) = delete;
  BackgroundSandbox& operator=(const BackgroundSandbox&) = delete;

  // Runs `setup` on the server's thread, then listens; returns once it listens (or failed to).
  bool Start(std::function<void(Sandbox&)> setup = {});
  std::string baseUrl() const;
  // Stops serving and joins the thread (the destructor does it too); call it while the process's
  // Qt application still exists.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Plain Qt Network requests, as a yardstick for the client's own pipeline: one shared manager,
// the calling thread's event loop spun until the answer is in.
class RawHttp {
 public:
  // Returns the HTTP status (0 when none arrived); `body` gets the answer.
  static int Get(const std::string& url, std::string* body = nullptr);
};

}  // namespace sandbox
