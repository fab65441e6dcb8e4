/*
 * Keeps one token and one handler of each kind in a single state that every call here reads or
 * changes.
 */
#include "platform/PushMessaging.h"

#include <optional>

#include "engine/device/Guid.h"

namespace platform {
namespace {

struct PushState {
  std::optional<std::string> token;
  PushMessaging::TokenHandler onToken;
  PushMessaging::MessageHandler onMessage;
};

PushState& Push() {
  static PushState state;
  return state;
}

}  // namespace

void PushMessaging::SetTokenReceived(TokenHandler handler) { Push().onToken = std::move(handler); }
void PushMessaging::SetMessageReceived(MessageHandler handler) { Push().onMessage = std::move(handler); }

void PushMessaging::GetTokenAsync(const TokenHandler& onToken) {
  // An empty token that was set still counts as set, so it is handed out unchanged.
  if (!Push().token) Push().token = "desktop-" + engine::NewGuid();
  if (onToken) onToken(*Push().token);
}

void PushMessaging::SetToken(const std::string& token) { Push().token = token; }

void PushMessaging::RefreshToken(const std::string& token) {
  Push().token = token;
  // Calling a copy lets the handler replace or clear its own subscription while it runs.
  if (auto handler = Push().onToken) handler(token);
}

void PushMessaging::Deliver(const Message& message) {
  if (auto handler = Push().onMessage) handler(message);
}

void PushMessaging::ResetForTests() { Push() = PushState{}; }

}  // namespace platform
