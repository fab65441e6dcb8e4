#include "platform/PushMessaging.h"

#include <optional>

#include "engine/device/Guid.h"

namespace platform {
namespace {

struct State {
  std::optional<std::string> token;
  PushMessaging::TokenHandler onToken;
  PushMessaging::MessageHandler onMessage;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void PushMessaging::SetTokenReceived(TokenHandler handler) { S().onToken = std::move(handler); }
void PushMessaging::SetMessageReceived(MessageHandler handler) { S().onMessage = std::move(handler); }

void PushMessaging::GetTokenAsync(const TokenHandler& onToken) {
  if (!S().token) S().token = "desktop-" + engine::NewGuid();
  if (onToken) onToken(*S().token);
}

void PushMessaging::SetToken(const std::string& token) { S().token = token; }

void PushMessaging::RefreshToken(const std::string& token) {
  S().token = token;
  if (auto handler = S().onToken) handler(token);
}

void PushMessaging::Deliver(const Message& message) {
  if (auto handler = S().onMessage) handler(message);
}

void PushMessaging::ResetForTests() { S() = State{}; }

}  // namespace platform
