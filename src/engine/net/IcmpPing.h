#pragma once
#include <memory>
#include <string>

namespace engine {

// One echo to a host, polled each frame until done.
class PingProbe {
 public:
  virtual ~PingProbe() = default;
  virtual bool isDone() const = 0;
  // The round trip in whole milliseconds; -1 when the echo could not be sent (no ICMP socket, an
  // address that is not numeric IPv4, a host the process may not reach).
  virtual int timeMs() const = 0;
};

// Makes probes. The default one sends ICMP echoes on a datagram socket (no privileges needed where
// the system allows unprivileged ping); tests give a pinger of their own.
class IPinger {
 public:
  virtual ~IPinger() = default;
  virtual std::unique_ptr<PingProbe> Start(const std::string& address) = 0;
};

IPinger& DefaultPinger();

}  // namespace engine
