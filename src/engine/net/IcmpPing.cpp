/*
 * Measures the round trip to an IPv4 host with one ICMP echo. Start sends the echo and hands the
 * open socket to a probe, whose isDone drains waiting messages without blocking until an echo
 * reply turns up. When nothing could be sent, the probe is already done with a time of -1.
 */
#include "engine/net/IcmpPing.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "engine/net/LoopbackOnly.h"

namespace engine {

namespace {

class FailedProbe final : public PingProbe {
 public:
  bool isDone() const override { return true; }
  int timeMs() const override { return -1; }
};

class IcmpProbe final : public PingProbe {
 public:
  explicit IcmpProbe(int fd) : _fd(fd), _start(std::chrono::steady_clock::now()) {}
  ~IcmpProbe() override { close(_fd); }
  bool isDone() const override {
    if (_doneMs >= 0) return true;
    uint8_t buffer[256];
    while (true) {
      const ssize_t got = recv(_fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got < 0) return false;
      // A datagram ICMP socket gives the ICMP message without the IP header; the kernel matches
      // the echo identifier to this socket.
      if (got >= static_cast<ssize_t>(sizeof(icmphdr)) && buffer[0] == ICMP_ECHOREPLY) {
        // Taken at the poll that finds the reply: one that came after 3 ms but is first polled at
        // 16 ms counts as 16. Zero is a real result, hence -1 for still waiting.
        _doneMs = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start).count());
        return true;
      }
    }
  }
  int timeMs() const override { return isDone() ? _doneMs : -1; }

 private:
  int _fd;
  std::chrono::steady_clock::time_point _start;
  mutable int _doneMs = -1;
};

class IcmpPinger final : public IPinger {
 public:
  std::unique_ptr<PingProbe> Start(const std::string& address) override {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1 || !LoopbackOnly::Allows("icmp://" + address))
      return std::make_unique<FailedProbe>();
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) return std::make_unique<FailedProbe>();
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(++_sequence);
    // The kernel sets the identifier and the checksum of a datagram ICMP socket's echo.
    if (sendto(fd, &echo, sizeof echo, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
      close(fd);
      return std::make_unique<FailedProbe>();
    }
    // The probe owns the descriptor from here and closes it.
    return std::make_unique<IcmpProbe>(fd);
  }

 private:
  uint16_t _sequence = 0;
};

}  // namespace

IPinger& DefaultPinger() {
  static IcmpPinger pinger;
  return pinger;
}

}  // namespace engine
