#pragma once
// The push-messaging service. A desktop has none: this stand-in hands out a token, delivers the
// messages a test (or the debug console) gives it as if the service had pushed them, and keeps
// the message whose tap started the app. Main thread only.

#include <functional>
#include <map>
#include <string>

namespace platform {

class PushMessaging {
 public:
  struct Message {
    std::string messageId;
    // Empty when the message carried no data.
    std::map<std::string, std::string> data;
    bool hasData = true;
    // True when the player opened the app by tapping it.
    bool notificationOpened = false;
  };
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const Message& message)>;

  // One handler each, replaced by the next call; an empty one unsubscribes.
  static void SetTokenReceived(TokenHandler handler);
  static void SetMessageReceived(MessageHandler handler);
  // Asks for the current token; `onToken` gets it before this returns, on the caller's thread.
  static void GetTokenAsync(const TokenHandler& onToken);

  // Stand-in controls: the token handed out (a fresh random one per run unless set; set it
  // empty to model a service that gives none), a token refresh pushed to the subscriber, and a
  // message delivered to it.
  static void SetToken(const std::string& token);
  static void RefreshToken(const std::string& token);
  static void Deliver(const Message& message);
  static void ResetForTests();
};

}  // namespace platform
