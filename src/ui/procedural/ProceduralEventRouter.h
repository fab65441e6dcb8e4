#pragma once
// Named events of the procedural screens: components raise them by call line, features handle
// them. The data-source storage comes with it: the features that handle the events publish there.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive/Subscription.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "net/records/ShortProfile.h"

namespace engine {
class Component;
}

namespace Vorl::Procedural {

// A procedural component that shows a player's card.
class IShortProfileProvider {
 public:
  virtual ~IShortProfileProvider() = default;
  // None when it shows none.
  virtual const ShortProfileReadOnly* profile() const = 0;
};

// Routes call lines ("<event> <parameter>", as the definition writes them) and events raised by
// code to the handlers subscribed by event name. Every subscription is a handle of its own that
// ends it when disposed or destroyed; a raise calls the handlers subscribed when it began, minus
// those disposed while it runs, so a handler may subscribe or dispose others (itself included).
class ProceduralEventRouter {
 public:
  // `source` is the component that raised the event, or none when code raised it.
  using Handler = std::function<void(const std::string& parameter, const void* source)>;
  using SimpleHandler = std::function<void(const std::string& parameter)>;
  using SourcedEventDelegate = Handler;
  using SimpleEventDelegate = SimpleHandler;

  ProceduralEventRouter();
  ~ProceduralEventRouter();
  ProceduralEventRouter(const ProceduralEventRouter&) = delete;
  ProceduralEventRouter& operator=(const ProceduralEventRouter&) = delete;

  // A sourced handler (it gets the raising component too); plain handlers of a name run before
  // its sourced ones. The handle ends the subscription; it may outlive the router.
  [[nodiscard]] RX::SubscriptionPtr Subscribe(const std::string& eventName, Handler handler);
  [[nodiscard]] RX::SubscriptionPtr Subscribe(const std::string& eventName, SimpleHandler handler);

  // A call line as the definition writes it: the event name up to the first space, the rest (as
  // it stands) its parameter; a line without a space inside it is an event name alone. Nothing
  // for an empty line.
  void RaiseCallLine(const std::string& callLine, const void* source);
  // For code: raises the trimmed event name with that parameter.
  void RaiseEvent(const std::string& eventName, const std::string& parameter, const void* source = nullptr);
  // As RaiseEvent, told to `onRaised` first (tests and the screens watch what features raise).
  void Raise(const std::string& eventName, const std::string& parameter);
  std::function<void(const std::string& name, const std::string& parameter)> onRaised;
  // Forgets every handler of every name (their handles turn inert).
  void Clear();

  // The handlers subscribed under a name (plain and sourced).
  size_t HandlerCount(const std::string& eventName) const;
  size_t HandlerCount() const;

  // How a call line splits into its event name and parameter.
  static std::pair<std::string, std::string> SplitCallLine(const std::string& callLine);

 private:
  struct State;
  RX::SubscriptionPtr Add(const std::string& eventName, Handler sourced, SimpleHandler plain);
  std::shared_ptr<State> _state;
};

}  // namespace Vorl::Procedural
