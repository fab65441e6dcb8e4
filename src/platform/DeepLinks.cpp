#include "platform/DeepLinks.h"

#include <QUrl>
#include <QUrlQuery>
#include <vector>

namespace platform {
namespace {
struct State {
  std::map<uint64_t, DeepLinks::Handler> handlers;
  uint64_t nextId = 1;
  std::optional<std::string> kept;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

DeepLinks::Activation DeepLinks::Parse(const std::string& url) {
  Activation activation;
  activation.url = url;
  const QUrl parsed(QString::fromStdString(url));
  const QUrlQuery query(parsed.query(QUrl::FullyEncoded));
  for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
    activation.queryString[key.toStdString()] = value.toStdString();
  return activation;
}

uint64_t DeepLinks::Subscribe(Handler handler) {
  const uint64_t id = S().nextId++;
  S().handlers[id] = std::move(handler);
  if (auto kept = std::move(S().kept)) {
    S().kept.reset();
    Activate(*kept);
  }
  return id;
}

void DeepLinks::Unsubscribe(uint64_t id) { S().handlers.erase(id); }

void DeepLinks::Activate(const std::string& url) {
  if (S().handlers.empty()) {
    S().kept = url;
    return;
  }
  const Activation activation = Parse(url);
  // A listener may unsubscribe while it handles the link.
  std::vector<Handler> handlers;
  for (const auto& [id, handler] : S().handlers) handlers.push_back(handler);
  for (const auto& handler : handlers)
    if (handler) handler(activation);
}

void DeepLinks::SetLaunchLink(const std::string& url) { Activate(url); }

void DeepLinks::ResetForTests() { S() = State{}; }

}  // namespace platform
