#pragma once
// The sandbox's damaging mode: it answers as a broken or hostile server would. Given a seed, it
// damages some of the HTTP answers and socket frames in one named way each (a value of the wrong
// type, a huge or negative number, a 1 MB or invalid UTF-8 string, an array of 100,000 elements,
// nesting 5,000 deep, a truncated or empty body, an HTML 5xx, a reset mid-body, a slow drip, a
// binary or non-JSON frame, an unknown method or reply id, a burst of 2,000 pushes).
//
// What is damaged depends only on the seed, the path or method and how many answers went there
// before, not on the order in which the client's parallel requests arrive: a seed replays the same
// damage. Each damage is logged to stderr and kept in `log()` ("damage seed 7: api/x #1: ...").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sandbox {

class Sandbox;
class SessionSocket;

class Damage {
 public:
  struct Options {
    uint64_t seed = 1;
    // The share of answers and of frames damaged, in percent.
    int httpPercent = 20;
    int socketPercent = 35;
  };

  // Damages what `server` and `socket` send from now on, until the object goes.
  Damage(Sandbox& server, SessionSocket& socket, Options options);
  ~Damage();
  Damage(const Damage&) = delete;
  Damage& operator=(const Damage&) = delete;

  // Every damage done so far, in order.
  const std::vector<std::string>& log() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> _impl;
  Sandbox& _server;
  SessionSocket& _socket;
};

}  // namespace sandbox
