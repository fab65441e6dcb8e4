#pragma once
#include <string>

#include "engine/device/Log.h"

namespace Vorl::Session {

// Log lines a peer can cause at will (a refused connect, a broken packet): at most a few a second
// are written, the rest counted, and the count written with the next second's first line, so a
// flood of them cannot flood the log.
class LimitedLog {
 public:
  static constexpr int kLinesPerSecond = 5;

  // `more`: the summary's text after the count ("[Tag] 12" + more).
  LimitedLog(std::string tag, std::string more) : _tag(std::move(tag)), _more(std::move(more)) {}
  void Write(engine::LogLevel level, const std::string& text);
  int Suppressed() const { return _suppressed; }

 private:
  std::string _tag;
  std::string _more;
  double _windowStart = -1.0;
  int _inWindow = 0;
  int _suppressed = 0;
};

}  // namespace Vorl::Session
