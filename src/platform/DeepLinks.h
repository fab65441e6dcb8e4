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

  // A link opened while the app already runs starts a second process (the desktop entry); that
  // one hands the link to the running app and ends. Links arriving on `channel` from this user's
  // processes are activated here (others' are refused); false, with a log line, when another app
  // already listens on it or it cannot be opened.
  static bool ListenForForwardedLinks(const std::string& channel);
  // The channel's socket: in the user's runtime folder, or else in a folder of the user's own in
  // the temporary folder; none when no such folder is the user's alone.
  static std::optional<std::string> ChannelPath(const std::string& channel);
  // True when a running app of this user's on `channel` took the link.
  static bool ForwardToRunningInstance(const std::string& channel, const std::string& url);
  static void StopListening();

  static void ResetForTests();
};

}  // namespace platform
