#pragma once
// Lines a thread logs through Logg, kept back to be written later, where another thread's order
// puts them.

#include <exception>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"

namespace Vorl {

// A line logged and not written yet.
struct KeptLogLine {
  LogLevelType level = LogLevelType::information;
  std::string message;
  const void* context = nullptr;
  std::exception_ptr exception;
};

// While one lives, what its thread logs through Logg is appended to `lines` instead of being
// written. Work done beside the main thread keeps its lines so that the thread waiting for it
// writes them where the work stands in its own order; the logger itself is not touched from the
// work's thread meanwhile. Scopes nest: the innermost one keeps.
class KeepLogLines {
 public:
  explicit KeepLogLines(std::vector<KeptLogLine>& lines);
  ~KeepLogLines();
  KeepLogLines(const KeepLogLines&) = delete;
  KeepLogLines& operator=(const KeepLogLines&) = delete;

  // Logs kept lines now, in order, as if they were logged here: filters and style apply as they
  // stand, and a scope on this thread keeps them in turn.
  static void Write(const std::vector<KeptLogLine>& lines);

 private:
  std::vector<KeptLogLine>* _previous;
};

}  // namespace Vorl
