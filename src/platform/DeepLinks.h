#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The system's deep-link service: every link opened with the app's own scheme, at launch (the
// desktop entry starts the app with the link as its argument) or while it runs. A link that
// arrives before anyone listens is kept and handed to the first listener. Main thread only.
class DeepLinks {
 public:
  struct Activation {
    std::string url;
    // The query's parameters, decoded; a key given twice keeps its last value.
    std::map<std::string, std::string> queryString;
  };
  using Handler = std::function<void(const Activation&)>;

  // A listener id, never 0.
  static uint64_t Subscribe(Handler handler);
  static void Unsubscribe(uint64_t id);
  // Reports a link to every listener, or keeps it for the first one when there is none.
  static void Activate(const std::string& url);
  // The link the app was started with (absent when none).
  static void SetLaunchLink(const std::string& url);
  static Activation Parse(const std::string& url);

  static void ResetForTests();
};

}  // namespace platform
