/*
 * Keeps handlers by event name and calls them when an event is raised, either from a call line or
 * by code. Subscribing stores a shared route and returns a handle that refers to it weakly, so
 * handle and router may go in either order. A raise works on a copy of the name's routes and
 * checks their live flag before a call, which lets handlers subscribe, dispose or clear while it
 * runs.
 */
#include "ui/procedural/ProceduralEventRouter.h"

#include <exception>

#include "core/utils/log/Logg.h"

namespace Vorl::Procedural {

namespace {

struct ProceduralRoute {
  ProceduralEventRouter::Handler sourced;
  ProceduralEventRouter::SimpleHandler plain;
  // Shared with the copies that running raises hold, so turning it off stops a handler those
  // raises have not reached yet.
  bool live = true;
};

// Text of nothing but whitespace gives an empty name. For " goto " the first kept index is 1 and
// the last is 4, so 4 characters are taken.
std::string ProceduralTrimmedName(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

}  // namespace

struct ProceduralEventRouter::State {
  // In subscription order: plain handlers first at dispatch.
  std::map<std::string, std::vector<std::shared_ptr<ProceduralRoute>>, std::less<>> routes;
};

ProceduralEventRouter::ProceduralEventRouter() : _state(std::make_shared<State>()) {}

ProceduralEventRouter::~ProceduralEventRouter() { Clear(); }

RX::SubscriptionPtr ProceduralEventRouter::Subscribe(const std::string& eventName, Handler handler) {
  return Add(eventName, std::move(handler), nullptr);
}

RX::SubscriptionPtr ProceduralEventRouter::Subscribe(const std::string& eventName, SimpleHandler handler) {
  return Add(eventName, nullptr, std::move(handler));
}

// One of the two functions is set, the other stays empty. The name is stored as given while raises
// look up a trimmed one, so subscribe without outer whitespace.
RX::SubscriptionPtr ProceduralEventRouter::Add(const std::string& eventName, Handler sourced, SimpleHandler plain) {
  if (!sourced && !plain) return RX::Subscription::Empty();
  auto route = std::make_shared<ProceduralRoute>(ProceduralRoute{std::move(sourced), std::move(plain)});
  _state->routes[eventName].push_back(route);
  std::weak_ptr<State> state = _state;
  std::weak_ptr<ProceduralRoute> weakRoute = route;
  return std::make_shared<RX::Subscription>([state, weakRoute, eventName] {
    auto r = weakRoute.lock();
    if (!r) return;
    // Marked before the map is touched: a raise in progress holds its own copy of the list and
    // would still call the route.
    r->live = false;
    auto s = state.lock();
    if (!s) return;
    auto it = s->routes.find(eventName);
    if (it == s->routes.end()) return;
    std::erase(it->second, r);
    if (it->second.empty()) s->routes.erase(it);
  });
}

// "gotoScreen League" splits at index 10 into "gotoScreen" and "League". A space at the very start
// or as the last character does not split: the whole line, trimmed, is then the name and the
// parameter is empty.
std::pair<std::string, std::string> ProceduralEventRouter::SplitCallLine(const std::string& callLine) {
  const size_t space = callLine.find(' ');
  if (space != std::string::npos && space > 0 && space + 1 < callLine.size())
    return {ProceduralTrimmedName(callLine.substr(0, space)), callLine.substr(space + 1)};
  return {ProceduralTrimmedName(callLine), std::string()};
}

void ProceduralEventRouter::RaiseCallLine(const std::string& callLine, const void* source) {
  if (callLine.empty()) return;
  auto [name, parameter] = SplitCallLine(callLine);
  RaiseEvent(name, parameter, source);
}

void ProceduralEventRouter::RaiseEvent(const std::string& eventName, const std::string& parameter, const void* source) {
  const std::string name = ProceduralTrimmedName(eventName);
  auto it = _state->routes.find(name);
  if (it == _state->routes.end()) return;
  // The handlers of this raise, held while it runs: one disposed meanwhile is skipped.
  const std::vector<std::shared_ptr<ProceduralRoute>> snapshot = it->second;
  auto run = [&](bool plainOnes) {
    for (const auto& route : snapshot) {
      // Read again before every call, so a plain handler can still dispose a sourced one that
      // waits for the second pass. An exception is logged and the next handler runs.
      if (!route->live || (plainOnes ? !route->plain : !route->sourced)) continue;
      try {
        if (plainOnes) route->plain(parameter);
        else route->sourced(parameter, source);
      } catch (const std::exception& e) {
        Logg::LogCritical(e);
      } catch (...) {
        Logg::LogCritical(std::current_exception());
      }
    }
  };
  run(true);
  run(false);
}

void ProceduralEventRouter::Raise(const std::string& eventName, const std::string& parameter) {
  // The watcher gets the name untrimmed, and hears of events that have no handler too.
  if (onRaised) onRaised(eventName, parameter);
  RaiseEvent(eventName, parameter);
}

void ProceduralEventRouter::Clear() {
  // Dropping the lists is not enough, since a raise in progress keeps its routes alive; the flag
  // stops those still to be called.
  for (auto& [name, routes] : _state->routes)
    for (auto& route : routes) route->live = false;
  _state->routes.clear();
}

size_t ProceduralEventRouter::HandlerCount(const std::string& eventName) const {
  auto it = _state->routes.find(eventName);
  return it == _state->routes.end() ? 0 : it->second.size();
}

size_t ProceduralEventRouter::HandlerCount() const {
  size_t count = 0;
  for (const auto& [name, routes] : _state->routes) count += routes.size();
  return count;
}

}  // namespace Vorl::Procedural
